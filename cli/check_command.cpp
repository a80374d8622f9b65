// kestrune-cli check: the problems of spawn lists, or of a whole server's files.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/problem_output.h"
#include "cli/read_failure_text.h"
#include "cli/server_options.h"
#include "core/files/paths.h"
#include "core/server/server_folders.h"
#include "core/spawns/checker.h"
#include "core/spawns/server_check.h"

namespace kestrune::cli {

namespace {

constexpr std::string_view kCommand = "check";

constexpr std::string_view kHelp =
    R"(Usage: kestrune-cli check [OPTION]... SPAWNFILE...
  or:  kestrune-cli check --server FOLDER [OPTION]...
Check spawn lists as the game server reads them, and print one line per problem,
in file and line order:
  FILE:LINE: error|warning: CODE: message

With --server, check a whole server: its spawn list MonGen.txt and the files its
"loadgen" lines include, and across files its MapInfo file (with the files its
"loadmapinfo" lines include), StartPoint.txt, Merchant.txt, Npcs.txt, GuardList.txt
and the setup file beside Envir against its maps: gates, map flags, NPCs and guards,
spawns in safe zones or on gates. Files are found by these names in any letter case;
one that is not there is left out.

Options:
      --mapinfo FILE   the server's MapInfo file, for the map names
      --monsters FILE  the export of the server's monster table, for the monster names
      --maps FOLDER    the server's MAP folder, for the maps' sizes and walls
      --server FOLDER  the server's folder holding Envir and Map, or Envir itself;
                       MapInfo and the maps are then the server's own
      --format FORMAT  text (the lines above; the default), json (an array of one
                       object per problem) or sarif (SARIF 2.1.0, for code review)
  -h, --help           show this help and exit

A path not given is taken from the settings file beside the program (刷怪工具.ini),
as the window stores it. Where neither gives a path, the checks that need it are
left out; the map folder serves only together with a MapInfo file.

Exit status:
  0  no errors (there may be warnings)
  1  errors found
  2  an input cannot be read, or the arguments are wrong
)";

// Starts from the shared server options (mapinfo, monsters, maps, server) and adds format, which
// takes a value.
std::vector<KnownOption> Options() {
    std::vector<KnownOption> options(kServerOptions.begin(), kServerOptions.end());
    options.push_back({"format", true});
    return options;
}

// An unreadable input outranks problems: if any input failed, the result is kExitBadInput even
// when errors were found. Warnings alone give kExitOk.
int StatusOf(std::span<const FileProblem> problems, bool unreadable) {
    const bool errors = std::ranges::any_of(problems, [](const FileProblem& problem) {
        return LevelOf(problem.Code) == ProblemLevel::Error;
    });
    return unreadable ? kExitBadInput : errors ? kExitFailed : kExitOk;
}

// Checks the spawn files given, against the server's data that the options name.
int CheckSpawnFiles(const CommandArguments& parsed, ProblemFormat format, std::ostream& out,
                    std::ostream& err) {
    // With no --server, at least one spawn file is required.
    if (parsed.Operands.empty()) {
        return ArgumentsWrong(kCommand, "no spawn file given", err);
    }
    ServerData server;
    // Fills server from the paths given by the options. A path that cannot be read stops the
    // command before any file is checked.
    if (!ReadServerData(kCommand, parsed, server, err)) {
        return kExitBadInput;
    }
    bool unreadable = false;
    std::vector<FileProblem> problems;
    for (const std::string& path : parsed.Operands) {
        const auto file = ReadSpawnFileText(path);
        // A file that cannot be read is reported and skipped. The remaining files are still
        // checked and their problems printed, and the exit status records the failure.
        if (!file.Ok()) {
            unreadable = !SayCannotRead(err, kCommand, "", path, ReadFailureText(file.Failure));
            continue;
        }
        // Each problem is tagged with the path it came from. They are all collected in operand
        // order and written once, so a json or sarif array covers every file.
        for (Problem& problem : CheckSpawnFile(file.Value, server)) {
            problems.push_back(InFile(path, std::move(problem)));
        }
    }
    WriteProblems(out, problems, format);
    return StatusOf(problems, unreadable);
}

// Checks the whole server in the folder that --server names.
int CheckServerFolder(const CommandArguments& parsed, ProblemFormat format, std::ostream& out,
                      std::ostream& err) {
    const std::optional<ServerPaths> paths = ServerFolderPaths(kCommand, parsed, err);
    if (!paths) {
        return kExitBadInput;
    }
    ServerData server;
    // Only the monster names come from the options here. MapInfo and the maps are the server's
    // own, from paths.
    if (!ReadMonsterNames(kCommand, parsed, server, err)) {
        return kExitBadInput;
    }
    const ServerCheck check = CheckServer(*paths, server);
    // CheckServer does its own reading and reports files it could not read in Failures. Each of
    // those is printed here, and the check's problems are still written.
    for (const FileFailure& failure : check.Failures) {
        SayCannotRead(err, kCommand, "", failure.Path, ReadFailureText(failure.Failure));
    }
    // Prints "no NAME" only when the file was absent and was not already reported as unreadable,
    // so a path is never reported twice. It returns true when the file is absent.
    const auto missing = [&](bool found, std::string_view path) {
        const bool unread = std::ranges::any_of(
            check.Failures, [&](const FileFailure& failure) { return failure.Path == path; });
        if (!found && !unread) {
            err << "kestrune-cli check: no " << FileNameOf(path) << " in '" << paths->Envir
                << "'\n";
        }
        return !found;
    };
    // Both calls run, so a missing MapInfo and a missing MonGen are each reported.
    const bool noMapInfo = missing(check.MapInfoFound, paths->MapInfo);
    const bool noSpawnList = missing(check.SpawnListFound, paths->MonGen);
    WriteProblems(out, check.Problems, format);
    // The problems are written first. The status is still kExitBadInput if MapInfo or MonGen was
    // missing or any file failed to read.
    return StatusOf(check.Problems, noMapInfo || noSpawnList || !check.Failures.empty());
}

}  // namespace

int RunCheck(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    const CommandArguments parsed = ParseArguments(arguments, Options());
    // Help or a parsing error ends the command with the status that helper gives, before the
    // format is looked at.
    if (const auto status = HelpOrWrongArguments(kCommand, kHelp, parsed, out, err)) {
        return *status;
    }
    const auto formatName = parsed.Options.find("format");
    // The format defaults to text when --format is absent. An unrecognised name yields nullopt,
    // which is rejected below.
    const std::optional<ProblemFormat> format = formatName == parsed.Options.end()
                                                    ? ProblemFormat::Text
                                                    : ProblemFormatNamed(formatName->second);
    if (!format) {
        return ArgumentsWrong(kCommand, "unknown format '" + formatName->second + "'", err);
    }
    // Whether --server is present decides the mode. The spawn-file mode then reads the operands.
    return parsed.Options.contains("server") ? CheckServerFolder(parsed, *format, out, err)
                                             : CheckSpawnFiles(parsed, *format, out, err);
}

}  // namespace kestrune::cli
