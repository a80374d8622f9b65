// Where a server keeps the files beside its spawn list: the Envir folder, with
// MapInfo.txt, MonGen.txt and the others, the Map folder and the setup file beside
// it, all found by the servers' names in any letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

// The paths of the server's files; a file or folder that is not there has the path
// it is looked for at, in the servers' letter case.
struct ServerPaths {
    std::string Envir;            // the folder of the MapInfo file
    std::string MapInfo;          // Envir/MapInfo.txt, or the MapInfo file chosen
    std::string MonGen;           // Envir/MonGen.txt
    std::string StartPoint;       // Envir/StartPoint.txt
    std::string Merchant;         // Envir/Merchant.txt
    std::string Npcs;             // Envir/Npcs.txt
    std::string GuardList;        // Envir/GuardList.txt
    std::string Setup;            // "!setup.txt" beside Envir, in the Mir200 folder
    std::string MapInfoIncludes;  // Envir/MapInfo, for MapInfo's include lines
    std::string MonGenIncludes;   // Envir/MonGen, for the spawn list's include lines
    std::string Maps;             // the Map folder beside Envir; "" when there is none
};

// The paths around a MapInfo file, as the window knows the server by it.
ServerPaths PathsOfMapInfoFile(std::string_view mapInfoFile);

// The paths of the server in `folder`: the folder that holds Envir (and Map), or
// Envir itself (a folder holding MapInfo.txt). Nothing when it is neither.
std::optional<ServerPaths> FindServerPaths(std::string_view folder);

}  // namespace kestrune
