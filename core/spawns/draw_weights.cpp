#include "spawns/draw_weights.h"

#include <algorithm>
#include <functional>

namespace kestrune {

std::int64_t AxisDraw::WaysTo(std::int64_t v) const {
    return std::max<std::int64_t>(
        0, std::min(High, v - OffsetLow) - std::max(Low, v - OffsetHigh) + 1);
}

// For each coordinate u, the offsets o with u + o >= v: u + k clamped to 0 … Offsets(),
// k = OffsetHigh - v + 1; a ramp, then full.
std::int64_t AxisDraw::WaysFrom(std::int64_t v) const {
    const std::int64_t k = OffsetHigh - v + 1;
    const std::int64_t n = Offsets();
    const std::int64_t rampLow = std::max(Low, 1 - k);
    const std::int64_t rampHigh = std::min(High, n - 1 - k);
    const std::int64_t ramp =
        rampLow > rampHigh ? 0 : (rampHigh - rampLow + 1) * (rampLow + rampHigh + 2 * k) / 2;
    const std::int64_t fullLow = std::max(Low, n - k);
    return ramp + (fullLow > High ? 0 : (High - fullLow + 1) * n);
}

AxisWeights WeightsOn(const AxisDraw& draw, std::int64_t low, std::int64_t high, double share) {
    AxisWeights axis;
    axis.First = std::clamp(draw.First(), low, high);
    const std::int64_t last = std::min(draw.Last(), high);
    const double ways = static_cast<double>(draw.Ways());
    for (std::int64_t v = axis.First; v <= last; ++v) {
        const std::int64_t to = v == high ? draw.WaysFrom(v) : draw.WaysTo(v);
        axis.Weights.push_back(share * static_cast<double>(to) / ways);
    }
    // The coordinate that stands for those beyond the window has a weight of its own.
    const auto evenPart = axis.Weights.end() - (last == high && !axis.Weights.empty() ? 1 : 0);
    axis.Even =
        std::adjacent_find(axis.Weights.begin(), evenPart, std::not_equal_to<>()) == evenPart;
    return axis;
}

}  // namespace kestrune
