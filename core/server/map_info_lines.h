// The MapInfo file's lines as the servers read them: map headers with their flags,
// gates, and include lines.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "server/world_items.h"

namespace kestrune {

// What one MapInfo file holds, in line order.
struct MapInfoFile {
    std::vector<MapDefinition> Maps;
    std::vector<Gate> Gates;
    std::vector<IncludeLine> Includes;  // with Name and Source; not yet looked for
};

// The file that an include line names: a line that starts with "loadmapinfo" or
// "ConnectMapInfo" (engines differ), in any letter case, in column 1; the name is
// what follows the first blank, "" when nothing does. Nothing for any other line.
std::optional<std::string> MapInfoIncludeName(std::string_view line);

// The map that a header line "[NAME DESC SERVERIDX] FLAG..." defines (its trimmed
// text starts with "["): fields inside the brackets and flags after them are
// separated by spaces, TABs and commas. Nothing for other lines and for a header
// without a name. Source is left empty.
std::optional<MapDefinition> MapDefinitionFromLine(std::string_view line);

// The gate of a line "SRCMAP X Y -> DSTMAP X Y": any line that is not skipped (see
// IsSkippedLine), no header and no include line. Fields are separated by spaces,
// TABs and commas, and "-" and ">" end the destination map's field, so that both
// "X,Y" and "X Y" and an arrow with or without blanks read alike. Source is left
// empty.
std::optional<Gate> GateFromLine(std::string_view line);

// The file's items, each with the path and its line; or why it cannot be read.
ReadResult<MapInfoFile> ReadMapInfoFile(std::string_view path);

}  // namespace kestrune
