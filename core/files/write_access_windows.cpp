// Write access on a Windows file system, as the read-only attribute tells it.
#include <io.h>

#include <filesystem>

#include "files/paths.h"
#include "files/write_access.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

constexpr int kWriteAccess = 2;  // _waccess's mode for writing

}  // namespace

// _waccess checks the read-only attribute, not the access lists: a folder
// passes whenever it exists, and a protected folder fails only at the write.
bool MayWriteFile(std::string_view path) {
    const fs::path file = PathFromText(path);
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return false;
    }
    return !fs::exists(file, error) || _waccess(file.c_str(), kWriteAccess) == 0;
}

}  // namespace kestrune
