// The game servers' rule for the cell where a new monster stands, as their monster
// regeneration applies it (AddBaseObject of the Delphi engines and their C# ports,
// AddCreature of the engine they descend from):
//  - the batch of a spawn line draws, for each monster, a cell in x - range … x + range,
//    y - range … y + range; with the chance in 100 of the line's concentration field
//    the batch instead draws one such cell and each monster a cell at -10 … +9 from it
//    in both directions;
//  - a monster stands on its cell when the server can walk it; else the server looks
//    at up to 30 more cells, each Step columns to the right of the last while the
//    column is left of ShiftLimit, and from there on a new cell: a random column
//    Margin … Margin + width / 2 - 1 and a row Step lower, or a random row
//    Margin … Margin + height / 2 - 1 once the row is not above RowShiftLimit;
//  - a monster whose 31st cell is a wall is never placed.
// The engines derived from Delphi also refuse, in the walk, a cell that holds a
// living creature, which no file tells; the rule here takes every cell as free of
// creatures, as the original engine does.
#pragma once

#include <cstdint>

namespace kestrune {

// The cells that the server looks at for one monster, its drawn cell included.
inline constexpr int kPlacementChecks = 31;

// The concentrated batch: each monster at -10 … +9 from the batch's cell.
inline constexpr std::int32_t kClusterLow = -10;
inline constexpr std::int32_t kClusterHigh = 9;

struct PlacementRule {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Step = 3;     // columns (and rows) moved per look
    std::int32_t Margin = 50;  // of the new cell drawn at the right edge; from the height alone

    // Columns left of it step right; from it on a new cell is drawn.
    std::int32_t ShiftLimit() const { return Width - Margin - 1; }
    // Rows above it move down by Step with a new cell; from it on the row is drawn too.
    std::int32_t RowShiftLimit() const { return Height - Margin - 1; }
};

// The rule on a map of this size: Step 2 on maps narrower than 50 cells, else 3;
// Margin 2 on maps less than 30 cells high, 20 below 250, else 50.
PlacementRule PlacementRuleOf(std::int32_t width, std::int32_t height);

// The engines' Random(n): 0 … n - 1, and 0 for n below 1. A small seeded generator,
// so that a simulation gives the same figures on every run and platform.
class EngineRandom {
public:
    explicit EngineRandom(std::uint64_t seed) : State_(seed) {}

    std::int32_t Below(std::int32_t bound) {
        if (bound < 1) {
            return 0;
        }
        return static_cast<std::int32_t>((Next() * static_cast<std::uint64_t>(bound)) >> 32);
    }

    // A fraction in [0, 1), for the simulation's own choices.
    double Fraction() { return static_cast<double>(Next()) / 4294967296.0; }

private:
    // SplitMix64, the top 32 bits.
    std::uint64_t Next() {
        std::uint64_t z = State_ += 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return (z ^ (z >> 31)) >> 32;
    }

    std::uint64_t State_;
};

}  // namespace kestrune
