/*
 * Recent paths live in ten numbered setting keys. Reading skips empty keys, so the list has no
 * gaps, and remembering a path rewrites all ten keys.
 */
#include "config/recent_files.h"

#include <algorithm>

#include "config/settings.h"

namespace kestrune {

namespace {

// Index 0 gives "RecentFile1" and index 9 gives "RecentFile10".
std::string RecentFileKey(std::size_t index) {
    return "RecentFile" + std::to_string(index + 1);
}

}  // namespace

std::vector<std::string> ReadRecentFiles() {
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < kRecentFilesKept; ++i) {
        std::string path = ReadSetting(RecentFileKey(i));
        if (!path.empty()) {
            paths.push_back(std::move(path));
        }
    }
    return paths;
}

bool RememberRecentFile(const std::string& path) {
    std::vector<std::string> paths = ReadRecentFiles();
    // This removes every equal earlier entry, by exact string comparison, so the path appears only
    // once.
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    paths.resize(std::min(paths.size(), kRecentFilesKept));
    bool stored = true;
    for (std::size_t i = 0; i < kRecentFilesKept; ++i) {
        // Keys beyond the list are cleared with "". Putting `stored` last keeps every WriteSetting
        // call running after an earlier failure.
        stored = WriteSetting(RecentFileKey(i), i < paths.size() ? paths[i] : "") && stored;
    }
    return stored;
}

}  // namespace kestrune
