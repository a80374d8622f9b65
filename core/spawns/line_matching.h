// Which lines of an edited text are lines of the text before the edit, so that
// those lines can keep what the text alone does not hold (their bytes in a file).
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace kestrune {

// The mark of a line that is new or changed.
inline constexpr std::size_t kNoEarlierLine = std::numeric_limits<std::size_t>::max();

// For each line of `after`, the index of the equal line of `before` that it keeps,
// or kNoEarlierLine. Each line of `before` is kept at most once. Equal lines at
// the start and at the end pair up in place; each line in between takes the
// first line of `before` in between with the same text that no line took yet.
// Linear time in the number of lines (the text in between is hashed).
std::vector<std::size_t> MatchUnchangedLines(std::span<const std::string_view> before,
                                             std::span<const std::string_view> after);

}  // namespace kestrune
