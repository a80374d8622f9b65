// The layout of a ".MAP" file: a 52-byte header, then one record per cell, column by
// column. Header byte 28 names the record kind, and with it the record size; the first
// 12 bytes of a record mean the same in every kind.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace kestrune {

inline constexpr std::size_t kMapHeaderSize = 52;

// Record bytes whose bit 7 (kWallFlag) marks a wall: the top bit of the back-layer
// word (bytes 0–1) and of the front-layer word (bytes 4–5).
inline constexpr std::size_t kBackLayerFlagByte = 1;
inline constexpr std::size_t kFrontLayerFlagByte = 5;
inline constexpr unsigned char kWallFlag = 0x80;

// The record size that header byte 28 names: 2 gives 14 bytes, 6 gives 36, any
// other value 12.
std::size_t MapRecordSize(unsigned char kindByte);

// The title that files of another map format begin with; they hold no records of
// these kinds.
inline constexpr std::string_view kMap2010Title = "Map 2010 Ver 1.0";

// What a map file's header says: the map's size in cells and its record size.
struct MapHeader {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::size_t RecordSize = 12;

    // The length of a file that holds a record for every cell: the header and the
    // records. At most 65535² cells of 36 bytes, far inside 64 bits.
    std::uint64_t FileLength() const {
        return kMapHeaderSize +
               static_cast<std::uint64_t>(Width) * static_cast<std::uint64_t>(Height) * RecordSize;
    }
};

// The header at the start of a file: nothing unless the bytes start with a whole
// header holding the title, for a map of at least one cell. Only the header's
// bytes are read, whatever follows them.
std::optional<MapHeader> ReadMapHeader(std::string_view file);

// The record size that a file of `fileSize` bytes with this header is read with: the
// header's, unless the file is not exactly as long as the header's kind makes it and
// another kind's records fill it exactly (for a given number of cells at most one
// does). Some servers' maps carry a wrong kind byte, and every engine reads them so.
std::size_t RecordSizeForFileSize(const MapHeader& header, std::uint64_t fileSize);

// The cell records of a map file, viewed in the file's bytes.
struct MapRecords : MapHeader {
    std::string_view Bytes;  // exactly Width × Height records, column by column

    // The record of the cell in column x and row y, both from 0 and inside the map.
    const char* Cell(std::int32_t x, std::int32_t y) const {
        const auto index = static_cast<std::size_t>(x) * static_cast<std::size_t>(Height) +
                           static_cast<std::size_t>(y);
        return Bytes.data() + index * RecordSize;
    }
};

// The two wall flags of a record in the first eight bytes that every record kind
// has, read at once as a little-endian number: the back layer's in bit kBackFlagBit,
// the front layer's 32 bits higher, every other bit clear.
inline constexpr unsigned kBackFlagBit = kBackLayerFlagByte * 8 + 7;
static_assert(kFrontLayerFlagByte * 8 + 7 == kBackFlagBit + 32);
inline std::uint64_t RecordFlagBits(const unsigned char* record) {
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, record, sizeof bytes);
    return bytes & (std::uint64_t{kWallFlag} << (kBackLayerFlagByte * 8) |
                    std::uint64_t{kWallFlag} << (kFrontLayerFlagByte * 8));
}

// Reads the wall flags of every record once and hands them on eight cells at a time:
// visit(x, y, back, front) gets the back-layer and front-layer walls of the cells in
// columns x to x + 7 of row y, column x in bit 0, and no bits past the last column.
// As the records run column by column, eight columns are read side by side.
template <class Visit>
void ForEachEightCells(const MapRecords& records, Visit visit) {
    const std::int32_t width = records.Width;
    for (std::int32_t x = 0; x < width; x += 8) {
        // Past the last column, the last column stands in, and its bits are dropped.
        const unsigned char* column[8];
        for (std::int32_t i = 0; i < 8; ++i) {
            column[i] =
                reinterpret_cast<const unsigned char*>(records.Cell(std::min(x + i, width - 1), 0));
        }
        const unsigned inside = 0xFFu >> (8 - std::min(width - x, 8));
        for (std::int32_t y = 0; y < records.Height; ++y) {
            const std::size_t offset = static_cast<std::size_t>(y) * records.RecordSize;
            // Both layers at once: the back-layer flags gather in bits 0 to 7, the
            // front-layer flags, 32 bits above theirs in a record, in bits 32 to 39.
            std::uint64_t flags = 0;
            for (unsigned i = 0; i < 8; ++i) {
                flags |= RecordFlagBits(column[i] + offset) >> (kBackFlagBit - i);
            }
            visit(x, y, static_cast<unsigned>(flags) & inside,
                  static_cast<unsigned>(flags >> 32) & inside);
        }
    }
}

// The records of a map file: nothing unless it starts with a header (see
// ReadMapHeader) and a record of its kind (see RecordSizeForFileSize) follows for
// every cell. Bytes after the last cell's record are ignored. Only the header is read, so a file
// that claims more cells than it holds costs nothing.
std::optional<MapRecords> FindMapRecords(std::string_view file);

}  // namespace kestrune
