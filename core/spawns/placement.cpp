#include "spawns/placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "spawns/placement_rule.h"
#include "spawns/walkable_cells.h"

namespace kestrune {

namespace {

constexpr int kLastCheck = kPlacementChecks - 1;

// Samples of the walks that draw again: with n = kSampleScale · p² samples in all,
// p the probability that a monster's walk draws again, a probability's standard
// deviation is at most p / (2 √n) = 1 / 150, so three of them stay within 2 %.
constexpr double kSampleScale = (3 / (2 * 0.02)) * (3 / (2 * 0.02));

// The probability of each coordinate along one axis of the drawn cell: a coordinate
// drawn in Low … High, moved by an offset drawn in OffsetLow … OffsetHigh.
struct AxisDraw {
    std::int64_t Low = 0;
    std::int64_t High = 0;
    std::int64_t OffsetLow = 0;
    std::int64_t OffsetHigh = 0;

    std::int64_t Offsets() const { return OffsetHigh - OffsetLow + 1; }
    std::int64_t Ways() const { return (High - Low + 1) * Offsets(); }
    std::int64_t First() const { return Low + OffsetLow; }
    std::int64_t Last() const { return High + OffsetHigh; }

    // The draws that end on coordinate v.
    std::int64_t WaysTo(std::int64_t v) const {
        return std::max<std::int64_t>(
            0, std::min(High, v - OffsetLow) - std::max(Low, v - OffsetHigh) + 1);
    }

    // The draws that end on v or beyond: for each coordinate u, the offsets o with
    // u + o >= v, which is u + k clamped to 0 … Offsets() for k = OffsetHigh - v + 1.
    std::int64_t WaysFrom(std::int64_t v) const {
        const std::int64_t k = OffsetHigh - v + 1;
        const std::int64_t n = Offsets();
        const std::int64_t rampLow = std::max(Low, 1 - k);
        const std::int64_t rampHigh = std::min(High, n - 1 - k);
        const std::int64_t ramp =
            rampLow > rampHigh ? 0 : (rampHigh - rampLow + 1) * (rampLow + rampHigh + 2 * k) / 2;
        const std::int64_t fullLow = std::max(Low, n - k);
        return ramp + (fullLow > High ? 0 : (High - fullLow + 1) * n);
    }
};

// The probabilities of the coordinates First … First + size - 1 of a window whose
// last coordinate stands for itself and every coordinate beyond; those before the
// window are left out.
struct AxisWeights {
    std::int64_t First = 0;
    std::vector<double> Weights;

    std::int64_t Last() const { return First + static_cast<std::int64_t>(Weights.size()) - 1; }
    double At(std::int64_t v) const {
        return v < First || v > Last() ? 0 : Weights[static_cast<std::size_t>(v - First)];
    }
};

AxisWeights WeightsOn(const AxisDraw& draw, std::int64_t low, std::int64_t high, double share) {
    AxisWeights axis;
    axis.First = std::clamp(draw.First(), low, high);
    const std::int64_t last = std::min(draw.Last(), high);
    const double ways = static_cast<double>(draw.Ways());
    for (std::int64_t v = axis.First; v <= last; ++v) {
        const std::int64_t to = v == high ? draw.WaysFrom(v) : draw.WaysTo(v);
        axis.Weights.push_back(share * static_cast<double>(to) / ways);
    }
    return axis;
}

// A way the line draws its cells: uniform in the square, or gathered around one cell
// of it; with the share of batches that draw so.
struct DrawComponent {
    AxisWeights X;  // with the share
    AxisWeights Y;
};

// What becomes of a monster drawn on a cell: placed at the look of this number,
// Step columns further right per look; a new cell drawn after the look kDrawn - this
// number; or never placed.
using Outcome = std::uint8_t;
constexpr Outcome kDrawnAfter = 64;
constexpr Outcome kNeverPlaced = 255;

Outcome NextLook(Outcome later) {
    if (later < kDrawnAfter) {
        return later < kLastCheck ? static_cast<Outcome>(later + 1) : kNeverPlaced;
    }
    if (later == kNeverPlaced) {
        return kNeverPlaced;
    }
    return later - kDrawnAfter + 1 < kLastCheck ? static_cast<Outcome>(later + 1) : kNeverPlaced;
}

// A walk that draws a new cell after a look, from a row; with its probability.
struct Redraw {
    std::int32_t Row = 0;
    int Look = 0;
    double Probability = 0;
};

using Cell = std::pair<std::int32_t, std::int32_t>;

class LineSpread {
public:
    LineSpread(const MapWalls& walls, const SpawnSpread& spread)
        : Walls_(walls), Rule_(PlacementRuleOf(walls.Width(), walls.Height())), Spread_(spread) {
        // Cells left of the window, or above it, can neither reach the map nor draw
        // again within the looks; every cell right of it, or below, behaves as its
        // last column (or row) does: a wall from which a new cell is drawn at once.
        const std::int64_t reach = std::int64_t{kLastCheck} * Rule_.Step;
        const std::int64_t left = std::min(0, Rule_.ShiftLimit()) - reach;
        const std::int64_t top = std::min(0, Rule_.RowShiftLimit()) - reach;
        const std::int64_t range = std::max(spread.Range, 0);
        const double gathered = std::clamp(spread.ConcentrationPercent, 0, 100) / 100.0;
        for (const auto& [offsetLow, offsetHigh, share] :
             {std::tuple{std::int64_t{0}, std::int64_t{0}, 1 - gathered},
              std::tuple{std::int64_t{kClusterLow}, std::int64_t{kClusterHigh}, gathered}}) {
            if (share <= 0) {
                continue;
            }
            const AxisDraw x{spread.X - range, spread.X + range, offsetLow, offsetHigh};
            const AxisDraw y{spread.Y - range, spread.Y + range, offsetLow, offsetHigh};
            Components_.push_back(
                {WeightsOn(x, left, walls.Width(), share), WeightsOn(y, top, walls.Height(), 1)});
        }
    }

