/*
 * Keeps two bit planes, back and front, with one bit per cell and each row padded to whole 64-bit
 * words. WallsOfRecords fills them eight cells at a time from ForEachEightCells, and they are only
 * read afterwards. MapWallsFromBytes and LoadMapWalls wrap that step and turn a refused map or
 * std::bad_alloc into nothing; LoadMapWalls applies no limit on size.
 */
#include "map/map_walls.h"

#include <algorithm>
#include <new>

#include "map/map_file.h"
#include "map/map_records.h"

namespace kestrune {

// For example, width 100 gives 2 words a row, and height 3 gives 6 words per layer, all zero, so
// every cell starts open.
MapWalls::MapWalls(std::int32_t width, std::int32_t height)
    : Width_(width),
      Height_(height),
      RowWords_(static_cast<std::size_t>((width + kWordBits - 1) / kWordBits)),
      Back_(RowWords_ * static_cast<std::size_t>(height)),
      Front_(Back_.size()) {}

bool MapWalls::AllWalls(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) const {
    // After clamping, a square wholly outside the map leaves a loop empty, which gives true.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, Width_ - 1);
    bottom = std::min(bottom, Height_ - 1);
    // A word at a time: the bits of the square's columns within each word of a row.
    for (std::int32_t y = top; y <= bottom; ++y) {
        // x jumps to the next word's first column. For example, left 60 and right 130 give masks
        // 0xF << 60, then all 64 bits, then 0x7. The all-bits case is written out because shifting
        // by 64 is undefined.
        for (std::int32_t x = left; x <= right; x = (x / kWordBits + 1) * kWordBits) {
            const std::int32_t last = std::min(right, (x / kWordBits + 1) * kWordBits - 1);
            const int count = last - x + 1;
            const Word columns = (count == kWordBits ? ~Word{0} : (Word{1} << count) - 1)
                                 << (x % kWordBits);
            const std::size_t at = WordIndex(x, y);
            // A cell counts when either layer walls it, as for IsWall.
            if (((Back_[at] | Front_[at]) & columns) != columns) {
                return false;
            }
        }
    }
    return true;
}

MapWalls WallsOfRecords(const MapRecords& records) {
    MapWalls walls(records.Width, records.Height);
    ForEachEightCells(records,
                      [&walls](std::int32_t x, std::int32_t y, unsigned back, unsigned front) {
                          walls.SetEightCells(x, y, back, front);
                      });
    return walls;
}

std::optional<MapWalls> MapWallsFromBytes(std::string_view file) {
    const std::optional<MapRecords> records = FindMapRecords(file);
    if (!records) {
        return std::nullopt;
    }
    try {
        return WallsOfRecords(*records);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<MapWalls> LoadMapWalls(std::string_view path) {
    OpenedMapFile file = OpenMapFile(path);
    if (file.Refusal != MapRefusal::None) {
        return std::nullopt;
    }
    try {
        const std::optional<MapRecords> records = ReadMapRecords(file);
        // ReadMapRecords can also throw std::bad_alloc, which the same catch turns into nothing.
        return records ? std::optional(WallsOfRecords(*records)) : std::nullopt;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace kestrune
