// Writes ".MAP" files for tests, benchmarks and sample data.
//
// The format: a 52-byte header (width and height as little-endian 16-bit values
// at offsets 0 and 2, the title "Legend of mir" at offset 5, the record kind at
// offset 28, every other byte 0), then one record per cell, column by column:
// record k is the cell in column k / height and row k % height. Bit 0x80 of record
// byte 1 marks a blocked cell (the back layer), bit 0x80 of record byte 5 a wall of
// the front layer; every other record byte is written as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace kestrune::tools {

inline constexpr std::size_t kMapHeaderSize = 52;
inline constexpr std::size_t kMapCellSize = 12;

// A record kind: the value of header byte 28 and the record size it names. Real
// 12-byte maps mostly have 0x24 there; any value but 2 and 6 names that kind.
struct MapRecordKind {
    std::uint8_t HeaderByte = 0;
    std::size_t RecordSize = kMapCellSize;
};
inline constexpr MapRecordKind kTwelveByteRecords{0, 12};
inline constexpr MapRecordKind kFourteenByteRecords{2, 14};
inline constexpr MapRecordKind kThirtySixByteRecords{6, 36};

// Offset in the file of the record of the cell in column x and row y (from 0).
constexpr std::size_t MapCellOffset(std::size_t x, std::size_t y, std::size_t height,
                                    std::size_t recordSize = kMapCellSize) {
    return kMapHeaderSize + (x * height + y) * recordSize;
}

// The bytes of a map file of width × height cells, blocked where `blocked(x, y)`
// says so (x the column, y the row, both from 0).
std::string MapFileBytes(std::uint16_t width, std::uint16_t height,
                         const std::function<bool(int x, int y)>& blocked);

// The same in records of the given kind, with front-layer walls where
// `frontWall(x, y)` says so.
std::string MapFileBytes(std::uint16_t width, std::uint16_t height, MapRecordKind kind,
                         const std::function<bool(int x, int y)>& blocked,
                         const std::function<bool(int x, int y)>& frontWall);

}  // namespace kestrune::tools
