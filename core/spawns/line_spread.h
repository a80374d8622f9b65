// How one spawn line spreads its monsters over a map, by the servers' rule (see
// placement_rule.h): each cell it may draw with its probability, the walk from a
// wall followed look by look along the row, and the walks that draw a new cell
// sampled. The functions of placement.h gather what it places.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "map/map_walls.h"
#include "spawns/draw_weights.h"
#include "spawns/placement.h"
#include "spawns/placement_rule.h"
#include "spawns/row_walls.h"

namespace kestrune {

// What becomes of a monster drawn on a cell: placed at the look of this number,
// Step columns further right per look; a new cell drawn after the look of this
// number less kDrawnAfter; or never placed.
using Outcome = std::uint8_t;
inline constexpr Outcome kDrawnAfter = 64;
inline constexpr Outcome kNeverPlaced = 255;

// Whether each open cell is handed on (for the cells' monsters), or only their sum.
enum class OpenCells { EachCell, Summed };

class LineSpread {
public:
    LineSpread(const MapWalls& walls, const SpawnSpread& spread);

    // The columns and rows of the map where a walk from a drawn cell, without a new
    // draw, may place a monster.
    std::int64_t Left() const { return std::max<std::int64_t>(FirstColumn(), 0); }
    std::int64_t Right() const;
    std::int64_t Top() const { return std::max<std::int64_t>(FirstRow(), 0); }
    std::int64_t Bottom() const { return std::min<std::int64_t>(LastRow(), Walls_.Height() - 1); }

    // The probability of each cell of the square inside the map, when the line draws
    // all of them alike: no concentrated batches.
    std::optional<double> EvenCellShare() const;

    // Calls place(x, y, monsters) for the monsters that land on a cell, possibly more
    // than once per cell; with OpenCells::Summed only for those that a walk moves.
    // Gives the expected monsters never placed.
    template <OpenCells kOpen, class Place>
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
            placed += SpreadRow<kOpen>(static_cast<std::int32_t>(y), land);
        }
        DrawAgain(land);
        return std::max(0.0, (1 - placed) * count);
    }

private:
    struct DrawComponent {
        AxisWeights X;  // with the component's share
        AxisWeights Y;
        std::vector<double> XUpTo;  // X's weights added up, from 0
    };
    // A walk that draws a new cell after a look, from a row, with its probability.
    struct Redraw {
        std::int32_t Row = 0;
        int Look = 0;
        double Probability = 0;
    };

    std::int64_t FirstColumn() const;
    std::int64_t LastColumn() const;
    std::int64_t FirstRow() const;
    std::int64_t LastRow() const;

    // Lands the walls' monsters of row y and, with EachCell, the open cells'; gives
    // the probability of the open cells that it did not land.
    template <OpenCells kOpen, class Land>
    double SpreadRow(std::int32_t y, Land& land) {
        std::array<double, 2> rowShares{};
        bool any = false;
        for (std::size_t i = 0; i < Components_.size(); ++i) {
            rowShares[i] = Components_[i].Y.At(y);
            any = any || rowShares[i] > 0;
        }
        if (!any) {
            return 0;
        }
        if (y < 0 || y >= Walls_.Height()) {
            RedrawWallRow(y, rowShares);
            return 0;
        }
        const auto first = static_cast<std::int32_t>(FirstColumn());
        const auto last = static_cast<std::int32_t>(LastColumn());
        const auto weightAt = [&](std::int32_t x) {
            double weight = 0;
            for (std::size_t i = 0; i < Components_.size(); ++i) {
                weight += rowShares[i] * Components_[i].X.At(x);
            }
            return weight;
        };
        Row_.Load(Walls_, y, first, last);
        Outcomes_.resize(static_cast<std::size_t>(last - first + 1));
        std::array<double, kPlacementChecks> drawnAfter{};
        // Right to left: a wall's outcome is that of the cell Step further right, one
        // look later.
        Row_.ForEachWallRightToLeft([&](std::int32_t x) {
            const Outcome outcome = WallOutcome(x, y, first, last);
            Outcomes_[static_cast<std::size_t>(x - first)] = outcome;
            const double weight = weightAt(x);
            if (weight <= 0 || outcome == kNeverPlaced) {
                return;
            }
            if (outcome < kDrawnAfter) {
                land(x + outcome * Rule_.Step, y, weight);
            } else {
                drawnAfter[outcome - kDrawnAfter] += weight;
            }
        });
        for (int look = 0; look < kPlacementChecks; ++look) {
            if (drawnAfter[look] > 0) {
                Redrawn_.push_back({y, look, drawnAfter[look]});
            }
        }
        if constexpr (kOpen == OpenCells::EachCell) {
            Row_.ForEachOpen([&](std::int32_t x) { land(x, y, weightAt(x)); });
            return 0;
        } else {
            if (Components_.size() == 1 && Components_[0].X.Even) {
                return rowShares[0] * Components_[0].X.Weights[0] *
                       static_cast<double>(Row_.OpenCells());
            }
            double open = 0;
            Row_.ForEachOpen([&](std::int32_t x) { open += weightAt(x); });
            return open;
        }
    }

    // The outcome of the wall at (x, y), the outcomes of the walls right of it in the
    // row's columns first … last known.
    Outcome WallOutcome(std::int32_t x, std::int32_t y, std::int32_t first,
                        std::int32_t last) const;
    // The outcome of a walk from the wall at (x, y), left of ShiftLimit.
    Outcome WalkRight(std::int32_t x, std::int32_t y) const;

    // The walks that draw a new cell, sampled: the samples drawn among the walks by
    // their probability, each landing an equal share of them all.
    template <class Land>
    void DrawAgain(Land& land) {
        std::vector<double> upTo;  // the walks' probabilities added up
        double redrawn = 0;
        for (const Redraw& redraw : Redrawn_) {
            upTo.push_back(redrawn += redraw.Probability);
        }
        const int samples = Samples(redrawn);
        EngineRandom random(Seed());
        for (int i = 0; i < samples; ++i) {
            const double at = random.Fraction() * redrawn;
            const auto walk = std::min<std::size_t>(
                static_cast<std::size_t>(std::ranges::upper_bound(upTo, at) - upTo.begin()),
                Redrawn_.size() - 1);
            if (const auto cell = SampledWalk(Redrawn_[walk], random)) {
                land(cell->first, cell->second, redrawn / samples);
            }
        }
    }

    // Rows outside the map are walls throughout: a monster drawn there walks right
    // until a column at or past ShiftLimit, then draws a new cell.
    void RedrawWallRow(std::int32_t y, const std::array<double, 2>& rowShares);
    // The probability of the columns first … last, of every component with its row's share.
    double ColumnsShare(std::int64_t first, std::int64_t last,
                        const std::array<double, 2>& rowShares) const;

    static int Samples(double redrawn);
    // One walk after a new cell is drawn: the cell where it places the monster, if any.
    std::optional<std::pair<std::int32_t, std::int32_t>> SampledWalk(const Redraw& redraw,
                                                                     EngineRandom& random) const;
    std::uint64_t Seed() const;

    const MapWalls& Walls_;
    PlacementRule Rule_;
    SpawnSpread Spread_;
    std::vector<DrawComponent> Components_;
    RowWalls Row_;
    std::vector<Outcome> Outcomes_;
    std::vector<Redraw> Redrawn_;
};

}  // namespace kestrune
