// The server's spawn list, MonGen.txt, with the files its "loadgen FILE" lines name
// (in the Envir/MonGen folder), as the server reads them all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/include_files.h"
#include "spawns/checker.h"

namespace kestrune {

struct SpawnListFile {
    std::string Path;
    SpawnFileText Text;
};

struct SpawnListFiles {
    std::vector<SpawnListFile> Files;  // the list first, then the files it includes
    IncludedFiles Reading;             // the include lines met, and the files not read
};

// The spawn list at `path` and, found in `includeFolder` in any letter case, the files
// its include lines name, each read once.
SpawnListFiles ReadSpawnListFiles(std::string_view path, std::string_view includeFolder);

}  // namespace kestrune
