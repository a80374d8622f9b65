// The server's walks along one row of a map: for a monster drawn on each wall of
// the row's columns, whether the walk places it, after how many looks (Step
// columns to the right each), or draws it a new cell, or never places it.
#pragma once

#include <cstdint>
#include <vector>

#include "map/map_walls.h"
#include "spawns/placement_rule.h"
#include "spawns/row_walls.h"

namespace kestrune {

// What becomes of a monster drawn on a cell: placed at the look of this number; a
// new cell drawn after the look of this number less kDrawnAfter; or never placed.
// Looks count from the drawn cell, the look 0.
using Outcome = std::uint8_t;
inline constexpr Outcome kDrawnAfter = 64;
inline constexpr Outcome kNeverPlaced = 255;
inline constexpr int kLastLook = kPlacementChecks - 1;

inline bool Placed(Outcome outcome) {
    return outcome < kDrawnAfter;
}
inline bool Redrawn(Outcome outcome) {
    return outcome >= kDrawnAfter && outcome != kNeverPlaced;
}
// The look of a placed or redrawn outcome.
inline int LookOf(Outcome outcome) {
    return Placed(outcome) ? outcome : outcome - kDrawnAfter;
}

// The outcome of a walk one look longer than `later`'s: a monster is placed at the
// last look at the latest, and a new cell is drawn only after a look that leaves one.
Outcome LookEarlier(Outcome later);

class RowWalks {
public:
    RowWalks(const MapWalls& walls, const PlacementRule& rule) : Walls_(walls), Rule_(rule) {}

    // Reads row y in columns first … last.
    void Load(std::int32_t y, std::int32_t first, std::int32_t last);

    const RowWalls& Cells() const { return Row_; }

    // Calls visit(x, outcome) for each wall of the row, right to left: a wall's walk
    // goes on as that of the cell Step columns further right, one look later.
    template <class Visit>
    void ForEachWall(Visit visit) {
        Row_.ForEachWallRightToLeft([&](std::int32_t x) {
            const Outcome outcome = WallOutcome(x);
            Outcomes_[static_cast<std::size_t>(x - First_)] = outcome;
            visit(x, outcome);
        });
    }

private:
    Outcome WallOutcome(std::int32_t x) const;
    // The outcome of the walk from the wall at x, left of ShiftLimit, followed cell by cell.
    Outcome WalkRight(std::int32_t x) const;

    const MapWalls& Walls_;
    PlacementRule Rule_;
    std::int32_t Y_ = 0;
    std::int32_t First_ = 0;
    std::int32_t Last_ = -1;
    RowWalls Row_;
    std::vector<Outcome> Outcomes_;  // of the walls right of the one visited
};

}  // namespace kestrune
