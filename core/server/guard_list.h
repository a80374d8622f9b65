// GuardList.txt: "NAME MAP [X,Y] : DIRECTION", fields separated by spaces and TABs,
// a name may be quoted; ";" first for a comment. The engines read the position two
// ways (see Guard): both are kept.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "server/world_items.h"

namespace kestrune {

// The guard of a trimmed line, its Source left empty; nothing for a line without
// name and map. "[X,Y]" (or "[X Y]", and "[X,Y|X,Y...]" for a guard that walks, of
// which the first point counts) is read with its brackets stripped; a position
// without brackets is read "X,Y" or "X Y", and the direction after ":".
std::optional<Guard> GuardFromLine(std::string_view trimmed);

// The guards, each with the path and its line; or why the file cannot be read.
ReadResult<std::vector<Guard>> ReadGuardFile(std::string_view path);

}  // namespace kestrune
