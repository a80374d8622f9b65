/*
 * Builds map files from tools::MapFileBytes and rewrites the sizes in their headers.
 */
#include "tests/support/map_bytes.h"

#include <vector>

#include "tools/map_file_writer.h"

namespace kestrune::testing {

std::string WithMapSize(std::string map, std::uint16_t width, std::uint16_t height) {
    // Width and height are stored little-endian in the first four bytes, so width 300, hex 012C,
    // becomes 2C 01; `map` must hold at least four bytes.
    map[0] = static_cast<char>(width & 0xFF);
    map[1] = static_cast<char>(width >> 8);
    map[2] = static_cast<char>(height & 0xFF);
    map[3] = static_cast<char>(height >> 8);
    return map;
}

std::string MapHeader(std::uint16_t width, std::uint16_t height, std::size_t length) {
    std::string bytes =
        WithMapSize(tools::MapFileBytes(0, 0, [](int, int) { return false; }), width, height);
    bytes.resize(length, '\0');
    return bytes;
}

std::optional<MapGrid> MapGridFromExactBytes(std::string_view bytes) {
    const std::vector<char> exact(bytes.begin(), bytes.end());
    return MapGridFromBytes(std::string_view(exact.data(), exact.size()));
}

}  // namespace kestrune::testing
