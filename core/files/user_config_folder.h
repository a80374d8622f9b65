// The user's own folder for the program's configuration, where the settings
// live when the program's folder cannot be written.
#pragma once

#include <optional>
#include <string>

namespace kestrune {

// The folder that ScopedUserConfigFolder sets, else the system's: on Windows
// %APPDATA%\Kestrune; elsewhere $XDG_CONFIG_HOME/Kestrune, or
// $HOME/.config/Kestrune when that variable is unset or not an absolute path;
// "" when no variable helps.
std::string UserConfigFolder();

// The system's folder, as UserConfigFolder gives it without a ScopedUserConfigFolder.
std::string SystemUserConfigFolder();

// Points UserConfigFolder elsewhere while the object lives: the window passes
// the toolkit's configuration folder, tests a temporary one. Nests: the folder
// in force before comes back when the object goes.
class ScopedUserConfigFolder {
public:
    explicit ScopedUserConfigFolder(std::string folder);
    ~ScopedUserConfigFolder();
    ScopedUserConfigFolder(const ScopedUserConfigFolder&) = delete;
    ScopedUserConfigFolder& operator=(const ScopedUserConfigFolder&) = delete;

private:
    std::optional<std::string> Previous_;
};

}  // namespace kestrune
