// kestrune-cli check: one line per problem of each spawn list.
#include <filesystem>
#include <optional>
#include <string_view>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/read_failure_text.h"
#include "core/config/settings.h"
#include "core/files/paths.h"
#include "core/server/lists.h"
#include "core/spawns/checker.h"

namespace kestrune::cli {

namespace {

constexpr std::string_view kCommand = "check";

constexpr std::string_view kHelp =
    R"(Usage: kestrune-cli check [OPTION]... SPAWNFILE...
Check spawn lists as the game server reads them, and print one line per problem,
in file and line order:
  FILE:LINE: error|warning: CODE: message

Options:
      --mapinfo FILE   the server's MapInfo file, for the map names
      --monsters FILE  the export of the server's monster table, for the monster names
      --maps FOLDER    the server's MAP folder, for the maps' sizes and walls
  -h, --help           show this help and exit

A path not given is taken from the settings file beside the program (刷怪工具.ini),
as the window stores it. Where neither gives a path, the checks that need it are
left out; the map folder serves only together with a MapInfo file.

Exit status:
  0  no errors (there may be warnings)
  1  errors found
  2  an input cannot be read, or the arguments are wrong
)";

constexpr KnownOption kOptions[] = {{"mapinfo", true}, {"monsters", true}, {"maps", true}};

// The option's value, or the setting stored under `key` when the option is not given.
std::string PathOf(const CommandArguments& arguments, std::string_view option,
                   std::string_view key) {
    const auto given = arguments.Options.find(std::string(option));
    return given != arguments.Options.end() ? given->second : ReadSetting(key);
}

// Reads the server's data that the paths name into `server`; false, with a message,
// when a path that is given cannot be read.
bool ReadServerData(const CommandArguments& arguments, ServerData& server, std::ostream& err) {
    const std::string mapInfo = PathOf(arguments, "mapinfo", kMapInfoFileKey);
    const std::string monsters = PathOf(arguments, "monsters", kDbFileKey);
    const std::string maps = PathOf(arguments, "maps", kMapDirKey);
    const auto cannotRead = [&](std::string_view what, std::string_view path,
                                std::string_view reason) {
        err << "kestrune-cli check: cannot read " << what << " '" << path << "'";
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

}  // namespace

int RunCheck(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    const CommandArguments parsed = ParseArguments(arguments, kOptions);
    if (const auto status = HelpOrWrongArguments(kCommand, kHelp, parsed, out, err)) {
        return *status;
    }
    if (parsed.Operands.empty()) {
        return ArgumentsWrong(kCommand, "no spawn file given", err);
    }
    ServerData server;
    if (!ReadServerData(parsed, server, err)) {
        return kExitBadInput;
    }
    bool unreadable = false;
    bool errors = false;
    for (const std::string& path : parsed.Operands) {
        const auto file = ReadSpawnFileText(path);
        if (!file.Ok()) {
            err << "kestrune-cli check: cannot read '" << path
                << "': " << ReadFailureText(file.Failure) << '\n';
            unreadable = true;
            continue;
        }
        for (const Problem& problem : CheckSpawnFile(file.Value, server)) {
            const ProblemLevel level = LevelOf(problem.Code);
            errors = errors || level == ProblemLevel::Error;
            out << path << ':' << problem.Line << ": " << ProblemLevelName(level) << ": "
                << ProblemCodeName(problem.Code) << ": " << problem.Message << '\n';
        }
    }
    return unreadable ? kExitBadInput : errors ? kExitFailed : kExitOk;
}

}  // namespace kestrune::cli
