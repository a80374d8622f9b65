// The user's own folder for the program's configuration, where the settings
// live when the program's folder cannot be written.
#pragma once

#include <string>

#include "files/scoped_folder_override.h"

namespace kestrune {

// The folder that ScopedUserConfigFolder sets, else the system's: on Windows
// %APPDATA%\Kestrune; elsewhere $XDG_CONFIG_HOME/Kestrune, or
// $HOME/.config/Kestrune when that variable is unset or not an absolute path;
// "" when no variable helps.
std::string UserConfigFolder();

// The system's folder, as UserConfigFolder gives it without a ScopedUserConfigFolder.
std::string SystemUserConfigFolder();

// Points UserConfigFolder elsewhere while the object lives: the window passes
// the toolkit's configuration folder, tests a temporary one.
using ScopedUserConfigFolder = ScopedFolderOverride<class UserConfigFolderTag>;

}  // namespace kestrune
