// kestrune-cli stats: what each map and each monster of spawn lists holds.
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/read_failure_text.h"
#include "cli/server_options.h"
#include "cli/statistics_tables.h"
#include "core/spawns/checker.h"
#include "core/spawns/spawn_statistics.h"

namespace kestrune::cli {

namespace {

constexpr std::string_view kCommand = "stats";

constexpr std::string_view kHelp =
    R"(Usage: kestrune-cli stats [OPTION]... SPAWNFILE...
Print what each map and each monster of the spawn lists holds, counting the lines
that the game server spawns (a count and a time of at least 1, on a map of the
MapInfo file):
  maps:     spawn lines, monsters, monsters per hour (each line's count every time
            minutes), walkable cells, monsters per 1,000 walkable cells, and the
            monsters expected never to be placed, by the server's regeneration rule
  monsters: monsters, maps and spawn lines
Cells and dropped monsters need the map files; without them they are left empty.

Options:
      --mapinfo FILE     the server's MapInfo file, for the map names
      --monsters FILE    the export of the server's monster table
      --maps FOLDER      the server's MAP folder, for the maps' walls
      --format FORMAT    text (the default), csv or json
      --table TABLE      maps, monsters or both (the default; csv holds one table,
                         maps unless chosen)
  -h, --help             show this help and exit

A path not given is taken from the settings file beside the program (刷怪工具.ini),
as the window stores it.

Exit status:
  0  the tables printed
  2  an input cannot be read, or the arguments are wrong
)";

std::vector<KnownOption> Options() {
    std::vector<KnownOption> options(kServerOptions.begin(), kServerOptions.end());
    options.push_back({"format", true});
    options.push_back({"table", true});
    return options;
}

std::string_view OptionOr(const CommandArguments& arguments, const std::string& name,
                          std::string_view otherwise) {
    const auto given = arguments.Options.find(name);
    return given == arguments.Options.end() ? otherwise : std::string_view(given->second);
}

}  // namespace

int RunStats(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    const CommandArguments parsed = ParseArguments(arguments, Options());
    if (const auto status = HelpOrWrongArguments(kCommand, kHelp, parsed, out, err)) {
        return *status;
    }
    const std::string_view formatName = OptionOr(parsed, "format", "text");
    const TableFormat format = formatName == "csv"    ? TableFormat::Csv
                               : formatName == "json" ? TableFormat::Json
                                                      : TableFormat::Text;
    if (format == TableFormat::Text && formatName != "text") {
        return ArgumentsWrong(kCommand, "invalid format '" + std::string(formatName) + "'", err);
    }
    const std::string_view tableName =
        OptionOr(parsed, "table", format == TableFormat::Csv ? "maps" : "both");
    const TableChoice tables{tableName != "monsters", tableName != "maps"};
    if (tableName != "maps" && tableName != "monsters" && tableName != "both") {
        return ArgumentsWrong(kCommand, "invalid table '" + std::string(tableName) + "'", err);
    }
    if (format == TableFormat::Csv && tables.Maps && tables.Monsters) {
        return ArgumentsWrong(kCommand, "csv holds one table: --table maps or --table monsters",
                              err);
    }
    if (parsed.Operands.empty()) {
        return ArgumentsWrong(kCommand, "no spawn file given", err);
    }
    ServerData server;
    if (!ReadServerData(kCommand, parsed, server, err)) {
        return kExitBadInput;
    }
    std::vector<std::string> lines;
    for (const std::string& path : parsed.Operands) {
        auto file = ReadSpawnFileText(path);
        if (!file.Ok()) {
            err << "kestrune-cli stats: cannot read '" << path
                << "': " << ReadFailureText(file.Failure) << '\n';
            return kExitBadInput;
        }
        lines.insert(lines.end(), std::make_move_iterator(file.Value.Lines.begin()),
                     std::make_move_iterator(file.Value.Lines.end()));
    }
    WriteStatistics(SpawnStatisticsOf(lines, server), format, tables, out);
    return kExitOk;
}

}  // namespace kestrune::cli
