// Checks across the server's files: the gates, map definitions and flags, NPCs and
// guards of the Envir folder against MapInfo and the map files, include lines that
// find no file, and spawns placed in safe zones or on gates.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/server_data.h"
#include "server/server_world.h"
#include "server/world_places.h"
#include "spawns/checker.h"

namespace kestrune {

// A problem of a line of one of the server's files.
struct FileProblem {
    std::string File;
    std::size_t Line = 0;  // from 1
    ProblemCode Code = ProblemCode::TooFewFields;
    std::string Message;  // in English
};

// The spawn checker's problem of a line of `file`.
FileProblem InFile(std::string_view file, Problem problem);

// The problems of the world's items, in the order of the world's lists: maps
// defined twice and flags that the servers ignore, gates, merchants, NPCs and
// guards, and MapInfo's include lines that find no file. Maps and their walls are
// checked only as far as `server` knows them; the walls it reads stay in it.
std::vector<FileProblem> CheckWorld(const ServerWorld& world, ServerData& server);

// The problems of a spawn list's lines against the world's places: centres in a safe
// zone or on a SAFE map, and spawns of range 0 on a gate's source cell.
std::vector<FileProblem> CheckSpawnsInWorld(std::string_view file,
                                            std::span<const std::string> lines,
                                            const WorldPlaces& places);

// An include-missing problem for each include line that found no file.
std::vector<FileProblem> MissingIncludes(std::span<const IncludeLine> includes);

}  // namespace kestrune
