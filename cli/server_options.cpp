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
    const std::string monsters = PathOf(arguments, "monsters", kDbFileKey);
    const std::string maps = PathOf(arguments, "maps", kMapDirKey);
    const auto cannotRead = [&](std::string_view what, std::string_view path,
                                std::string_view reason) {
        err << "kestrune-cli " << command << ": cannot read " << what << " '" << path << "'";
        if (!reason.empty()) {
            err << ": " << reason;
        }
        err << '\n';
        return false;
    };
    if (!maps.empty()) {
        std::error_code error;
        if (!std::filesystem::is_directory(PathFromText(maps), error)) {
            return cannotRead("the MAP folder", maps, "");
        }
    }
    if (!mapInfo.empty()) {
        const auto items = ReadMapListFile(mapInfo);
        if (!items.Ok()) {
            return cannotRead("the MapInfo file", mapInfo, ReadFailureText(items.Failure));
        }
        server.SetMaps(items.Value, maps);
    }
    if (!monsters.empty()) {
        const auto names = ReadMonsterFile(monsters);
        if (!names.Ok()) {
            return cannotRead("the monster export", monsters, ReadFailureText(names.Failure));
        }
        server.SetMonsters(names.Value);
    }
    return true;
}

}  // namespace kestrune::cli
