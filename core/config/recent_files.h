// The spawn files opened or saved last, newest first, kept in the settings file as
// "RecentFile1" to "RecentFile10".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kestrune {

inline constexpr std::size_t kRecentFilesKept = 10;

// The kept paths, newest first, without gaps.
std::vector<std::string> ReadRecentFiles();

// Puts the path first, taking it out of where it stood, and forgets the oldest
// beyond ten; false when the settings file cannot be written.
bool RememberRecentFile(const std::string& path);

}  // namespace kestrune
