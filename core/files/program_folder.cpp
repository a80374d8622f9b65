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
    // Where no install folder is fixed when the program is built (Windows), the
    // installer marks the folder it installs into; a copy unpacked from the zip
    // has no mark.
    std::string folder = ProgramFolder();
    std::error_code error;
    if (fs::is_regular_file(PathFromText(JoinPath(folder, kInstallMark)), error)) {
        return folder;
    }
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
