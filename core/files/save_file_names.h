// The names of the files a whole-file write makes beside the file it saves.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace kestrune {

// The visible copy of a hard-linked file's new content, "NAME.kestrune-bak",
// present while the file is written in place and left when that fails.
std::filesystem::path SaveCopyPath(const std::filesystem::path& file);

// A hidden temporary file of a save of `file` by the process `process`:
// ".NAME.kestrune-<process>-<suffix>.tmp".
std::filesystem::path TemporarySavePath(const std::filesystem::path& file, std::uint32_t process,
                                        std::string_view suffix);

// What the name of a file beside `file` tells of the save that made it.
struct TemporarySave {
    // The process that made it; none for the names of earlier versions,
    // ".NAME.<16 hex digits>.tmp", which carry no process.
    std::optional<std::uint32_t> Process;
};

// Whether `name` is the name of a temporary file of a save of `file`, and by whom.
std::optional<TemporarySave> ParseTemporarySaveName(const std::filesystem::path& file,
                                                    const std::filesystem::path& name);

}  // namespace kestrune
