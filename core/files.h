// Files: names, whole-file reading, safe whole-file replacing, text lines.
// File names inside the program are UTF-8 text like every other text.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// The platform's own separator between a folder and a name ("/" or "\").
inline constexpr char kPathSeparator =
    static_cast<char>(std::filesystem::path::preferred_separator);

// A file name in the program's text form, as the platform's file APIs take it.
std::filesystem::path PathFromText(std::string_view path);

// folder + separator + name.
std::string JoinPath(std::string_view folder, std::string_view name);

// True when a regular file exists at `path`.
bool FileExists(std::string_view path);

// All bytes of the file, or nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(std::string_view path);

// Lines of a text: CR LF, LF and a lone CR each end a line; a last line without
// a line break counts, nothing after the last line break does.
std::vector<std::string> SplitLines(std::string_view text);

// The lines of a GBK text file, decoded, or nothing when it cannot be opened or read.
std::optional<std::vector<std::string>> ReadTextLines(std::string_view path);

struct WriteOutcome {
    bool ok = true;
    std::string reason;  // why the write failed, for the user
};

// Creates or replaces the file with exactly these bytes. The bytes go to a
// temporary file beside the target, which then takes the target's name, so a
// failed write leaves any existing file as it was.
WriteOutcome WriteWholeFile(std::string_view path, std::string_view bytes);

}  // namespace kestrune
