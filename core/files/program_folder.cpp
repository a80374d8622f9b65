#include "files/program_folder.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "files/paths.h"
#include "platform/executable_path.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// The folder that tests put in place of the program's own.
std::optional<std::string>& FolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}

}  // namespace

std::string ProgramFolder() {
    if (FolderOverride()) {
        return *FolderOverride();
    }
    const fs::path executable = platform::ExecutablePath();
    if (executable.empty()) {
        // Without a known executable, the folder the program was started in.
        std::error_code error;
        return TextFromPath(fs::current_path(error));
    }
    return TextFromPath(executable.parent_path());
}

ScopedProgramFolder::ScopedProgramFolder(std::string folder)
    : Previous_(std::exchange(FolderOverride(), std::move(folder))) {}

ScopedProgramFolder::~ScopedProgramFolder() {
    FolderOverride() = std::move(Previous_);
}

}  // namespace kestrune
