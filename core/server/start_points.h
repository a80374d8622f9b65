// StartPoint.txt: "MAP X Y [NOSAY RANGE TYPE PKZONE PKFIRE]", fields separated by
// spaces and TABs; lines trimmed, ";" first for a comment.
#pragma once

#include <string_view>
#include <vector>

#include "files/file_reading.h"
#include "server/world_items.h"

namespace kestrune {

// The start points, each with the path and its line; or why the file cannot be read.
// A line without map, x and y is skipped, as the server skips it.
ReadResult<std::vector<StartPoint>> ReadStartPointFile(std::string_view path);

}  // namespace kestrune
