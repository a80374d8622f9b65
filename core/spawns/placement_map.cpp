#include "spawns/placement_map.h"

#include <algorithm>
#include <cmath>

namespace kestrune {

namespace {

// Random(n) + Margin: the first drawn coordinate and how many there are.
std::int32_t Drawn(std::int32_t side) {
    return std::max(side / 2, 1);
}

}  // namespace

// The rows that a line's walks reach: from those that may still come into the map
// within the looks, to the first below it, which stands for every row below.
PlacementMap::PlacementMap(const MapWalls& walls)
    : Walls_(walls),
      Rule_(PlacementRuleOf(walls.Width(), walls.Height())),
      Walks_(walls, Rule_),
      RowLow_(std::min(0, Rule_.RowShiftLimit()) - kPlacementChecks * Rule_.Step),
      ColumnLow_(std::min(0, Rule_.ShiftLimit()) - kLastLook * Rule_.Step),
      Counts_(static_cast<std::size_t>(walls.Height() - RowLow_ + 1)),
      Drops_(static_cast<std::size_t>(walls.Height())),
      After_(Counts_.size() * kPlacementChecks, std::nan("")),
      InRow_(After_.size(), std::nan("")) {}

double PlacementMap::DropsAfterRedraw(std::int32_t row, int look) {
    double& drops = After_[At(row, look)];
    if (std::isnan(drops)) {
        drops = row < Rule_.RowShiftLimit() ? DrawnInRow(row + Rule_.Step, look + 1)
                                            : DrawnInRows(look + 1);
    }
    return drops;
}

double PlacementMap::DropsInColumns(std::int32_t y, std::int64_t first, std::int64_t last) {
    const RowDrops& drops = DropsOf(y);
    const auto upTo = [&](std::int64_t column) {
        return drops.UpTo[static_cast<std::size_t>(std::ranges::lower_bound(drops.Columns, column) -
                                                   drops.Columns.begin())];
    };
    return upTo(last + 1) - upTo(first);
}

// The walls of the row in the map walk as RowWalks finds; those left of it all walk
// right into it, each as the cell Step columns further right, one look later.
const PlacementMap::RowDrops& PlacementMap::DropsOf(std::int32_t y) {
    std::optional<RowDrops>& drops = Drops_[static_cast<std::size_t>(y)];
    if (drops) {
        return *drops;
    }
    const std::int32_t width = Walls_.Width();
    Outcomes_.assign(static_cast<std::size_t>(width - ColumnLow_ + 1), 0);
    const auto outcomeAt = [&](std::int32_t x) -> Outcome& {
        return Outcomes_[static_cast<std::size_t>(x - ColumnLow_)];
    };
    std::vector<std::int32_t> inMap;  // right to left
    Walks_.Load(y, 0, width);
    Walks_.ForEachWall([&](std::int32_t x, Outcome outcome) {
        outcomeAt(x) = outcome;
        if (!Placed(outcome)) {
            inMap.push_back(x);
        }
    });
    std::vector<std::int32_t> columns;
    for (std::int32_t x = -1; x >= ColumnLow_; --x) {
        outcomeAt(x) =
            x >= Rule_.ShiftLimit() ? kDrawnAfter : LookEarlier(outcomeAt(x + Rule_.Step));
        if (!Placed(outcomeAt(x))) {
            columns.push_back(x);
        }
    }
    std::ranges::reverse(columns);
    columns.insert(columns.end(), inMap.rbegin(), inMap.rend());
    // A new draw's chance reads other rows, so the walks of this one come first.
    drops.emplace();
    drops->Columns = std::move(columns);
    for (const std::int32_t x : drops->Columns) {
        const Outcome outcome = outcomeAt(x);
        drops->UpTo.push_back(drops->UpTo.back() +
                              (Redrawn(outcome) ? DropsAfterRedraw(y, LookOf(outcome)) : 1));
    }
    return *drops;
}

const PlacementMap::RowCounts& PlacementMap::CountsOf(std::int32_t row) {
    std::optional<RowCounts>& counts = Counts_[static_cast<std::size_t>(row - RowLow_)];
    if (counts) {
        return *counts;
    }
    counts.emplace();
    const std::int32_t first = Rule_.Margin;
    const std::int32_t last = first + Drawn(Rule_.Width) - 1;
    Walks_.Load(row, first, last);
    counts->Cells = last - first + 1;
    std::array<std::int32_t, kPlacementChecks> placed{};
    std::array<std::int32_t, kPlacementChecks> redrawn{};
    placed[0] = static_cast<std::int32_t>(Walks_.Cells().OpenCells());
    Walks_.ForEachWall([&](std::int32_t, Outcome outcome) {
        if (Placed(outcome)) {
            ++placed[static_cast<std::size_t>(LookOf(outcome))];
        } else if (Redrawn(outcome)) {
            ++redrawn[static_cast<std::size_t>(LookOf(outcome))];
        } else {
            ++counts->Never;
        }
    });
    for (int look = kPlacementChecks - 1; look >= 0; --look) {
        counts->PlacedFrom[static_cast<std::size_t>(look)] =
            counts->PlacedFrom[static_cast<std::size_t>(look) + 1] +
            placed[static_cast<std::size_t>(look)];
        if (redrawn[static_cast<std::size_t>(look)] > 0) {
            counts->Redrawn.emplace_back(look, redrawn[static_cast<std::size_t>(look)]);
        }
    }
    return *counts;
}

// The looks of the walks count on from `look`: those that place after the last look,
// or draw again after the last but one, never place.
double PlacementMap::DrawnInRow(std::int32_t row, int look) {
    // A new draw may pick rows below the map (Margin + height / 2 reaches past it on
    // low maps); every row below it is all outside, and the first stands for them.
    row = std::min(row, Walls_.Height());
    double& drops = InRow_[At(row, look)];
    if (std::isnan(drops)) {
        const RowCounts& counts = CountsOf(row);
        double never =
            counts.Never + counts.PlacedFrom[static_cast<std::size_t>(kLastLook - look) + 1];
        for (const auto& [walked, cells] : counts.Redrawn) {
            never +=
                cells * (look + walked < kLastLook ? DropsAfterRedraw(row, look + walked) : 1.0);
        }
        drops = never / counts.Cells;
    }
    return drops;
}

double PlacementMap::DrawnInRows(int look) {
    std::optional<double>& known = InRows_[static_cast<std::size_t>(look)];
    if (!known) {
        const std::int32_t rows = Drawn(Rule_.Height);
        double drops = 0;
        for (std::int32_t row = Rule_.Margin; row < Rule_.Margin + rows; ++row) {
            drops += DrawnInRow(row, look);
        }
        known = drops / rows;
    }
    return *known;
}

PlacementMap& PlacementMaps::Of(const MapWalls& walls) {
    std::unique_ptr<PlacementMap>& map = Maps_[&walls];
    if (!map) {
        map = std::make_unique<PlacementMap>(walls);
    }
    return *map;
}

}  // namespace kestrune
