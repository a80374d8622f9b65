// File names: the program keeps them as UTF-8 text like every other text, and
// turns them into the platform's own form at the file APIs.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrune {

// The platform's own separator between a folder and a name ("/" or "\").
inline constexpr char kPathSeparator =
    static_cast<char>(std::filesystem::path::preferred_separator);

// A file name in the program's text form, as the platform's file APIs take it.
std::filesystem::path PathFromText(std::string_view path);

// A platform file name in the program's text form.
std::string TextFromPath(const std::filesystem::path& path);

// folder + separator + name.
std::string JoinPath(std::string_view folder, std::string_view name);

// The last part of a path ("MonGen.txt"), and all before it ("/server/Envir").
std::string FileNameOf(std::string_view path);
std::string FolderOf(std::string_view path);

}  // namespace kestrune
