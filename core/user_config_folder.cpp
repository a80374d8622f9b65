#include "user_config_folder.h"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "files.h"

namespace kestrune {

namespace {

constexpr std::string_view kProgramName = "Kestrune";

// The folder that the window or a test put in place of the default.
std::optional<std::string>& FolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}

// The variable's value, or "" when it is unset.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::string UserConfigFolder() {
    if (FolderOverride()) {
        return *FolderOverride();
    }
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

ScopedUserConfigFolder::ScopedUserConfigFolder(std::string folder)
    : Previous_(std::exchange(FolderOverride(), std::move(folder))) {}

ScopedUserConfigFolder::~ScopedUserConfigFolder() {
    FolderOverride() = std::move(Previous_);
}

}  // namespace kestrune
