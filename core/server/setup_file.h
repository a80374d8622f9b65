// The server's setup file, "!setup.txt" in its Mir200 folder: an INI file whose
// section [Setup] holds, among much else, the size of the safe zones.
#pragma once

#include <cstdint>
#include <string_view>

#include "files/file_reading.h"

namespace kestrune {

inline constexpr std::string_view kSetupFileName = "!setup.txt";
// The cells within this many cells of a start point, both ways, are safe.
inline constexpr std::int32_t kDefaultSafeZoneSize = 10;

// SafeZoneSize of section [Setup]: the number written there, or kDefaultSafeZoneSize
// where none or a negative one is, as the server reads it; or why the file cannot be
// read.
ReadResult<std::int32_t> ReadSafeZoneSize(std::string_view path);

}  // namespace kestrune
