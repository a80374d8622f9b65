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

std::optional<std::string> InstalledProgramFolder() {
#ifdef KESTRUNE_INSTALLED_BINDIR
    return std::string(KESTRUNE_INSTALLED_BINDIR);
#else
    return std::nullopt;
#endif
}

bool RunsFromInstallFolder() {
    const std::optional<std::string> installed = InstalledProgramFolder();
    // Compared as paths, so that a trailing separator or "." changes nothing.
    return installed && PathFromText(ProgramFolder()).lexically_normal() / "" ==
                            PathFromText(*installed).lexically_normal() / "";
}

}  // namespace kestrune
