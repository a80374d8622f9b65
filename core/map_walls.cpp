/*
 * Builds the back-layer and front-layer wall bits from a map file's records, then answers
 * rectangle queries from them. MapWallsFromBytes walks the records column by column and sets one
 * bit per cell in rows of 64-bit words. AllWalls tests whole words at a time.
 */
#include "map_walls.h"

#include <algorithm>

#include "map_records.h"

namespace kestrune {

namespace {

bool HasWallFlag(const char* record, std::size_t flagByte) {
    return (static_cast<unsigned char>(record[flagByte]) & kWallFlag) != 0;
}

}  // namespace

// Width is rounded up to whole words: a width of 100 gives 2 words per row. Both layers start all
// zero, so bits past the last column stay clear.
MapWalls::MapWalls(std::int32_t width, std::int32_t height)
    : Width_(width),
      Height_(height),
      RowWords_(static_cast<std::size_t>((width + kWordBits - 1) / kWordBits)),
      Back_(RowWords_ * static_cast<std::size_t>(height)),
      Front_(Back_.size()) {}

bool MapWalls::AllWalls(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) const {
    // After clamping, a range with no cell inside the map has left > right or top > bottom, skips
    // both loops and gives true.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, Width_ - 1);
    bottom = std::min(bottom, Height_ - 1);
    // A word at a time: the bits of the square's columns within each word of a row.
    for (std::int32_t y = top; y <= bottom; ++y) {
        // x jumps to the next word's first column. With left 60 and right 130, the passes cover
        // bits 60–63 of word 0, all of word 1, then bits 0–2 of word 2.
        for (std::int32_t x = left; x <= right; x = (x / kWordBits + 1) * kWordBits) {
            const std::int32_t last = std::min(right, (x / kWordBits + 1) * kWordBits - 1);
            const int count = last - x + 1;
            // A full word is built apart, because shifting a 64-bit word by 64 is undefined.
            const Word columns = (count == kWordBits ? ~Word{0} : (Word{1} << count) - 1)
                                 << (x % kWordBits);
            const std::size_t at = WordIndex(x, y);
            // Either layer's bit makes a cell a wall, and every bit of the mask must be set.
            if (((Back_[at] | Front_[at]) & columns) != columns) {
                return false;
            }
        }
    }
    return true;
}

std::optional<MapWalls> MapWallsFromBytes(std::string_view file) {
    const std::optional<MapRecords> records = FindMapRecords(file);
    if (!records) {
        return std::nullopt;
    }
    MapWalls walls(records->Width, records->Height);
    for (std::int32_t x = 0; x < records->Width; ++x) {
        // The bit depends only on the column, so it is worked out once per column.
        const MapWalls::Word bit = MapWalls::Word{1} << (x % MapWalls::kWordBits);
        for (std::int32_t y = 0; y < records->Height; ++y) {
            const char* record = records->Cell(x, y);
            const std::size_t at = walls.WordIndex(x, y);
            if (HasWallFlag(record, kBackLayerFlagByte)) {
                walls.Back_[at] |= bit;
            }
            if (HasWallFlag(record, kFrontLayerFlagByte)) {
                walls.Front_[at] |= bit;
            }
        }
    }
    return walls;
}

std::optional<MapWalls> LoadMapWalls(std::string_view path) {
    const std::optional<std::string> file = ReadMapFile(path);
    return file ? MapWallsFromBytes(*file) : std::nullopt;
}

}  // namespace kestrune
