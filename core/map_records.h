// The layout of a ".MAP" file: a 52-byte header, then one record per cell, column by
// column. Header byte 28 names the record kind, and with it the record size; the first
// 12 bytes of a record mean the same in every kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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

// The cell records of a map file, viewed in the file's bytes.
struct MapRecords {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::size_t RecordSize = 12;
    std::string_view Bytes;  // exactly Width × Height records, column by column

    // The record of the cell in column x and row y, both from 0 and inside the map.
    const char* Cell(std::int32_t x, std::int32_t y) const {
        const auto index = static_cast<std::size_t>(x) * static_cast<std::size_t>(Height) +
                           static_cast<std::size_t>(y);
        return Bytes.data() + index * RecordSize;
    }
};

// The records of a map file: nothing unless the file starts with a whole header
// holding the title, the map has at least one cell and a record of its kind follows
// for every cell. Bytes after the last cell's record are ignored. Only the header is
// read, so a file that claims more cells than it holds costs nothing.
std::optional<MapRecords> FindMapRecords(std::string_view file);

// The bytes of the map file at `path`, or of a file whose name differs from it only
// in ASCII letter case (see FindMapFile); nothing when there is none or it cannot be read.
std::optional<std::string> ReadMapFile(std::string_view path);

}  // namespace kestrune
