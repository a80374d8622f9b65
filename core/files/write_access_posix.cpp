// Write access on a POSIX file system.
#include <unistd.h>

#include <filesystem>

#include "files/paths.h"
#include "files/write_access.h"

namespace kestrune {

namespace fs = std::filesystem;

bool MayWriteFile(std::string_view path) {
    const fs::path file = PathFromText(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // A write makes a new file in the folder (which needs the right to search it
    // too) and gives it the file's name.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return false;
    }
    std::error_code error;
    return !fs::exists(file, error) || access(file.c_str(), W_OK) == 0;
}

}  // namespace kestrune
