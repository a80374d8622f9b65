/*
 * Converts between UTF-8 text and std::filesystem::path through char8_t strings, so the bytes are
 * read as UTF-8 whatever the locale; FileNameOf and FolderOf work through both conversions.
 */
#include "files/paths.h"

namespace kestrune {

namespace fs = std::filesystem;

fs::path PathFromText(std::string_view path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::string TextFromPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Adds a separator even when the folder is empty or already ends in one.
std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string joined(folder);
    joined += kPathSeparator;
    joined += name;
    return joined;
}

std::string FileNameOf(std::string_view path) {
    return TextFromPath(PathFromText(path).filename());
}

std::string FolderOf(std::string_view path) {
    return TextFromPath(PathFromText(path).parent_path());
}

}  // namespace kestrune
