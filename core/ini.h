// INI files read and written one key at a time, by the usual Windows profile
// rules: section and key names match regardless of letter case and blanks
// around names and values are dropped. A write changes only its key's line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// The value of section/key in the given INI text, or "" when absent.
std::string IniValue(std::string_view iniText, std::string_view section, std::string_view key);

// The INI text with section/key set to value; every other line stays as it was.
// Missing sections and keys are added. Nothing for a value with a line break.
std::optional<std::string> WithIniValue(std::string_view iniText, std::string_view section,
                                        std::string_view key, std::string_view value);

// The same on a GBK file; an absent file reads as empty and is created by a write.
std::string ReadIniItem(std::string_view path, std::string_view section, std::string_view key);
bool WriteIniItem(std::string_view path, std::string_view section, std::string_view key,
                  std::string_view value);

}  // namespace kestrune
