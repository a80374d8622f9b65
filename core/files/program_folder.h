// The folder of the running program, where the settings file lives.
#pragma once

#include <string>

#include "files/scoped_folder_override.h"

namespace kestrune {

// The program's folder, without a trailing separator.
std::string ProgramFolder();

// Points ProgramFolder elsewhere while the object lives; for tests.
using ScopedProgramFolder = ScopedFolderOverride<class ProgramFolderTag>;

}  // namespace kestrune
