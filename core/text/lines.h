// A text cut into its lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// Lines of a text: CR LF, LF and a lone CR each end a line; a last line without
// a line break counts, nothing after the last line break does.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace kestrune
