/*
 * Cuts the text into lines by searching repeatedly for the next CR or LF.
 */
#include "text/lines.h"

namespace kestrune {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        // A CR counts as CR LF only when an LF follows it, so "a\r\nb" gives two lines and not
        // three.
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

}  // namespace kestrune
