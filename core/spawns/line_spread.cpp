#include "spawns/line_spread.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace kestrune {

namespace {

// Samples of where the walks that draw a new cell land: with n = kSampleScale · p²
// samples in all, p the probability that a monster's walk draws one, a cell's
// expected monsters have a standard deviation of at most p / (2 √n) = 1 / 150 of the
// count, so three of them stay within 2 %.
constexpr double kSampleScale = (3 / (2 * 0.02)) * (3 / (2 * 0.02));

}  // namespace

LineSpread::LineSpread(PlacementMap& map, const SpawnSpread& spread)
    : Map_(map), Spread_(spread), Walks_(map.Walls(), map.Rule()) {
    const MapWalls& walls = map.Walls();
    const PlacementRule& rule = map.Rule();
    // Cells left of the window, or above it, can neither reach the map nor draw again
    // within the looks; every cell right of it, or below, behaves as its last column
    // (or row) does: a wall from which a new cell is drawn at once.
    const std::int64_t reach = std::int64_t{kLastLook} * rule.Step;
    const std::int64_t left = std::min(0, rule.ShiftLimit()) - reach;
    const std::int64_t top = std::min(0, rule.RowShiftLimit()) - reach;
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
        DrawComponent component{
            WeightsOn(x, left, walls.Width(), share), WeightsOn(y, top, walls.Height(), 1), {0}};
        for (const double weight : component.X.Weights) {
            component.XUpTo.push_back(component.XUpTo.back() + weight);
        }
        if (!component.X.Weights.empty() && !component.Y.Weights.empty()) {
            Components_.push_back(std::move(component));
        }
    }
}

std::int64_t LineSpread::Right() const {
    return std::min<std::int64_t>(LastColumn() + std::int64_t{kLastLook} * Map_.Rule().Step,
                                  Map_.Walls().Width() - 1);
}

std::int64_t LineSpread::Bottom() const {
    return std::min<std::int64_t>(LastRow(), Map_.Walls().Height() - 1);
}

std::optional<double> LineSpread::EvenCellShare() const {
    if (Components_.size() != 1 || !Components_[0].X.Even || !Components_[0].Y.Even) {
        return std::nullopt;
    }
    return Components_[0].X.Weights[0] * Components_[0].Y.Weights[0];
}

// Without any cell to draw, the columns and rows 0 … -1.
std::int64_t LineSpread::FirstColumn() const {
    std::int64_t first = Components_.empty() ? 0 : INT64_MAX;
    for (const DrawComponent& component : Components_) {
        first = std::min(first, component.X.First);
    }
    return first;
}

std::int64_t LineSpread::LastColumn() const {
    std::int64_t last = Components_.empty() ? -1 : INT64_MIN;
    for (const DrawComponent& component : Components_) {
        last = std::max(last, component.X.Last());
    }
    return last;
}

std::int64_t LineSpread::FirstRow() const {
    std::int64_t first = Components_.empty() ? 0 : INT64_MAX;
    for (const DrawComponent& component : Components_) {
        first = std::min(first, component.Y.First);
    }
    return first;
}

std::int64_t LineSpread::LastRow() const {
    std::int64_t last = Components_.empty() ? -1 : INT64_MIN;
    for (const DrawComponent& component : Components_) {
        last = std::max(last, component.Y.Last());
    }
    return last;
}

int LineSpread::Samples(double redrawn) {
    return static_cast<int>(std::ceil(kSampleScale * redrawn * redrawn));
}

double LineSpread::ColumnsShare(std::int64_t first, std::int64_t last,
                                const std::array<double, 2>& rowShares) const {
    double share = 0;
    for (std::size_t i = 0; i < Components_.size(); ++i) {
        const DrawComponent& component = Components_[i];
        const std::int64_t from = std::max(first, component.X.First) - component.X.First;
        const std::int64_t to = std::min(last, component.X.Last()) - component.X.First;
        if (from <= to) {
            share += rowShares[i] * (component.XUpTo[static_cast<std::size_t>(to + 1)] -
                                     component.XUpTo[static_cast<std::size_t>(from)]);
        }
    }
    return share;
}

