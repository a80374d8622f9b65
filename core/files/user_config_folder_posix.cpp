// The user's configuration folder on desktops other than Windows and macOS.
#include <cstdlib>
#include <string_view>

#include "files/paths.h"
#include "files/user_config_folder.h"

namespace kestrune {

namespace {

constexpr std::string_view kProgramName = "Kestrune";

// The variable's value, or "" when it is unset.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string SystemUserConfigFolder() {
    // The XDG base directories, as desktops other than Windows and macOS keep them.
    const std::string_view configHome = Environment("XDG_CONFIG_HOME");
    if (configHome.starts_with('/')) {
        return JoinPath(configHome, kProgramName);
    }
    const std::string_view home = Environment("HOME");
    if (home.empty()) {
        return "";
    }
    return JoinPath(JoinPath(home, ".config"), kProgramName);
}

}  // namespace kestrune
