// Reading files whole: their bytes, or their lines as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// True when a regular file exists at `path`.
bool FileExists(std::string_view path);

// All bytes of the file, or nothing when it cannot be opened or read (a folder
// cannot). Files are opened for reading only, so read-only files are read too.
std::optional<std::string> ReadWholeFile(std::string_view path);

// The lines of a text file, decoded as DecodeTextFile does, or nothing when it
// cannot be opened or read. An empty file has no lines.
std::optional<std::vector<std::string>> ReadTextLines(std::string_view path);

}  // namespace kestrune