    // The columns and rows where a walk from a drawn cell, without drawing again,
    // may place a monster.
    std::int64_t Left() const { return std::max<std::int64_t>(FirstColumn(), 0); }
    std::int64_t Right() const {
        return std::min<std::int64_t>(LastColumn() + std::int64_t{kLastCheck} * Rule_.Step,
                                      Walls_.Width() - 1);
    }
    std::int64_t Top() const { return std::max<std::int64_t>(FirstRow(), 0); }
    std::int64_t Bottom() const { return std::min<std::int64_t>(LastRow(), Walls_.Height() - 1); }

    // Calls place(x, y, monsters) for each cell where monsters land, possibly more
    // than once per cell; gives the expected monsters never placed.
    template <class Place>
    double Run(Place&& place) {
        if (Spread_.Count <= 0) {
            return 0;
        }
        const double count = Spread_.Count;
        double placed = 0;
        const auto land = [&](std::int32_t x, std::int32_t y, double probability) {
            placed += probability;
            place(x, y, probability * count);
        };
        for (std::int64_t y = FirstRow(); y <= LastRow(); ++y) {
            SpreadRow(static_cast<std::int32_t>(y), land);
        }
        DrawAgain(land);
        return std::max(0.0, (1 - placed) * count);
    }

private:
    std::int64_t FirstColumn() const { return Least(&DrawComponent::X); }
    std::int64_t LastColumn() const { return Most(&DrawComponent::X); }
    std::int64_t FirstRow() const { return Least(&DrawComponent::Y); }
    std::int64_t LastRow() const { return Most(&DrawComponent::Y); }

    std::int64_t Least(AxisWeights DrawComponent::*axis) const {
        std::int64_t least = INT64_MAX;
        for (const DrawComponent& component : Components_) {
            if (!(component.*axis).Weights.empty()) {
                least = std::min(least, (component.*axis).First);
            }
        }
        return least;
    }
    std::int64_t Most(AxisWeights DrawComponent::*axis) const {
        std::int64_t most = INT64_MIN;
        for (const DrawComponent& component : Components_) {
            if (!(component.*axis).Weights.empty()) {
                most = std::max(most, (component.*axis).Last());
            }
        }
        return most;
    }

