/*
 * Gives the folder a live ScopedUserConfigFolder sets, else the system's.
 */
#include "files/user_config_folder.h"

namespace kestrune {

std::string UserConfigFolder() {
    if (const auto& folder = ScopedUserConfigFolder::Folder()) {
        return *folder;
    }
    return SystemUserConfigFolder();
}

}  // namespace kestrune
