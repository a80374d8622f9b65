// Why an input file gives no bytes, or a map file no map, in English for kestrune-cli's
// messages.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/files/file_reading.h"
#include "core/map/map_file.h"

namespace kestrune::cli {

// The reason alone, such as "Is a directory", "not a regular file (a FIFO)" or
// "larger than 256 MiB": the system's own words where it gave a reason.
std::string ReadFailureText(const ReadFailure& failure);

// Says on `err` that `command` cannot read the input at `path`: "kestrune-cli check:
// cannot read the MapInfo file '<path>': <reason>", `what` naming the input where it
// helps and the reason left out where there is none. Gives false.
bool SayCannotRead(std::ostream& err, std::string_view command, std::string_view what,
                   std::string_view path, std::string_view reason);

// Why the map file asked for at `path` gives no map: "cannot read '<path>': <reason>",
// "'<path>' is no map file" and so on.
std::string NoMapText(const OpenedMapFile& map, std::string_view path);

// The note on a map file read with another record kind than its header names.
std::string RecordKindNote(const OpenedMapFile& map);

}  // namespace kestrune::cli
