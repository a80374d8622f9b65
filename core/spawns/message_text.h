// Parts of the problems' English messages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune {

// The text in double quotes: "\"D021\"".
std::string Quoted(std::string_view text);

// A cell: "(12, 3)".
std::string CellText(std::int64_t x, std::int64_t y);

}  // namespace kestrune
