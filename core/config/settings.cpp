#include "config/settings.h"

#include <filesystem>

#include "config/ini.h"
#include "files/paths.h"
#include "files/program_folder.h"
#include "files/user_config_folder.h"
#include "files/write_access.h"

namespace kestrune {

namespace {

constexpr std::string_view kSettingsFileName = "刷怪工具.ini";
constexpr std::string_view kSection = "Server";

}  // namespace

std::string SettingsFilePath() {
    std::string besideProgram = JoinPath(ProgramFolder(), kSettingsFileName);
    const std::string userFolder = UserConfigFolder();
    // An installed program's folder belongs to the install: nothing is written
    // there, even by a user (root) who may.
    if (userFolder.empty() || (!RunsFromInstallFolder() && MayWriteFile(besideProgram))) {
        return besideProgram;
    }
    return JoinPath(userFolder, kSettingsFileName);
}

std::string ReadSetting(std::string_view key) {
    return ReadIniItem(SettingsFilePath(), kSection, key);
}

bool WriteSetting(std::string_view key, std::string_view value) {
    const std::string path = SettingsFilePath();
    std::error_code ignored;  // a folder that cannot be made fails the write below
    std::filesystem::create_directories(PathFromText(path).parent_path(), ignored);
    return WriteIniItem(path, kSection, key, value);
}

}  // namespace kestrune
