#include "cli/server_options.h"

#include <filesystem>
#include <string>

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
    return given != arguments.Options.end() ? given->second : ReadSetting(key);
}

}  // namespace

bool ReadServerData(std::string_view command, const CommandArguments& arguments, ServerData& server,
                    std::ostream& err) {
    const std::string mapInfo = PathOf(arguments, "mapinfo", kMapInfoFileKey);
    const std::string maps = PathOf(arguments, "maps", kMapDirKey);
    if (!maps.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(PathFromText(maps), error)) {
            return SayCannotRead(err, command, "the MAP folder", maps, "");
        }
    }
    if (!mapInfo.empty()) {
        const auto items = ReadMapListFile(mapInfo);
        if (!items.Ok()) {
            return SayCannotRead(err, command, "the MapInfo file", mapInfo,
                                 ReadFailureText(items.Failure));
        }
        server.SetMaps(items.Value, maps);
    }
    return ReadMonsterNames(command, arguments, server, err);
}

bool ReadMonsterNames(std::string_view command, const CommandArguments& arguments,
                      ServerData& server, std::ostream& err) {
    const std::string monsters = PathOf(arguments, "monsters", kDbFileKey);
    if (monsters.empty()) {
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

}  // namespace kestrune::cli
