#include "file_replace.h"

#include <windows.h>

namespace kestrune::platform {

namespace {

std::error_code LastError() {
    return {static_cast<int>(GetLastError()), std::system_category()};
}

}  // namespace

std::error_code ReplaceAtomically(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
    const DWORD attributes = GetFileAttributesW(to.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        // Checked first: Wine's ReplaceFileW would move the folder aside and take its name.
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        // Keeps the replaced file's attributes, security and creation time.
        if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                         nullptr, nullptr)) {
            return {};
        }
        if (GetLastError() != ERROR_FILE_NOT_FOUND) {
            return LastError();
        }
        // The old file went away meanwhile: nothing left to keep.
    }
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return {};
    }
    return LastError();
}

}  // namespace kestrune::platform
