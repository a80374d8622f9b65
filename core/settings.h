// The settings file beside the program: three server paths in section "Server".
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

inline constexpr std::string_view kMapInfoFileKey = "MapInfoFile";
inline constexpr std::string_view kDbFileKey = "DbFile";
inline constexpr std::string_view kMapDirKey = "MapDir";

std::string SettingsFilePath();

// The stored value, or "" when the file, the section or the key is absent.
std::string ReadSetting(std::string_view key);

// Stores the value; a failure goes unnoticed, as the settings are a convenience.
void WriteSetting(std::string_view key, std::string_view value);

}  // namespace kestrune
