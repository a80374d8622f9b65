// Writes ".MAP" files for tests, benchmarks and sample data.
//
// The format: a 52-byte header (width and height as little-endian 16-bit values
// at offsets 0 and 2, the title "Legend of mir" at offset 5, every other byte 0),
// then one 12-byte record per cell, column by column: record k is the cell in
// column k / height and row k % height. Bit 0x80 of record byte 1 marks a blocked
// cell; every other record byte is written as 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace kestrune::tools {

inline constexpr std::size_t kMapHeaderSize = 52;
inline constexpr std::size_t kMapCellSize = 12;

// Offset in the file of the record of the cell in column x and row y (from 0).
constexpr std::size_t MapCellOffset(std::size_t x, std::size_t y, std::size_t height) {
    return kMapHeaderSize + (x * height + y) * kMapCellSize;
}

// The bytes of a map file of width × height cells, blocked where `blocked(x, y)`
// says so (x the column, y the row, both from 0).
std::string MapFileBytes(std::uint16_t width, std::uint16_t height,
                         const std::function<bool(int x, int y)>& blocked);

}  // namespace kestrune::tools
