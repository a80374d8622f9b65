// kestrune-cli check: one line per problem of each spawn list.
#include <optional>
#include <string_view>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/read_failure_text.h"
#include "cli/server_options.h"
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

}  // namespace

int RunCheck(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    const CommandArguments parsed = ParseArguments(arguments, kServerOptions);
    if (const auto status = HelpOrWrongArguments(kCommand, kHelp, parsed, out, err)) {
        return *status;
    }
    if (parsed.Operands.empty()) {
        return ArgumentsWrong(kCommand, "no spawn file given", err);
    }
    ServerData server;
    if (!ReadServerData(kCommand, parsed, server, err)) {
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
