// The folder of the running program, where the settings file lives.
#pragma once

#include <optional>
#include <string>

#include "files/scoped_folder_override.h"

namespace kestrune {

// The program's folder, without a trailing separator.
std::string ProgramFolder();

// The folder that installing puts the program in (the install prefix's bin, fixed
// when the program is built), or nothing where no install is made (Windows).
std::optional<std::string> InstalledProgramFolder();

// True when ProgramFolder is InstalledProgramFolder: the program was installed, and
// its folder belongs to the install, not to the user.
bool RunsFromInstallFolder();

// Points ProgramFolder elsewhere while the object lives; for tests.
using ScopedProgramFolder = ScopedFolderOverride<class ProgramFolderTag>;

}  // namespace kestrune
