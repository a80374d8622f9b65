// The settings file: three server paths, and which of the server's layers the map
// shows, in section "Server".
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

inline constexpr std::string_view kMapInfoFileKey = "MapInfoFile";
inline constexpr std::string_view kDbFileKey = "DbFile";
inline constexpr std::string_view kMapDirKey = "MapDir";
// "0" hides the layer; anything else, or nothing, shows it.
inline constexpr std::string_view kShowGatesKey = "ShowGates";
inline constexpr std::string_view kShowNpcsKey = "ShowNpcs";
inline constexpr std::string_view kShowGuardsKey = "ShowGuards";
inline constexpr std::string_view kShowSafeZonesKey = "ShowSafeZones";
inline constexpr std::string_view kShowMinesKey = "ShowMines";
inline constexpr std::string_view kShowHeatKey = "ShowHeat";

// The settings file beside the program where that file can be written (it is
// there and may be written, or it is absent and the program's folder may be
// written in); otherwise the one in the user's configuration folder.
std::string SettingsFilePath();

// The stored value, or "" when the file, the section or the key is absent. The
// file may be GBK, or UTF-8 with or without a byte-order mark.
std::string ReadSetting(std::string_view key);

// Stores the value, writing the file as GBK and making the user's configuration
// folder when the file goes there; false when it cannot be stored.
bool WriteSetting(std::string_view key, std::string_view value);

}  // namespace kestrune
