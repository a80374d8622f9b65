// How one spawn line spreads its monsters over a map, by the servers' rule (see
// placement_rule.h): each cell it may draw with its probability, the walk from a
// wall followed look by look along the row (see row_walks.h), and the walks that
// draw a new cell: how many of them are never placed exactly (see placement_map.h),
// where the others land sampled. The functions of placement.h gather what it places.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "spawns/draw_weights.h"
#include "spawns/placement.h"
#include "spawns/placement_map.h"
#include "spawns/row_walks.h"

namespace kestrune {

// What a run hands on cell by cell: every placed monster, or only those that a walk
// moves off their drawn cell (the sum of the others, and of those that a new draw
// places, counted without cells).
enum class Gather { EachCell, MovedByWalks };

struct SpreadTotals {
    double Dropped = 0;         // monsters never placed
    double PlacedByRedraw = 0;  // monsters placed after a new draw
};

class LineSpread {
public:
    LineSpread(PlacementMap& map, const SpawnSpread& spread);

    // The columns and rows of the map where a walk from a drawn cell, without a new
    // draw, may place a monster.
    std::int64_t Left() const { return std::max<std::int64_t>(FirstColumn(), 0); }
    std::int64_t Right() const;
    std::int64_t Top() const { return std::max<std::int64_t>(FirstRow(), 0); }
    std::int64_t Bottom() const;

    // The probability of each cell of the square inside the map, when the line draws
    // all of them alike: no concentrated batches.
    std::optional<double> EvenCellShare() const;

    // The expected monsters never placed, a row at a time from the map's sums, when
    // the line draws all cells alike; nothing when it does not.
    std::optional<double> DroppedEvenly();

    // Calls place(x, y, monsters) for the monsters that land on a cell, possibly more
    // than once per cell, as `gather` says.
    template <Gather kGather, class Place>
    SpreadTotals Run(Place&& place) {
        if (Spread_.Count <= 0) {
            return {};
        }
        const double count = Spread_.Count;
        double placed = 0;
        const auto land = [&](std::int32_t x, std::int32_t y, double probability) {
            placed += probability;
            place(x, y, probability * count);
        };
        for (std::int64_t y = FirstRow(); y <= LastRow(); ++y) {
            placed += SpreadRow<kGather>(static_cast<std::int32_t>(y), land);
        }
        const double redrawnPlaced = PlacedAfterRedraws();
        if constexpr (kGather == Gather::EachCell) {
            SampleRedraws(redrawnPlaced, land);
        } else {
            placed += redrawnPlaced;
        }
        return {std::max(0.0, (1 - placed) * count), redrawnPlaced * count};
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

    // Lands the walls' monsters of row y and, for EachCell, the open cells'; gives
    // the probability of the open cells that it did not land.
    template <Gather kGather, class Land>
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
        if (y < 0 || y >= Map_.Walls().Height()) {
            RedrawWallRow(y, rowShares);
            return 0;
        }
        const auto weightAt = [&](std::int32_t x) {
            double weight = 0;
            for (std::size_t i = 0; i < Components_.size(); ++i) {
                weight += rowShares[i] * Components_[i].X.At(x);
            }
            return weight;
        };
        Walks_.Load(y, static_cast<std::int32_t>(FirstColumn()),
                    static_cast<std::int32_t>(LastColumn()));
        std::array<double, kPlacementChecks> redrawnAfter{};
        Walks_.ForEachWall([&](std::int32_t x, Outcome outcome) {
            const double weight = weightAt(x);
            if (weight <= 0) {
                return;
            }
            if (Placed(outcome)) {
                land(x + LookOf(outcome) * Map_.Rule().Step, y, weight);
            } else if (Redrawn(outcome)) {
                redrawnAfter[static_cast<std::size_t>(LookOf(outcome))] += weight;
            }
        });
        for (int look = 0; look < kPlacementChecks; ++look) {
            if (redrawnAfter[static_cast<std::size_t>(look)] > 0) {
                Redrawn_.push_back({y, look, redrawnAfter[static_cast<std::size_t>(look)]});
            }
        }
        if constexpr (kGather == Gather::EachCell) {
            Walks_.Cells().ForEachOpen([&](std::int32_t x) { land(x, y, weightAt(x)); });
            return 0;
        } else {
            if (Components_.size() == 1 && Components_[0].X.Even) {
                return rowShares[0] * Components_[0].X.Weights[0] *
                       static_cast<double>(Walks_.Cells().OpenCells());
            }
            double open = 0;
            Walks_.Cells().ForEachOpen([&](std::int32_t x) { open += weightAt(x); });
            return open;
        }
    }

    // Rows outside the map are walls throughout: a monster drawn there walks right
    // until a column at or past ShiftLimit, then draws a new cell.
    void RedrawWallRow(std::int32_t y, const std::array<double, 2>& rowShares);
    // The probability of the columns first … last, of every component with its row's share.
    double ColumnsShare(std::int64_t first, std::int64_t last,
                        const std::array<double, 2>& rowShares) const;

    // The probability that the walks that draw a new cell place their monster.
    double PlacedAfterRedraws();

    // The walks that draw a new cell, sampled: the samples drawn among the walks by
    // their probability, those that place their monster sharing `placed` alike.
    template <class Land>
    void SampleRedraws(double placed, Land& land) {
        std::vector<double> upTo;  // the walks' probabilities added up
        double redrawn = 0;
        for (const Redraw& redraw : Redrawn_) {
            upTo.push_back(redrawn += redraw.Probability);
        }
        std::vector<std::pair<std::int32_t, std::int32_t>> cells;
        EngineRandom random(Seed());
        for (int i = Samples(redrawn); i > 0; --i) {
            const double at = random.Fraction() * redrawn;
            const auto walk = std::min<std::size_t>(
                static_cast<std::size_t>(std::ranges::upper_bound(upTo, at) - upTo.begin()),
                Redrawn_.size() - 1);
            if (const auto cell = SampledWalk(Redrawn_[walk], random)) {
                cells.push_back(*cell);
            }
        }
        for (const auto& [x, y] : cells) {
            land(x, y, placed / static_cast<double>(cells.size()));
        }
    }

    static int Samples(double redrawn);
    // One walk after a new cell is drawn: the cell where it places the monster, if any.
    std::optional<std::pair<std::int32_t, std::int32_t>> SampledWalk(const Redraw& redraw,
                                                                     EngineRandom& random) const;
    std::uint64_t Seed() const;

    PlacementMap& Map_;
    SpawnSpread Spread_;
    std::vector<DrawComponent> Components_;
    RowWalks Walks_;
    std::vector<Redraw> Redrawn_;
};

}  // namespace kestrune
