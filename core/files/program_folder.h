// The folder of the running program, where the settings file lives.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/scoped_folder_override.h"

namespace kestrune {

// The program's folder, without a trailing separator.
std::string ProgramFolder();

// The file that the Windows installer puts beside the program.
inline constexpr std::string_view kInstallMark = "kestrune.installed";

// The folder that installing puts the program in: the install prefix's bin, fixed
// when the program is built; where none is fixed (Windows), the program's folder
// when kInstallMark lies in it; otherwise nothing.
std::optional<std::string> InstalledProgramFolder();

// True when ProgramFolder is InstalledProgramFolder: the program was installed, and
// its folder belongs to the install, not to the user.
bool RunsFromInstallFolder();

// Points ProgramFolder elsewhere while the object lives; for tests.
using ScopedProgramFolder = ScopedFolderOverride<class ProgramFolderTag>;

}  // namespace kestrune
