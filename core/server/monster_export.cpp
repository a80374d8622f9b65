/*
 * Looks for Monster.txt, in any letter case, in four folders in turn, from the chosen one to the
 * folder above the server's, and gives the first one found.
 */
#include "server/monster_export.h"

#include "files/any_case_names.h"
#include "files/paths.h"

namespace kestrune {

std::optional<std::string> FindMonsterExport(std::string_view chosenFolder,
                                             const ServerPaths& server) {
    const std::string serverFolder = FolderOf(server.Envir);
    for (const std::string& folder :
         {std::string(chosenFolder), server.Envir, serverFolder, FolderOf(serverFolder)}) {
        if (folder.empty()) {
            continue;  // a folder's folder at the top of the file system
        }
        if (std::optional<std::string> found = FindFileInAnyCase(JoinPath(folder, "Monster.txt"))) {
            return found;
        }
    }
    return std::nullopt;
}

}  // namespace kestrune
