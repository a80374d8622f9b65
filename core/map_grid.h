// The ".MAP" reader: a map's size and its passability image as BMP file bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

struct MapGrid {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::string BmpBytes;  // white pixels for passable cells, black elsewhere
};

// The map in the given file bytes, or nothing when they are not a map.
std::optional<MapGrid> MapGridFromBytes(std::string_view fileBytes);

// Reads the map file at `path`, or gives nothing when it is missing or not a map.
// Where letter case counts in file names, a file whose name differs from the asked
// one only in ASCII letter case is read in its place (see FindMapFile).
std::optional<MapGrid> LoadMapGrid(std::string_view path);

}  // namespace kestrune
