// The user's configuration folder on Windows: the roaming application data folder.
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "files/paths.h"
#include "files/user_config_folder.h"

namespace kestrune {

namespace {

constexpr std::string_view kProgramName = "Kestrune";

}  // namespace

std::string SystemUserConfigFolder() {
    // The wide-character form, so that a user name beyond the code page stays whole.
    const wchar_t* appData = _wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0') {
        return "";
    }
    return JoinPath(TextFromPath(std::filesystem::path(appData)), kProgramName);
}

}  // namespace kestrune
