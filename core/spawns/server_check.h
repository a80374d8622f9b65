// Every check of a server's files at once: its spawn list with the files it includes
// as the spawn checker checks them, and the checks across files (world_checker.h).
#pragma once

#include <string>
#include <vector>

#include "server/server_data.h"
#include "server/server_folders.h"
#include "server/world_items.h"
#include "spawns/world_checker.h"

namespace kestrune {

struct ServerCheck {
    std::vector<FileProblem> Problems;  // by file in the order read, then by line
    std::vector<std::string> FilesRead;
    std::vector<FileFailure> Failures;  // files that are there but cannot be read
    bool MapInfoFound = false;
    bool SpawnListFound = false;
};

// Reads the server's files where `paths` finds them, gives `server` the maps of its
// MapInfo file and Map folder (its monsters, if any, stay as they are), and checks
// them all. Each map file is read once, for every check.
ServerCheck CheckServer(const ServerPaths& paths, ServerData& server);

}  // namespace kestrune
