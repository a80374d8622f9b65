// A map as the placement of monsters reads it: its walls, its rule, and what it
// works out once for every line of the map: the chance that a monster is never
// placed once the server's walk draws it a new cell (see placement_rule.h), a
// column drawn evenly in Margin … Margin + width / 2 - 1 of the row Step lower, or,
// from a row not above RowShiftLimit, of a row drawn evenly in Margin … Margin +
// height / 2 - 1 as well. Exact: every cell it may draw counted, and the draws after
// it in turn.
//
// And, for each row of the map asked for, the cells whose monsters may go unplaced,
// with their chances added up from the left: a line that draws its cells evenly sums
// a row of them at once.
//
// One per map, filled as asked, so one thread at a time uses it; the walls must
// outlive it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "map/map_walls.h"
#include "spawns/placement_rule.h"
#include "spawns/row_walks.h"

namespace kestrune {

class PlacementMap {
public:
    explicit PlacementMap(const MapWalls& walls);

    const MapWalls& Walls() const { return Walls_; }
    const PlacementRule& Rule() const { return Rule_; }

    // The chance of never being placed for a monster whose walk in row `row` draws a
    // new cell after look `look` (0 … kLastLook - 1).
    double DropsAfterRedraw(std::int32_t row, int look);

    // The chance of never being placed of a monster drawn in row y of the map,
    // added up over the columns first … last, ColumnLow() <= first, last <= the width
    // (which stands for every column beyond).
    double DropsInColumns(std::int32_t y, std::int64_t first, std::int64_t last);
    // The columns whose monsters may come into the map, from this one on.
    std::int32_t ColumnLow() const { return ColumnLow_; }

private:
    // The outcomes of the cells of a row that a new draw may give, counted.
    struct RowCounts {
        std::array<std::int32_t, kPlacementChecks + 1> PlacedFrom{};  // at that look or later
        std::vector<std::pair<int, std::int32_t>> Redrawn;            // look, cells
        std::int32_t Never = 0;
        std::int32_t Cells = 0;
    };

    // The cells of a row whose monsters may go unplaced, left to right, and their
    // chances added up: UpTo[i] for the cells before Columns[i].
    struct RowDrops {
        std::vector<std::int32_t> Columns;
        std::vector<double> UpTo{0};
    };

    const RowDrops& DropsOf(std::int32_t y);
    const RowCounts& CountsOf(std::int32_t row);
    // A monster drawn evenly in the row's columns, at look `look`.
    double DrawnInRow(std::int32_t row, int look);
    // A monster drawn evenly in the rows as well.
    double DrawnInRows(int look);

    // Rows from RowLow_ to the first row below the map, and the looks.
    std::size_t At(std::int32_t row, int look) const {
        return static_cast<std::size_t>(row - RowLow_) * kPlacementChecks +
               static_cast<std::size_t>(look);
    }

    const MapWalls& Walls_;
    PlacementRule Rule_;
    RowWalks Walks_;
    std::int32_t RowLow_;
    std::int32_t ColumnLow_;
    std::vector<std::optional<RowCounts>> Counts_;  // by row
    std::vector<std::optional<RowDrops>> Drops_;    // by row of the map
    std::vector<Outcome> Outcomes_;                 // of the row DropsOf reads
    std::vector<double> After_;                     // by row and look; NaN until worked out
    std::vector<double> InRow_;
    std::array<std::optional<double>, kPlacementChecks> InRows_;
};

// A PlacementMap for each map asked for, made on first use and kept.
class PlacementMaps {
public:
    PlacementMap& Of(const MapWalls& walls);

private:
    std::unordered_map<const MapWalls*, std::unique_ptr<PlacementMap>> Maps_;
};

}  // namespace kestrune
