// The floor that no map reader can go below, for the benchmarks to set beside it:
// the file mapped into memory, populated, and the flag byte of each 12-byte record
// read once.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace kestrune {

// The number of records whose flag byte has the wall bit, or nothing when the file
// cannot be mapped.
std::optional<std::size_t> ReadFlagBytes(const std::string& path);

}  // namespace kestrune
