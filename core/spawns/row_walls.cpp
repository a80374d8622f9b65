#include "spawns/row_walls.h"

#include <algorithm>

namespace kestrune {

namespace {

using Word = RowWalls::Word;
constexpr std::int64_t kBits = 64;

// The walls of row y in columns x … x + 63, column x in bit 0; the row lies in the map.
Word WallBits(const MapWalls& walls, std::int32_t y, std::int64_t x) {
    const std::int64_t width = walls.Width();
    if (x >= width || x + kBits <= 0) {
        return ~Word{0};
    }
    const std::int64_t start = std::max<std::int64_t>(x, 0);  // the first column in the map
    const auto word = static_cast<std::size_t>(start / kBits);
    const auto offset = static_cast<int>(start % kBits);
    const auto layers = [&](std::size_t at) {
        return walls.BackWord(y, at) | walls.FrontOnlyWord(y, at);
    };
    Word inMap = layers(word) >> offset;
    if (offset != 0 && word + 1 < walls.RowWords()) {
        inMap |= layers(word + 1) << (kBits - offset);
    }
    const auto before = static_cast<int>(start - x);  // columns left of the map
    Word bits = (inMap << before) | ((Word{1} << before) - 1);
    if (width - x < kBits) {
        bits |= ~Word{0} << (width - x);  // columns right of the map
    }
    return bits;
}

}  // namespace

void RowWalls::Load(const MapWalls& walls, std::int32_t y, std::int32_t first, std::int32_t last) {
    First_ = first;
    Last_ = last;
    const auto words = static_cast<std::size_t>((std::int64_t{last} - first + kBits) / kBits);
    Bits_.resize(words);
    const bool inMap = y >= 0 && y < walls.Height();
    for (std::size_t word = 0; word < words; ++word) {
        Bits_[word] = inMap ? WallBits(walls, y, first + std::int64_t(word) * kBits) : ~Word{0};
    }
}

std::int64_t RowWalls::OpenCells() const {
    std::int64_t open = 0;
    for (std::size_t word = 0; word < Bits_.size(); ++word) {
        open += std::popcount(~Bits_[word] & Inside(word));
    }
    return open;
}

}  // namespace kestrune