// The walk from column x reaches ShiftLimit at look (ShiftLimit - x) / Step, rounded
// up; those that need more than the last look but one are never placed.
void LineSpread::RedrawWallRow(std::int32_t y, const std::array<double, 2>& rowShares) {
    const std::int64_t limit = Map_.Rule().ShiftLimit();
    const std::int64_t step = Map_.Rule().Step;
    for (int look = 0; look < kLastLook; ++look) {
        const std::int64_t first = look == 0 ? limit : limit - look * step;
        const std::int64_t last = look == 0 ? INT64_MAX : limit - (look - 1) * step - 1;
        const double share = ColumnsShare(first, last, rowShares);
        if (share > 0) {
            Redrawn_.push_back({y, look, share});
        }
    }
}

// Cells drawn outside the window are never placed; those in a row of the map add
// up their chances; those in other rows draw a new cell.
std::optional<double> LineSpread::DroppedEvenly() {
    if (!EvenCellShare() || Spread_.Count <= 0) {
        return Spread_.Count <= 0 ? std::optional(0.0) : std::nullopt;
    }
    const DrawComponent& draw = Components_[0];
    const std::int32_t height = Map_.Walls().Height();
    const double each = draw.X.Weights.front();
    const double beyond = draw.X.Weights.back() - each;  // the column that stands for more
    double drawn = 0;
    double dropped = 0;
    for (std::int64_t y = draw.Y.First; y <= draw.Y.Last(); ++y) {
        const double rowShare = draw.Y.At(y);
        drawn += rowShare;
        if (y < 0 || y >= height) {
            RedrawWallRow(static_cast<std::int32_t>(y), {rowShare, 0});
            continue;
        }
        const auto row = static_cast<std::int32_t>(y);
        const std::int64_t last = draw.X.Last();
        dropped += rowShare * (each * Map_.DropsInColumns(row, draw.X.First, last) +
                               beyond * Map_.DropsInColumns(row, last, last));
    }
    drawn *= draw.XUpTo.back();
    dropped += 1 - drawn;
    for (const Redraw& redraw : Redrawn_) {
        dropped += redraw.Probability * Map_.DropsAfterRedraw(redraw.Row, redraw.Look);
    }
    return std::max(0.0, dropped * Spread_.Count);
}

double LineSpread::PlacedAfterRedraws() {
    double placed = 0;
    for (const Redraw& redraw : Redrawn_) {
        placed += redraw.Probability * (1 - Map_.DropsAfterRedraw(redraw.Row, redraw.Look));
    }
    return placed;
}

std::optional<std::pair<std::int32_t, std::int32_t>> LineSpread::SampledWalk(
    const Redraw& redraw, EngineRandom& random) const {
    const PlacementRule& rule = Map_.Rule();
    const MapWalls& walls = Map_.Walls();
    std::int32_t x = 0;
    std::int32_t y = redraw.Row;
    for (int look = redraw.Look + 1;; ++look) {
        if (look == redraw.Look + 1 || x >= rule.ShiftLimit()) {
            x = rule.Margin + random.Below(rule.Width / 2);
            y = y < rule.RowShiftLimit() ? y + rule.Step
                                         : rule.Margin + random.Below(rule.Height / 2);
        } else {
            x += rule.Step;
        }
        if (!walls.IsWall(x, y)) {
            return std::pair(x, y);
        }
        if (look == kLastLook) {
            return std::nullopt;
        }
    }
}

// The line and the map, so that every run over them draws the same samples.
std::uint64_t LineSpread::Seed() const {
    std::uint64_t seed = 0x6B657374;
    for (const std::int64_t value :
         {std::int64_t{Spread_.X}, std::int64_t{Spread_.Y}, std::int64_t{Spread_.Range},
          std::int64_t{Spread_.Count}, std::int64_t{Spread_.ConcentrationPercent},
          std::int64_t{Map_.Walls().Width()}, std::int64_t{Map_.Walls().Height()}}) {
        seed = (seed ^ static_cast<std::uint64_t>(value)) * 0x100000001B3ULL;
    }
    return seed;
}

}  // namespace kestrune
