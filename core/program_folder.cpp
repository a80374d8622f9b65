#include "program_folder.h"

#include <filesystem>
#include <optional>
#include <utility>

#include "files.h"

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// The folder that tests put in place of the program's own.
std::optional<std::string>& FolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}

// The running executable's file. Linux names it in /proc; a port to another
// platform asks its own API here.
fs::path ExecutablePath() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable;
}

}  // namespace

std::string ProgramFolder() {
    if (FolderOverride()) {
        return *FolderOverride();
    }
    const fs::path executable = ExecutablePath();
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
