/*
 * Reads and writes single keys in the "Server" section of a fixed-name INI file in the program's
 * folder.
 */
#include "settings.h"

#include "files.h"
#include "ini.h"
#include "program_folder.h"

namespace kestrune {

namespace {

constexpr std::string_view kSettingsFileName = "刷怪工具.ini";
constexpr std::string_view kSection = "Server";

}  // namespace

std::string SettingsFilePath() {
    // The path is rebuilt on each call, so every read and write goes beside the running program.
    return JoinPath(ProgramFolder(), kSettingsFileName);
}

std::string ReadSetting(std::string_view key) {
    return ReadIniItem(SettingsFilePath(), kSection, key);
}

void WriteSetting(std::string_view key, std::string_view value) {
    WriteIniItem(SettingsFilePath(), kSection, key, value);
}

}  // namespace kestrune
