// The steps of a whole-file write that are the same on every system.
#include "files/write_steps.h"

namespace kestrune {

namespace fs = std::filesystem;

// Gives bare names, not full paths; a folder that cannot be listed, or fails partway, gives the
// names read so far, possibly none.
std::vector<fs::path> DiskFileWriteSteps::FolderNames(const fs::path& folder) {
    std::vector<fs::path> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    return names;
}

// Time since the last write, cut to whole seconds; nothing when that time cannot be read.
std::optional<std::chrono::seconds> DiskFileWriteSteps::Age(const fs::path& path) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(fs::file_time_type::clock::now() -
                                                            written);
}

platform::ProcessLife DiskFileWriteSteps::LifeOfProcess(std::uint32_t id) {
    return platform::LifeOfProcess(id);
}

// Errors are dropped, so a path that is already missing is not a failure.
void DiskFileWriteSteps::Remove(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace kestrune
