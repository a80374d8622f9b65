// kestrune-cli stats: what each map and each monster of spawn lists holds.
#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/read_failure_text.h"
#include "cli/server_options.h"
#include "cli/statistics_tables.h"
#include "core/files/paths.h"
#include "core/server/server_world.h"
#include "core/spawns/checker.h"
#include "core/spawns/spawn_list_files.h"
#include "core/spawns/spawn_statistics.h"

namespace kestrune::cli {

namespace {

// Passed to every message helper below, so each error line printed for this command names it.
constexpr std::string_view kCommand = "stats";

constexpr std::string_view kHelp =
    R"(Usage: kestrune-cli stats [OPTION]... SPAWNFILE...
  or:  kestrune-cli stats --server FOLDER [OPTION]...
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
      --server FOLDER    the server's folder holding Envir and Map, or Envir itself:
                         its MonGen.txt with the files it includes (loadgen), on the
                         maps of its MapInfo.txt with the files it includes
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

// The shared server options (--mapinfo, --monsters, --maps, --server) followed by this command's
// --format and --table; ParseArguments gets this list on each call.
std::vector<KnownOption> Options() {
    std::vector<KnownOption> options(kServerOptions.begin(), kServerOptions.end());
    options.push_back({"format", true});
    options.push_back({"table", true});
    return options;
}

// The returned view points into the string held by `arguments`, so it stays valid only while
// `arguments` lives; when the option was not given the fallback view is returned unchanged.
std::string_view OptionOr(const CommandArguments& arguments, const std::string& name,
                          std::string_view otherwise) {
    const auto given = arguments.Options.find(name);
    return given == arguments.Options.end() ? otherwise : std::string_view(given->second);
}

// The spawn lines of the files given, read into `lines`; false, with a message,
// when one cannot be read.
bool ReadSpawnFiles(const CommandArguments& parsed, std::vector<std::string>& lines,
                    std::ostream& err) {
    // Operands are read in the order given and their lines appended one after another; the first
    // file that cannot be read ends the loop, and lines already moved in from earlier files stay
    // in `lines`.
    for (const std::string& path : parsed.Operands) {
        auto file = ReadSpawnFileText(path);
        if (!file.Ok()) {
            return SayCannotRead(err, kCommand, "", path, ReadFailureText(file.Failure));
        }
        std::ranges::move(file.Value.Lines, std::back_inserter(lines));
    }
    return true;
}

// The spawn lines of the server in the folder that --server names, as the server
// reads them: MonGen.txt with its included files, on the maps of MapInfo.txt with
// its included files; false, with a message, when a file cannot be read or the
// server has no MapInfo.txt or MonGen.txt.
bool ReadServerFolder(const CommandArguments& parsed, ServerData& server,
                      std::vector<std::string>& lines, std::ostream& err) {
    // The && short-circuits, so the monster table is not read when the folder's paths cannot be
    // found; both helpers print their own message.
    const std::optional<ServerPaths> paths = ServerFolderPaths(kCommand, parsed, err);
    if (!paths || !ReadMonsterNames(kCommand, parsed, server, err)) {
        return false;
    }
    const ServerWorld world = ReadServerWorld(*paths);
    SpawnListFiles spawns = ReadSpawnListFiles(paths->MonGen, paths->MonGenIncludes);
    // Read failures of the MapInfo chain and of the MonGen chain are gathered so that every one of
    // them is reported, not just the first.
    std::vector<FileFailure> failures = world.Failures;
    std::ranges::copy(spawns.Reading.Failures, std::back_inserter(failures));
    for (const FileFailure& failure : failures) {
        SayCannotRead(err, kCommand, "", failure.Path, ReadFailureText(failure.Failure));
    }
    bool complete = failures.empty();
    // The MapInfo file counts as found only when it was the first file the world reading got
    // through; an empty FilesRead means it was not read.
    const bool mapInfoRead = !world.FilesRead.empty() && world.FilesRead.front() == paths->MapInfo;
    // The `complete &&` test means a missing file is reported only when no read failure was
    // printed, and at most one of the two missing files is named.
    for (const auto& [found, path] : {std::pair{mapInfoRead, paths->MapInfo},
                                      std::pair{spawns.Reading.FirstFound, paths->MonGen}}) {
        if (!found && complete) {
            err << "kestrune-cli stats: no " << FileNameOf(path) << " in '" << paths->Envir
                << "'\n";
            complete = false;
        }
    }
    // Maps and lines are filled even when the reading was not complete; RunStats then exits with
    // kExitBadInput and prints nothing from them.
    server.SetMaps(world.MapItems(), paths->Maps);
    for (SpawnListFile& file : spawns.Files) {
        std::ranges::move(file.Text.Lines, std::back_inserter(lines));
    }
    return complete;
}

}  // namespace

// Checks run in this order: help or malformed arguments, the format, the table, the csv and table
// combination, and only then the inputs. A failure returns the helpers' status or kExitBadInput,
// and kExitOk follows the printed tables.
int RunStats(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    const CommandArguments parsed = ParseArguments(arguments, Options());
    if (const auto status = HelpOrWrongArguments(kCommand, kHelp, parsed, out, err)) {
        return *status;
    }
    const std::string_view formatName = OptionOr(parsed, "format", "text");
    // An unknown name falls through to Text and is caught on the next test. For example, "xml"
    // becomes Text, is not "text", and is refused.
    const TableFormat format = formatName == "csv"    ? TableFormat::Csv
                               : formatName == "json" ? TableFormat::Json
                                                      : TableFormat::Text;
    if (format == TableFormat::Text && formatName != "text") {
        return ArgumentsWrong(kCommand, "invalid format '" + std::string(formatName) + "'", err);
    }
    // Csv defaults to "maps", because it can hold only one table; text and json default to "both".
    const std::string_view tableName =
        OptionOr(parsed, "table", format == TableFormat::Csv ? "maps" : "both");
    // "maps" gives {true, false}, "monsters" {false, true} and "both" {true, true}. An invalid
    // name also gives {true, true}, but it is refused on the next line before use.
    const TableChoice tables{tableName != "monsters", tableName != "maps"};
    if (tableName != "maps" && tableName != "monsters" && tableName != "both") {
        return ArgumentsWrong(kCommand, "invalid table '" + std::string(tableName) + "'", err);
    }
    // Reached only with an explicit --table both, since csv's default is "maps".
    if (format == TableFormat::Csv && tables.Maps && tables.Monsters) {
        return ArgumentsWrong(kCommand, "csv holds one table: --table maps or --table monsters",
                              err);
    }
    ServerData server;
    std::vector<std::string> lines;
    // With --server the spawn lines come from the folder alone, and operands are not read.
    if (parsed.Options.contains("server")) {
        if (!ReadServerFolder(parsed, server, lines, err)) {
            return kExitBadInput;
        }
    } else if (parsed.Operands.empty()) {
        return ArgumentsWrong(kCommand, "no spawn file given", err);
    } else if (!ReadServerData(kCommand, parsed, server, err) ||
               !ReadSpawnFiles(parsed, lines, err)) {
        return kExitBadInput;
    }
    WriteStatistics(SpawnStatisticsOf(lines, server), format, tables, out);
    return kExitOk;
}

}  // namespace kestrune::cli
