// Control characters in UTF-8 text: C0 (U+0000 to U+001F, TAB included), DEL and C1
// (U+0080 to U+009F). The servers' list files hold none but TAB.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kestrune {

struct ControlCharacter {
    std::size_t Offset = 0;  // in bytes
    char32_t Code = 0;
};

// The first control character at or after byte `from`, or nothing.
std::optional<ControlCharacter> FindControlCharacter(std::string_view text, std::size_t from = 0);

}  // namespace kestrune
