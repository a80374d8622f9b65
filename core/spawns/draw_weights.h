// The probability of each coordinate of the cell that a spawn line draws for a
// monster, along one axis: a coordinate drawn evenly in Low … High, moved by an
// offset drawn evenly in OffsetLow … OffsetHigh (0 … 0 for the plain draw, -10 … 9
// for a concentrated batch, whose cell is itself drawn in the square).
#pragma once

#include <cstdint>
#include <vector>

namespace kestrune {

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
    std::int64_t WaysTo(std::int64_t v) const;
    // The draws that end on v or beyond.
    std::int64_t WaysFrom(std::int64_t v) const;
};

// The probabilities of coordinates First … Last() of a window, times a share: the
// window's last coordinate stands for itself and every coordinate beyond it, those
// before the window are left out.
struct AxisWeights {
    std::int64_t First = 0;
    std::vector<double> Weights;
    bool Even = false;  // every weight the same, but for the one that stands for those beyond

    std::int64_t Last() const { return First + static_cast<std::int64_t>(Weights.size()) - 1; }
    double At(std::int64_t v) const {
        return v < First || v > Last() ? 0 : Weights[static_cast<std::size_t>(v - First)];
    }
};

// The weights of the draw over the window low … high.
AxisWeights WeightsOn(const AxisDraw& draw, std::int64_t low, std::int64_t high, double share);

}  // namespace kestrune
