// Where a server folder keeps the monster table's text export: "Monster.txt", in any
// letter case, in the folder chosen, in Envir, in the server's folder or beside it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/server_folders.h"

namespace kestrune {

// The export's path, nearest the chosen folder first; nothing when there is none.
std::optional<std::string> FindMonsterExport(std::string_view chosenFolder,
                                             const ServerPaths& server);

}  // namespace kestrune
