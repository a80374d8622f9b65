/*
 * Counts walkable cells in a rectangle 64 columns at a time. For each row, the words of the back
 * wall layer and the front-only layer are combined, masked to the rectangle's columns and counted
 * with popcount.
 */
#include "spawns/walkable_cells.h"

#include <algorithm>
#include <bit>

namespace kestrune {

std::int64_t WalkableCellsIn(const MapWalls& walls, std::int64_t left, std::int64_t top,
                             std::int64_t right, std::int64_t bottom) {
    // The corners are clipped to the map first. A rectangle wholly outside it, or a map of width
    // or height 0, gives 0.
    left = std::max<std::int64_t>(left, 0);
    top = std::max<std::int64_t>(top, 0);
    right = std::min<std::int64_t>(right, walls.Width() - 1);
    bottom = std::min<std::int64_t>(bottom, walls.Height() - 1);
    if (left > right || top > bottom) {
        return 0;
    }
    constexpr std::int64_t kBits = 64;
    const auto firstWord = static_cast<std::size_t>(left / kBits);
    const auto lastWord = static_cast<std::size_t>(right / kBits);
    // The bits of the columns left … right within each word of a row.
    const MapWalls::Word firstMask = ~MapWalls::Word{0} << (left % kBits);
    const MapWalls::Word lastMask = ~MapWalls::Word{0} >> (kBits - 1 - right % kBits);
    std::int64_t walkable = 0;
    for (auto y = static_cast<std::int32_t>(top); y <= bottom; ++y) {
        for (std::size_t word = firstWord; word <= lastWord; ++word) {
            MapWalls::Word columns = ~MapWalls::Word{0};
            // When the rectangle lies within a single word, both masks apply to it.
            columns &= word == firstWord ? firstMask : ~MapWalls::Word{0};
            columns &= word == lastWord ? lastMask : ~MapWalls::Word{0};
            // A cell is walkable only when neither layer marks its bit.
            const MapWalls::Word wall = walls.BackWord(y, word) | walls.FrontOnlyWord(y, word);
            walkable += std::popcount(columns & ~wall);
        }
    }
    return walkable;
}

std::int64_t WalkableCells(const MapWalls& walls) {
    return WalkableCellsIn(walls, 0, 0, walls.Width() - 1, walls.Height() - 1);
}

}  // namespace kestrune