    template <class Land>
    void SpreadRow(std::int32_t y, Land& land) {
        std::array<double, 2> rowShares{};
        for (std::size_t i = 0; i < Components_.size(); ++i) {
            rowShares[i] = Components_[i].Y.At(y);
        }
        const auto first = static_cast<std::int32_t>(FirstColumn());
        const auto last = static_cast<std::int32_t>(LastColumn());
        ResolveRow(y, first, last);
        std::array<double, kLastCheck> drawnAfter{};
        for (std::int32_t x = first; x <= last; ++x) {
            double probability = 0;
            for (std::size_t i = 0; i < Components_.size(); ++i) {
                probability += rowShares[i] * Components_[i].X.At(x);
            }
            const Outcome outcome = Outcomes_[static_cast<std::size_t>(x - first)];
            if (probability <= 0 || outcome == kNeverPlaced) {
                continue;
            }
            if (outcome < kDrawnAfter) {
                land(x + outcome * Rule_.Step, y, probability);
            } else {
                drawnAfter[outcome - kDrawnAfter] += probability;
            }
        }
        for (int look = 0; look < kLastCheck; ++look) {
            if (drawnAfter[look] > 0) {
                Redrawn_.push_back({y, look, drawnAfter[look]});
            }
        }
    }

    // The outcome of each cell first … last of row y: right to left, a wall's
    // outcome is that of the cell Step further right, one look later.
    void ResolveRow(std::int32_t y, std::int32_t first, std::int32_t last) {
        Outcomes_.assign(static_cast<std::size_t>(last - first + 1), kNeverPlaced);
        for (std::int32_t x = last; x >= first; --x) {
            const auto at = static_cast<std::size_t>(x - first);
            if (!Walls_.IsWall(x, y)) {
                Outcomes_[at] = 0;
            } else if (x >= Rule_.ShiftLimit()) {
                Outcomes_[at] = kDrawnAfter;
            } else if (x + Rule_.Step > last) {
                Outcomes_[at] = WalkRight(x, y);
            } else {
                Outcomes_[at] = NextLook(Outcomes_[at + static_cast<std::size_t>(Rule_.Step)]);
            }
        }
    }

    // The outcome of a walk from the wall at (x, y), left of ShiftLimit.
    Outcome WalkRight(std::int32_t x, std::int32_t y) const {
        for (int look = 1; look < kPlacementChecks; ++look) {
            x += Rule_.Step;
            if (!Walls_.IsWall(x, y)) {
                return static_cast<Outcome>(look);
            }
            if (x >= Rule_.ShiftLimit()) {
                return look < kLastCheck ? static_cast<Outcome>(kDrawnAfter + look) : kNeverPlaced;
            }
        }
        return kNeverPlaced;
    }

    // The walks that draw a new cell, sampled; each sample counts for its share.
    template <class Land>
    void DrawAgain(Land& land) {
        double redrawn = 0;
        for (const Redraw& redraw : Redrawn_) {
            redrawn += redraw.Probability;
        }
        EngineRandom random(Seed());
        for (const Redraw& redraw : Redrawn_) {
            const double samples = std::ceil(kSampleScale * redrawn * redraw.Probability);
            for (double i = 0; i < samples; ++i) {
                if (const auto cell = SampledWalk(redraw, random)) {
                    land(cell->first, cell->second, redraw.Probability / samples);
                }
            }
        }
    }

    // One walk after a new cell is drawn: the cell it places the monster on, if any.
    std::optional<Cell> SampledWalk(const Redraw& redraw, EngineRandom& random) const {
        std::int32_t x = 0;
        std::int32_t y = redraw.Row;
        for (int look = redraw.Look + 1;; ++look) {
            if (look == redraw.Look + 1 || x >= Rule_.ShiftLimit()) {
                x = Rule_.Margin + random.Below(Rule_.Width / 2);
                y = y < Rule_.RowShiftLimit() ? y + Rule_.Step
                                              : Rule_.Margin + random.Below(Rule_.Height / 2);
            } else {
                x += Rule_.Step;
            }
            if (!Walls_.IsWall(x, y)) {
                return Cell{x, y};
            }
            if (look == kLastCheck) {
                return std::nullopt;
            }
        }
    }

    std::uint64_t Seed() const {
        std::uint64_t seed = 0x6B657374;
        for (const std::int64_t value :
             {Spread_.X, Spread_.Y, Spread_.Range, Spread_.Count, Spread_.ConcentrationPercent,
              Walls_.Width(), Walls_.Height()}) {
            seed = (seed ^ static_cast<std::uint64_t>(value)) * 0x100000001B3ULL;
        }
        return seed;
    }

