/*
 * Formats small pieces of problem messages: a text wrapped in double quotes, and a cell as its two
 * coordinates in parentheses.
 */
#include "spawns/message_text.h"

namespace kestrune {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += text;
    quoted += '"';
    return quoted;
}

std::string CellText(std::int64_t x, std::int64_t y) {
    std::string cell = "(";
    cell += std::to_string(x);
    cell += ", ";
    cell += std::to_string(y);
    cell += ')';
    return cell;
}

}  // namespace kestrune
