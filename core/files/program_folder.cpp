#include "files/program_folder.h"

#include <filesystem>

#include "files/paths.h"
#include "platform/executable_path.h"

namespace kestrune {

namespace fs = std::filesystem;

std::string ProgramFolder() {
    if (const auto& folder = ScopedProgramFolder::Folder()) {
        return *folder;
    }
    const fs::path executable = platform::ExecutablePath();
    if (executable.empty()) {
        // Without a known executable, the folder the program was started in.
        std::error_code error;
        return TextFromPath(fs::current_path(error));
    }
    return TextFromPath(executable.parent_path());
}

}  // namespace kestrune
