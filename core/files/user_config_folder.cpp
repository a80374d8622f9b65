#include "files/user_config_folder.h"

#include <utility>

namespace kestrune {

namespace {

// The folder that the window or a test put in place of the default.
std::optional<std::string>& FolderOverride() {
    static std::optional<std::string> folder;
    return folder;
}

}  // namespace

std::string UserConfigFolder() {
    if (FolderOverride()) {
        return *FolderOverride();
    }
    return SystemUserConfigFolder();
}

ScopedUserConfigFolder::ScopedUserConfigFolder(std::string folder)
    : Previous_(std::exchange(FolderOverride(), std::move(folder))) {}

ScopedUserConfigFolder::~ScopedUserConfigFolder() {
    FolderOverride() = std::move(Previous_);
}

}  // namespace kestrune
