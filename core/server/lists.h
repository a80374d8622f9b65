// The two server list files: the MapInfo file and the monster export (GBK, read only).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"

namespace kestrune {

// The map item a MapInfo line holds, if any.
std::optional<std::string> MapListItemFromLine(std::string_view line);

// The monster name of an export line; none for an empty line, nor for a name that
// holds a control character (TAB and NUL among them) or only spaces: such a name
// cannot be placed, and in a spawn line it would break the line's fields.
std::optional<std::string> MonsterNameFromLine(std::string_view line);

// The items in file order, or why the file gives none.
ReadResult<std::vector<std::string>> ReadMapListFile(std::string_view path);
ReadResult<std::vector<std::string>> ReadMonsterFile(std::string_view path);

// The same without the reason: nothing when the file cannot be read.
std::optional<std::vector<std::string>> ReadMapListItems(std::string_view path);
std::optional<std::vector<std::string>> ReadMonsterNames(std::string_view path);

}  // namespace kestrune
