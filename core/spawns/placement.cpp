/*
 * Works out where one spawn line's monsters land by running LineSpread over the line and
 * collecting what it hands out. ExpectedLanding gathers every cell into a box sized to the walks'
 * bounds, keeps stray cells apart and merges them in. ExpectedDropped takes the even-draw shortcut
 * when there is one. SummarizeLanding gathers only what walks move, and for an even draw it
 * rebuilds the busiest tenth of the square from the equal shares. LandingSummaries keeps the
 * summaries by map address and spread, with one PlacementMap per map.
 */
#include "spawns/placement.h"

#include <algorithm>
#include <functional>

#include "spawns/line_spread.h"
#include "spawns/walkable_cells.h"

namespace kestrune {

namespace {

// Compares the row first, so a sorted list reads like the map row by row.
bool ByRowThenColumn(const LandingCell& a, const LandingCell& b) {
    return std::pair(a.Y, a.X) < std::pair(b.Y, b.X);
}

// The cells sorted by row, then column, those of one cell made one.
std::vector<LandingCell> Merged(std::vector<LandingCell> cells) {
    // Sorting puts equal cells next to each other, so one pass that adds into the last kept entry
    // merges every duplicate; e.g. (3, 1, 0.5) and (3, 1, 0.25) become one cell of 0.75.
    std::ranges::sort(cells, ByRowThenColumn);
    std::vector<LandingCell> merged;
    for (const LandingCell& cell : cells) {
        if (!merged.empty() && merged.back().X == cell.X && merged.back().Y == cell.Y) {
            merged.back().Monsters += cell.Monsters;
        } else {
            merged.push_back(cell);
        }
    }
    return merged;
}

// Gathers a line's monsters cell by cell: those that a walk without a new draw
// places in a box of their own, the few others apart.
class LandingCells {
public:
    // Width and height are clamped at zero, so an inverted range gives an empty box and every Add
    // goes apart.
    LandingCells(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
        : Left_(left),
          Top_(top),
          Width_(std::max<std::int64_t>(right - left + 1, 0)),
          Box_(static_cast<std::size_t>(Width_ * std::max<std::int64_t>(bottom - top + 1, 0))) {}

    // A cell inside the box is summed in place, and any other cell is listed in Apart_ unsummed;
    // e.g. with Left 10, Top 5 and Width 4, (12, 6) sums at (6 - 5) * 4 + 2 = 6. The size check on
    // `at` covers rows below the box.
    void Add(std::int32_t x, std::int32_t y, double monsters) {
        const std::int64_t column = x - Left_;
        const std::int64_t at = (y - Top_) * Width_ + column;
        if (column >= 0 && column < Width_ && y >= Top_ &&
            at < static_cast<std::int64_t>(Box_.size())) {
            Box_[static_cast<std::size_t>(at)] += monsters;
        } else {
            Apart_.push_back({x, y, monsters});
        }
    }

    // Only nonzero entries become cells. Reading the box in index order already gives
    // row-then-column order, so only apart cells call for Merged's sort.
    std::vector<LandingCell> Cells() && {
        std::vector<LandingCell> cells;
        for (std::size_t at = 0; at < Box_.size(); ++at) {
            if (Box_[at] > 0) {
                const auto index = static_cast<std::int64_t>(at);
                cells.push_back({static_cast<std::int32_t>(Left_ + index % Width_),
                                 static_cast<std::int32_t>(Top_ + index / Width_), Box_[at]});
            }
        }
        if (Apart_.empty()) {
            return cells;  // already by row, then column
        }
        cells.insert(cells.end(), Apart_.begin(), Apart_.end());
        return Merged(std::move(cells));
    }

private:
    std::int64_t Left_;
    std::int64_t Top_;
    std::int64_t Width_;
    std::vector<double> Box_;
    std::vector<LandingCell> Apart_;
};

// A negative Range counts as 0, which makes the square the centre cell alone.
std::int64_t SquareWalkableCells(const MapWalls& walls, const SpawnSpread& spread) {
    const std::int64_t range = std::max(spread.Range, 0);
    return WalkableCellsIn(walls, spread.X - range, spread.Y - range, spread.X + range,
                           spread.Y + range);
}

// The most on `cells` cells, of `values` and `alike` more cells of `each`.
double MostOf(std::vector<double> values, std::int64_t alike, double each, std::size_t cells) {
    // The descending nth_element puts the `chosen` largest values first, so only those are sorted
    // and kept; no other value can be among the `cells` largest.
    const std::size_t chosen = std::min(cells, values.size());
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(chosen),
                             std::greater<>());
    values.resize(chosen);
    std::ranges::sort(values, std::greater<>());
    double sum = 0;
    std::size_t taken = 0;
    // Interleaves the sorted values with `alike` implicit cells of `each`, taking the larger one
    // until `cells` are taken or both run out; e.g. values {5, 2}, alike 3, each 3, cells 3 gives
    // 5 + 3 + 3 = 11.
    for (std::size_t at = 0; taken < cells && (at < values.size() || alike > 0); ++taken) {
        if (at < values.size() && (alike == 0 || values[at] >= each)) {
            sum += values[at++];
        } else {
            sum += each;
            --alike;
        }
    }
    return sum;
}

}  // namespace

Landing ExpectedLanding(PlacementMap& map, const SpawnSpread& spread) {
    LineSpread line(map, spread);
    LandingCells cells(line.Left(), line.Top(), line.Right(), line.Bottom());
    Landing landing;
    landing.Dropped =
        line.Run<Gather::EachCell>(
                [&](std::int32_t x, std::int32_t y, double monsters) { cells.Add(x, y, monsters); })
            .Dropped;
    landing.Cells = std::move(cells).Cells();
    landing.SquareWalkableCells = SquareWalkableCells(map.Walls(), spread);
    return landing;
}

// DroppedEvenly answers from the map's row sums when the line draws evenly. Otherwise the run
// hands nothing on per cell, because only Dropped is wanted.
double ExpectedDropped(PlacementMap& map, const SpawnSpread& spread) {
    LineSpread line(map, spread);
    if (const std::optional<double> dropped = line.DroppedEvenly()) {
        return *dropped;
    }
    return line.Run<Gather::MovedByWalks>([](std::int32_t, std::int32_t, double) {}).Dropped;
}

// With no alike cells, this is the sum of the `cells` largest figures, or of all of them when
// there are fewer.
double MostOnCells(const Landing& landing, std::size_t cells) {
    std::vector<double> monsters;
    monsters.reserve(landing.Cells.size());
    for (const LandingCell& cell : landing.Cells) {
        monsters.push_back(cell.Monsters);
    }
    return MostOf(std::move(monsters), 0, 0, cells);
}

// Drawn evenly, each walkable cell of the square keeps its share: only the monsters
// that walks move are gathered cell by cell. A line that does not draw evenly has
// its landing gathered whole, less what new draws place.
LandingSummary SummarizeLanding(PlacementMap& map, const SpawnSpread& spread) {
    LandingSummary summary;
    summary.SquareWalkableCells = SquareWalkableCells(map.Walls(), spread);
    // Rounded down, so a square of fewer than 10 walkable cells gives 0, and the summary returns
    // without seeking a pile.
    const auto tenth = static_cast<std::size_t>(summary.SquareWalkableCells / 10);
    LineSpread line(map, spread);
    const std::optional<double> share = line.EvenCellShare();
    std::vector<LandingCell> moved;
    double movedMonsters = 0;
    const SpreadTotals totals =
        line.Run<Gather::MovedByWalks>([&](std::int32_t x, std::int32_t y, double monsters) {
            moved.push_back({x, y, monsters});
            movedMonsters += monsters;
        });
    summary.Dropped = totals.Dropped;
    summary.PlacedByRedraw = totals.PlacedByRedraw;
    if (tenth == 0) {
        return summary;
    }
    double most = 0;
    if (share) {
        // Monsters on each walkable cell of the square that no walk moves.
        const double own = *share * spread.Count;
        // No tenth of the cells holds more than its own shares and every moved monster.
        if (static_cast<double>(tenth) * own + movedMonsters <= spread.Count / 2.0) {
            return summary;
        }
        const std::int64_t range = std::max(spread.Range, 0);
        std::vector<double> values;
        std::int64_t movedInSquare = 0;
        // Each moved cell inside the square also keeps its own share and is counted, so the
        // square's remaining walkable cells enter MostOf as alike cells of `own`.
        for (const LandingCell& cell : Merged(std::move(moved))) {
            const bool inSquare = std::abs(std::int64_t{cell.X} - spread.X) <= range &&
                                  std::abs(std::int64_t{cell.Y} - spread.Y) <= range;
            movedInSquare += inSquare ? 1 : 0;
            values.push_back(cell.Monsters + (inSquare ? own : 0));
        }
        most = MostOf(std::move(values), summary.SquareWalkableCells - movedInSquare, own, tenth);
    } else {
        // The whole landing is gathered, and every monster placed by new draws is taken off its
        // busiest tenth, floored at 0.
        most =
            std::max(0.0, MostOnCells(ExpectedLanding(map, spread), tenth) - totals.PlacedByRedraw);
    }
    // e.g. Count 40 sets the pile only above 20.
    if (most > spread.Count / 2.0) {
        summary.PiledOnTenth = most;
    }
    return summary;
}

// Each key is computed once. The returned reference stays valid across later inserts, because an
// unordered_map keeps its elements in place when it rehashes.
const LandingSummary& LandingSummaries::Of(const MapWalls& walls, const SpawnSpread& spread) {
    const Key key{&walls, spread};
    auto found = Summaries_.find(key);
    if (found == Summaries_.end()) {
        found = Summaries_.emplace(key, SummarizeLanding(Maps_.Of(walls), spread)).first;
    }
    return found->second;
}

// Compares the walls' address and all five spread fields, the same fields KeyHash mixes.
bool LandingSummaries::Key::operator==(const Key& other) const {
    return Walls == other.Walls && Spread.X == other.Spread.X && Spread.Y == other.Spread.Y &&
           Spread.Range == other.Spread.Range && Spread.Count == other.Spread.Count &&
           Spread.ConcentrationPercent == other.Spread.ConcentrationPercent;
}

std::size_t LandingSummaries::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const MapWalls*>()(key.Walls);
    for (const std::int32_t value : {key.Spread.X, key.Spread.Y, key.Spread.Range, key.Spread.Count,
                                     key.Spread.ConcentrationPercent}) {
        // Each field multiplies the running hash and XORs in its own hash, so the order of the
        // fields changes the result.
        hash = hash * 1'000'003 ^ std::hash<std::int32_t>()(value);
    }
    return hash;
}

// Each landed cell adds at y * width + x; e.g. with width 100, (7, 2) adds at 207. Only the run's
// Dropped is returned.
double AddExpectedMonsters(PlacementMap& map, const SpawnSpread& spread,
                           std::vector<float>& monsters) {
    const auto width = static_cast<std::size_t>(map.Walls().Width());
    return LineSpread(map, spread)
        .Run<Gather::EachCell>([&](std::int32_t x, std::int32_t y, double expected) {
            monsters[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] +=
                static_cast<float>(expected);
        })
        .Dropped;
}

// All spreads share one PlacementMap, so its row tables carry over. Each line's dropped figure is
// not kept.
std::vector<float> ExpectedMonstersPerCell(const MapWalls& walls,
                                           std::span<const SpawnSpread> spreads) {
    PlacementMap map(walls);
    std::vector<float> monsters(static_cast<std::size_t>(walls.Width()) *
                                static_cast<std::size_t>(walls.Height()));
    for (const SpawnSpread& spread : spreads) {
        AddExpectedMonsters(map, spread, monsters);
    }
    return monsters;
}

}  // namespace kestrune
