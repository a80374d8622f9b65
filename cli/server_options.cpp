/*
 * Works out the server's file paths, from options or else from stored settings, and loads what
 * they name into a ServerData. ReadServerData checks the MAP folder, reads the MapInfo list into
 * the server's maps and then hands on to ReadMonsterNames, which loads the monster export. Each
 * failure stops the chain with one message and false. ServerFolderPaths serves --server and
 * refuses operands and options that would name the same files a second time.
 */
#include "cli/server_options.h"

#include <filesystem>
#include <string>

#include "cli/command_line.h"
#include "cli/read_failure_text.h"
#include "core/config/settings.h"
#include "core/files/paths.h"
#include "core/server/lists.h"

namespace kestrune::cli {

namespace {

// The option's value, or the setting stored under `key` when the option is not given.
std::string PathOf(const CommandArguments& arguments, std::string_view option,
                   std::string_view key) {
    const auto given = arguments.Options.find(std::string(option));
    // A given option wins even when its value is empty; an empty path from either source makes the
    // callers below skip that input.
    return given != arguments.Options.end() ? given->second : ReadSetting(key);
}

}  // namespace

bool ReadServerData(std::string_view command, const CommandArguments& arguments, ServerData& server,
                    std::ostream& err) {
    const std::string mapInfo = PathOf(arguments, "mapinfo", kMapInfoFileKey);
    const std::string maps = PathOf(arguments, "maps", kMapDirKey);
    if (!maps.empty()) {
        std::error_code error;
        // The error_code overload keeps a failing filesystem query from throwing; a path that
        // cannot be queried simply counts as no folder.
        if (!std::filesystem::is_directory(PathFromText(maps), error)) {
            // The folder is checked before the MapInfo file is read, so a bad --maps is reported
            // even when the MapInfo file is readable.
            return SayCannotRead(err, command, "the MAP folder", maps, "");
        }
    }
    if (!mapInfo.empty()) {
        const auto items = ReadMapListFile(mapInfo);
        if (!items.Ok()) {
            return SayCannotRead(err, command, "the MapInfo file", mapInfo,
                                 ReadFailureText(items.Failure));
        }
        // Maps are set only when a MapInfo file is named; without one, the folder is checked but
        // goes unused.
        server.SetMaps(items.Value, maps);
    }
    return ReadMonsterNames(command, arguments, server, err);
}

bool ReadMonsterNames(std::string_view command, const CommandArguments& arguments,
                      ServerData& server, std::ostream& err) {
    const std::string monsters = PathOf(arguments, "monsters", kDbFileKey);
    if (monsters.empty()) {
        // Naming no monster export is not an error: the server is left as it was.
        return true;
    }
    const auto names = ReadMonsterFile(monsters);
    if (!names.Ok()) {
        return SayCannotRead(err, command, "the monster export", monsters,
                             ReadFailureText(names.Failure));
    }
    server.SetMonsters(names.Value);
    return true;
}

std::optional<ServerPaths> ServerFolderPaths(std::string_view command,
                                             const CommandArguments& arguments, std::ostream& err) {
    if (!arguments.Operands.empty()) {
        // The kExitBadInput that ArgumentsWrong gives is not passed on; the empty result is all
        // the caller receives.
        ArgumentsWrong(command, "no spawn file is given with --server", err);
        return std::nullopt;
    }
    if (arguments.Options.contains("mapinfo") || arguments.Options.contains("maps")) {
        ArgumentsWrong(command, "--mapinfo and --maps are not given with --server", err);
        return std::nullopt;
    }
    // at() throws std::out_of_range when --server is absent, so this function expects --server to
    // have been given.
    const std::string& folder = arguments.Options.at("server");
    std::optional<ServerPaths> paths = FindServerPaths(folder);
    if (!paths) {
        err << "kestrune-cli " << command << ": '" << folder
            << "' holds neither an Envir folder nor a MapInfo.txt file\n";
    }
    return paths;
}

}  // namespace kestrune::cli
