// INI files read and written one key at a time, by the usual Windows profile
// rules: section and key names match regardless of (ASCII) letter case, blanks
// (spaces and TABs) around names and values are dropped, and a value enclosed
// in a pair of double or single quotes reads without them. Of repeated
// sections and keys the first counts, for reading and for writing.
//
// The functions work on the file's GBK bytes and take and give names and
// values as UTF-8 text. A write changes only its key's line: every other byte
// stays as it was, line breaks and bytes that are not valid GBK included. A file
// that an editor saved as UTF-8 (with or without a byte-order mark) or UTF-16 is
// read as such, and a write stores all of it as GBK.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// The value of section/key in the INI file bytes, or "" when absent.
std::string IniValue(std::string_view iniBytes, std::string_view section, std::string_view key);

// The INI file bytes with section/key set to value. A missing key is added at
// the end of its section, a missing section at the end of the file. Nothing
// when the section, key or value holds a line break, as it would add lines.
std::optional<std::string> WithIniValue(std::string_view iniBytes, std::string_view section,
                                        std::string_view key, std::string_view value);

// The same on a file; an absent file reads as empty and is created by a write.
// A write fails, leaving the file as it was, when the file exists but cannot
// be read, when the value is refused, or when the file cannot be replaced.
std::string ReadIniItem(std::string_view path, std::string_view section, std::string_view key);
bool WriteIniItem(std::string_view path, std::string_view section, std::string_view key,
                  std::string_view value);

}  // namespace kestrune
