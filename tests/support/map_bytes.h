// Map file bytes for the map reader's tests: headers that claim any size, and
// reading from a buffer of exactly the file's size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/map/map_grid.h"

namespace kestrune::testing {

// The map file with width and height in its header replaced, its records kept.
std::string WithMapSize(std::string map, std::uint16_t width, std::uint16_t height);

// A file of `length` bytes: a map header claiming width × height cells, then zeros.
std::string MapHeader(std::uint16_t width, std::uint16_t height, std::size_t length);

// MapGridFromBytes on a copy held in a buffer of exactly the bytes' size, so that
// a read past the end shows up under the address sanitizer.
std::optional<MapGrid> MapGridFromExactBytes(std::string_view bytes);

}  // namespace kestrune::testing
