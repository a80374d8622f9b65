/*
 * Works out where a server's files lie, starting from either a MapInfo file or a folder the user
 * picks. FindServerPaths accepts the Envir folder itself or a folder that holds an Envir
 * subfolder. Both it and PathsOfMapInfoFile end in PathsOfEnvir, which names the files inside
 * Envir, and the setup file and Map folder in the folder above it. Each name is matched in any
 * letter case, and a file that is absent keeps the path it was looked for at.
 */
#include "server/server_folders.h"

#include "files/any_case_names.h"
#include "files/paths.h"

namespace kestrune {

namespace {

std::string FileIn(std::string_view folder, std::string_view name) {
    const std::string path = JoinPath(folder, name);
    // A match in any letter case wins; with none, the joined path is returned, so an absent file
    // still has a path to show.
    return FindFileInAnyCase(path).value_or(path);
}

std::string FolderIn(std::string_view folder, std::string_view name) {
    const std::string path = JoinPath(folder, name);
    return FindFolderInAnyCase(path).value_or(path);
}

// The folder that holds `path`; "." for a name without a folder.
std::string HoldingFolder(std::string_view path) {
    std::string folder = FolderOf(path);
    return folder.empty() ? std::string(".") : folder;
}

// The paths of an Envir folder whose MapInfo file is `mapInfo`.
ServerPaths PathsOfEnvir(std::string envir, std::string mapInfo) {
    // The setup file and the Map folder sit in the folder above Envir; for a bare "Envir" that is
    // ".".
    const std::string server = HoldingFolder(envir);
    ServerPaths paths;
    paths.MapInfo = std::move(mapInfo);
    paths.MonGen = FileIn(envir, "MonGen.txt");
    paths.StartPoint = FileIn(envir, "StartPoint.txt");
    paths.Merchant = FileIn(envir, "Merchant.txt");
    paths.Npcs = FileIn(envir, "Npcs.txt");
    paths.GuardList = FileIn(envir, "GuardList.txt");
    paths.Setup = FileIn(server, "!setup.txt");
    paths.MapInfoIncludes = FolderIn(envir, "MapInfo");
    paths.MonGenIncludes = FolderIn(envir, "MonGen");
    // Unlike the files above, an absent Map folder gives "" rather than the path looked for.
    paths.Maps = FindFolderInAnyCase(JoinPath(server, "Map")).value_or("");
    paths.Envir = std::move(envir);
    return paths;
}

}  // namespace

ServerPaths PathsOfMapInfoFile(std::string_view mapInfoFile) {
    return PathsOfEnvir(HoldingFolder(mapInfoFile), std::string(mapInfoFile));
}

std::optional<ServerPaths> FindServerPaths(std::string_view folder) {
    // "Envir/" names the folder that "Envir" does.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == kPathSeparator)) {
        // The loop stops at one character, so a root "/" is kept.
        folder.remove_suffix(1);
    }
    std::string envir(folder);
    std::optional<std::string> mapInfo = FindFileInAnyCase(JoinPath(envir, "MapInfo.txt"));
    // Not an Envir folder itself, so look for an "Envir" subfolder, as in "Mir200" giving
    // "Mir200/Envir".
    if (!mapInfo) {
        const std::optional<std::string> inside = FindFolderInAnyCase(JoinPath(folder, "Envir"));
        if (!inside) {
            return std::nullopt;
        }
        envir = *inside;
        mapInfo = FindFileInAnyCase(JoinPath(envir, "MapInfo.txt"));
    }
    // An Envir folder without MapInfo.txt still yields paths, with MapInfo at the path it was
    // looked for.
    return PathsOfEnvir(envir, mapInfo.value_or(JoinPath(envir, "MapInfo.txt")));
}

}  // namespace kestrune
