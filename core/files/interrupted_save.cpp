/*
 * Resolves a path through DiskFileWriteSteps to the file a write would change, then reports the
 * save copy beside it.
 */
#include "files/interrupted_save.h"

#include "files/paths.h"
#include "files/save_file_names.h"
#include "files/write_steps.h"

namespace kestrune {

namespace fs = std::filesystem;

std::optional<std::string> InterruptedSaveCopy(std::string_view path) {
    DiskFileWriteSteps steps;
    WriteTarget target;
    // A path that fails to resolve, or names no existing file, gives nothing.
    if (steps.FindTarget(PathFromText(path), target) || !target.Exists) {
        return std::nullopt;
    }
    const fs::path copy = SaveCopyPath(target.Path);
    std::error_code error;
    if (!fs::is_regular_file(copy, error)) {
        return std::nullopt;
    }
    return TextFromPath(copy);
}

}  // namespace kestrune
