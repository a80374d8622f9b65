// Opening files by their path, through the platform's own calls: file names hold
// any character, as UTF-16 at the Windows boundary.
#pragma once

#include <cstdio>
#include <filesystem>

namespace kestrune::platform {

// Opens the file for reading bytes, shared with other readers and writers; null
// when it cannot be opened.
std::FILE* OpenForReading(const std::filesystem::path& path);

}  // namespace kestrune::platform