    const MapWalls& Walls_;
    PlacementRule Rule_;
    SpawnSpread Spread_;
    std::vector<DrawComponent> Components_;
    std::vector<Outcome> Outcomes_;
    std::vector<Redraw> Redrawn_;
};

// Gathers a line's monsters cell by cell: those that a walk without a new draw places
// in a box of their own, the few others apart.
class LandingCells {
public:
    LandingCells(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
        : Left_(left),
          Top_(top),
          Width_(std::max<std::int64_t>(right - left + 1, 0)),
          Box_(static_cast<std::size_t>(Width_ * std::max<std::int64_t>(bottom - top + 1, 0))) {}

    void Add(std::int32_t x, std::int32_t y, double monsters) {
        const std::int64_t column = x - Left_;
        const std::int64_t row = y - Top_;
        const std::int64_t at = row * Width_ + column;
        if (column >= 0 && column < Width_ && row >= 0 &&
            at < static_cast<std::int64_t>(Box_.size())) {
            Box_[static_cast<std::size_t>(at)] += monsters;
        } else {
            Apart_.push_back({x, y, monsters});
        }
    }

    std::vector<LandingCell> Cells() && {
        std::vector<LandingCell> cells = std::move(Apart_);
        for (std::size_t at = 0; at < Box_.size(); ++at) {
            if (Box_[at] > 0) {
                const auto index = static_cast<std::int64_t>(at);
                cells.push_back({static_cast<std::int32_t>(Left_ + index % Width_),
                                 static_cast<std::int32_t>(Top_ + index / Width_), Box_[at]});
            }
        }
        std::ranges::sort(cells, std::less<>(),
                          [](const LandingCell& cell) { return std::pair(cell.Y, cell.X); });
        // Samples that fell on one cell, made one.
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

private:
    std::int64_t Left_;
    std::int64_t Top_;
    std::int64_t Width_;
    std::vector<double> Box_;
    std::vector<LandingCell> Apart_;
};

}  // namespace

Landing ExpectedLanding(const MapWalls& walls, const SpawnSpread& spread) {
    LineSpread line(walls, spread);
    LandingCells cells(line.Left(), line.Top(), line.Right(), line.Bottom());
    Landing landing;
    landing.Dropped = line.Run(
        [&](std::int32_t x, std::int32_t y, double monsters) { cells.Add(x, y, monsters); });
    landing.Cells = std::move(cells).Cells();
    const std::int64_t range = std::max(spread.Range, 0);
    landing.SquareWalkableCells = WalkableCellsIn(walls, spread.X - range, spread.Y - range,
                                                  spread.X + range, spread.Y + range);
    return landing;
}

double ExpectedDropped(const MapWalls& walls, const SpawnSpread& spread) {
    return LineSpread(walls, spread).Run([](std::int32_t, std::int32_t, double) {});
}

double MostOnCells(const Landing& landing, std::size_t cells) {
    std::vector<double> monsters;
    monsters.reserve(landing.Cells.size());
    for (const LandingCell& cell : landing.Cells) {
        monsters.push_back(cell.Monsters);
    }
    const std::size_t most = std::min(cells, monsters.size());
    std::ranges::nth_element(monsters, monsters.begin() + static_cast<std::ptrdiff_t>(most),
                             std::greater<>());
    double sum = 0;
    for (std::size_t i = 0; i < most; ++i) {
        sum += monsters[i];
    }
    return sum;
}

double AddExpectedMonsters(const MapWalls& walls, const SpawnSpread& spread,
                           std::vector<float>& monsters) {
    const auto width = static_cast<std::size_t>(walls.Width());
    return LineSpread(walls, spread).Run([&](std::int32_t x, std::int32_t y, double expected) {
        monsters[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] +=
            static_cast<float>(expected);
    });
}

std::vector<float> ExpectedMonstersPerCell(const MapWalls& walls,
                                           std::span<const SpawnSpread> spreads) {
    std::vector<float> monsters(static_cast<std::size_t>(walls.Width()) *
                                static_cast<std::size_t>(walls.Height()));
    for (const SpawnSpread& spread : spreads) {
        AddExpectedMonsters(walls, spread, monsters);
    }
    return monsters;
}

}  // namespace kestrune
