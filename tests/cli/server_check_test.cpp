// kestrune-cli check --server on the small server of tests/support/world_server.h, in
// each output format (JSON and SARIF read back with Qt's JSON reader), and the notes
// and refusals of map files read by their size or of another format.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/map/map_records.h"
#include "tests/support/comparable_paths.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_server.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

using testing::ComparableText;

// Exit status and captured output of one in-process run; every RunCli call replaces the -1
// default.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Members are built in declaration order: the temporary folder exists before the program folder is
// pointed at it and before the world server is written into it, and each test gets its own copy.
class ServerCheckTest : public ::testing::Test {
protected:
    // Runs the command line in-process, with string streams standing in for stdout and stderr, so
    // the tests compare exact text and status.
    CliRun RunCli(std::vector<std::string> arguments) {
        std::ostringstream out, err;
        CliRun run;
        run.status = cli::RunCommandLine(arguments, out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    // The lines of the text output.
    std::vector<std::string> TextLines() {
        // This check is expected to exit 1 on the world server's problems with nothing on stderr;
        // every test that reads lines relies on that.
        const CliRun run = RunCli({"check", "--server", files.Server});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "");
        std::vector<std::string> lines;
        std::istringstream text(run.out);
        // Splitting with getline drops each newline, including the final one, so lines.size()
        // counts the problems.
        for (std::string line; std::getline(text, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    QJsonDocument Parsed(const std::string& format) {
        // Uses the joined "--server=" spelling, where TextLines passes the folder as a separate
        // argument, so both forms are exercised.
        const CliRun run = RunCli({"check", "--server=" + files.Server, "--format", format});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "");
        QJsonParseError error;
        const QJsonDocument document =
            QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
        // A parse failure is reported with Qt's reason, but the document is still returned; it is
        // then null, and its array or object is empty.
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return document;
    }

    testing::TempFolder folder;
    ScopedProgramFolder programFolder{folder.Path()};
    testing::WorldServer files = testing::WriteWorldServer(folder);
};

// A value that is not a string gives an empty string.
std::string Text(const QJsonValue& value) {
    return value.toString().toStdString();
}

TEST_F(ServerCheckTest, PrintsEveryProblemOfTheServerInFileAndLineOrder) {
    const std::vector<std::string> lines = TextLines();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(ComparableText(lines[0]),
              ComparableText(files.MapInfo +
                             ":3: warning: unknown-map-flag: map flag \"SHOP\" is none the servers "
                             "know: they ignore it"));
    EXPECT_EQ(ComparableText(lines[16]),
              ComparableText(files.Extra +
                             ":1: warning: spawn-on-gate: a spawn of range 0 on (8, 2), the source "
                             "cell of the gate to map \"0\" on line 13 of " +
                             files.MapInfo + ": its monsters stand on the gate"));
    // From the Envir folder itself the same.
    EXPECT_EQ(ComparableText(RunCli({"check", "--server", files.Envir}).out),
              ComparableText(RunCli({"check", "--server", files.Server}).out));
}

TEST_F(ServerCheckTest, JsonHasOneObjectPerProblem) {
    const std::vector<std::string> lines = TextLines();
    const QJsonArray problems = Parsed("json").array();
    // The JSON must hold exactly as many problems as the text has lines; QJsonArray sizes are
    // qsizetype, hence the cast.
    ASSERT_EQ(problems.size(), static_cast<qsizetype>(lines.size()));
    for (qsizetype i = 0; i < problems.size(); ++i) {
        const QJsonObject problem = problems[i].toObject();
        // Exactly five keys: file, line, level, code and message, with nothing extra.
        EXPECT_EQ(problem.size(), 5);
        // The same problem as the text's line.
        EXPECT_EQ(Text(problem["file"]) + ":" + std::to_string(problem["line"].toInt()) + ": " +
                      Text(problem["level"]) + ": " + Text(problem["code"]) + ": " +
                      Text(problem["message"]),
                  lines[static_cast<std::size_t>(i)]);
    }
}

TEST_F(ServerCheckTest, SarifHasAResultPerProblemWithItsRuleLevelFileAndLine) {
    // The JSON output serves as the reference: the SARIF result at each index must match the JSON
    // problem at that index.
    const QJsonArray problems = Parsed("json").array();
    const QJsonObject sarif = Parsed("sarif").object();
    EXPECT_EQ(Text(sarif["version"]), "2.1.0");
    const QJsonArray runs = sarif["runs"].toArray();
    ASSERT_EQ(runs.size(), 1);
    const QJsonObject driver = runs[0]["tool"]["driver"].toObject();
    EXPECT_EQ(Text(driver["name"]), "kestrune-cli");
    std::set<std::string> rules;
    for (const QJsonValue& rule : driver["rules"].toArray()) {
        // insert().second is false for a duplicate, so each rule id may be declared only once.
        EXPECT_TRUE(rules.insert(Text(rule["id"])).second) << Text(rule["id"]);
    }
    const QJsonArray results = runs[0]["results"].toArray();
    ASSERT_EQ(results.size(), problems.size());
    std::set<std::string> used;
    for (qsizetype i = 0; i < results.size(); ++i) {
        const QJsonObject result = results[i].toObject();
        const QJsonObject problem = problems[i].toObject();
        EXPECT_EQ(result["ruleId"], problem["code"]);
        EXPECT_EQ(result["level"], problem["level"]);
        EXPECT_EQ(result["message"]["text"], problem["message"]);
        const QJsonObject location = result["locations"][0]["physicalLocation"].toObject();
        EXPECT_EQ(location["artifactLocation"]["uri"].toString(),
                  QUrl::fromLocalFile(problem["file"].toString()).toString(QUrl::FullyEncoded));
        EXPECT_EQ(location["region"]["startLine"], problem["line"]);
        used.insert(Text(result["ruleId"]));
    }
    // The declared rules must equal the rules used, so there is no unused rule and no result
    // without a declared rule.
    EXPECT_EQ(rules, used);
}

TEST_F(ServerCheckTest, SpawnFilesAreCheckedInEachFormatToo) {
    // The fields are read as map 0, cell (5, 5), monster, range 2, count 0 and time 1, so the
    // count-zero warning is expected.
    const std::string list = folder.Write("list.txt", "0 5 5 鸡 2 0 1\r\n");
    const CliRun run = RunCli({"check", "--format=json", list});
    // A spawn list checked on its own exits 0 here even though a warning is printed.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ComparableText(run.out),
              ComparableText("[\n  {\"file\": \"" + list +
                             "\", \"line\": 1, \"level\": \"warning\", \"code\": \"count-zero\", "
                             "\"message\": \"count 0: nothing spawns\"}\n]\n"));
    // An empty spawn file has no problems and prints an empty JSON array.
    EXPECT_EQ(RunCli({"check", "--format", "json", folder.Write("none.txt", "")}).out, "[]\n");
}

TEST_F(ServerCheckTest, RefusesWrongArgumentsAndAFolderThatIsNoServer) {
    // MonGen.txt is removed up front, yet only the last case reports it: the other cases are
    // refused for their arguments or folder before the file is looked for.
    std::filesystem::remove(PathFromText(files.MonGen));
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"check", "--format", "xml", "a.txt"},
         "kestrune-cli check: unknown format 'xml'\n"
         "Try 'kestrune-cli check --help' for more information.\n"},
        {{"check", "--server", files.Server, "a.txt"},
         "kestrune-cli check: no spawn file is given with --server\n"
         "Try 'kestrune-cli check --help' for more information.\n"},
        {{"check", "--server", files.Server, "--maps", folder.Path()},
         "kestrune-cli check: --mapinfo and --maps are not given with --server\n"
         "Try 'kestrune-cli check --help' for more information.\n"},
        {{"check", "--server", folder.Path()},
         "kestrune-cli check: '" + folder.Path() +
             "' holds neither an Envir folder nor a MapInfo.txt file\n"},
        {{"check", "--server", files.Server},
         "kestrune-cli check: no MonGen.txt in '" + files.Envir + "'\n"},
    };
    // Every refusal exits 2. Argument misuse adds a "Try ... --help" line, while a folder problem
    // gives only its message.
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.err;
        EXPECT_EQ(ComparableText(run.err), ComparableText(c.err));
    }
}

TEST_F(ServerCheckTest, AFileThatCannotBeReadIsNamedAndTheRestChecked) {
    // A folder with the servers' name of the file, where the server would look.
    std::filesystem::remove(PathFromText(files.Npcs));
    // The lowercase "envir" in this path is where the server is expected to look, so the directory
    // stands in its place.
    const std::string npcs = folder.File("MIR200/envir/Npcs.txt");
    std::filesystem::create_directory(PathFromText(npcs));
    // An unreadable file makes the run exit 2 and names the file with the system's is-a-directory
    // message, yet the remaining problems, such as spawn-on-gate, are still printed.
    const CliRun run = RunCli({"check", "--server", files.Server});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(ComparableText(run.err),
              ComparableText("kestrune-cli check: cannot read '" + npcs + "': " +
                             std::make_error_code(std::errc::is_a_directory).message() + "\n"));
    EXPECT_NE(run.out.find("spawn-on-gate"), std::string::npos);
}

// Statistics of a whole server count the lines of the files its spawn list includes,
// on the maps of the files its MapInfo includes.
TEST_F(ServerCheckTest, StatsOfTheServerFollowItsIncludes) {
    // Writes a file into the MonGen folder with one line for D021 and one for D022, each with
    // count 1.
    folder.Write("MIR200/envir/MonGen/extra.txt", "D021 8 2 鸡 0 1 1\r\nD022 3 3 鸡 0 4 1\r\n");
    const CliRun run =
        RunCli({"stats", "--server", files.Server, "--format", "csv", "--table", "maps"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = [&] {
        std::vector<std::string> lines;
        std::istringstream text(run.out);
        for (std::string line; std::getline(text, line);) {
            // Keeps the first two CSV columns: the inner find locates the first comma and the
            // outer one the second, so "D021,2,..." becomes "D021,2"; a line with fewer commas is
            // kept whole.
            lines.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
        }
        return lines;
    }();
    // Map, spawn lines: D021's second line and D022's come from the included files.
    EXPECT_EQ(rows, (std::vector<std::string>{"Map,Spawn lines", "0,1", "D021,2", "D022,1"}));
    // stats refuses a spawn file together with --server, in the same words as check.
    EXPECT_EQ(RunCli({"stats", "--server", files.Server, "a.txt"}).err,
              "kestrune-cli stats: no spawn file is given with --server\n"
              "Try 'kestrune-cli stats --help' for more information.\n");
}

TEST_F(ServerCheckTest, RenderNotesAKindReadBySizeAndRefusesTheMap2010Format) {
    // A cell predicate that is false for every (int, int).
    const auto none = [](int, int) { return false; };
    const std::string bySize =
        folder.Write("1.map", tools::MapFileBytes(4, 3, {2, 36}, none, none));
    const CliRun noted = RunCli({"render", bySize, folder.File("1.png")});
    // Rendering still succeeds with status 0, and the choice of 36-byte records is reported as a
    // note on stderr.
    EXPECT_EQ(noted.status, 0);
    EXPECT_EQ(noted.err, "kestrune-cli render: note: '" + bySize +
                             "' names 14-byte records in its header, but its size fits 36-byte "
                             "records: read as those\n");
    // A file that starts with the kMap2010Title line is recognised by that title alone and refused
    // with status 2.
    const std::string newer = folder.Write("2.map", std::string(kMap2010Title) + "\r\n");
    const CliRun refused = RunCli({"render", newer, folder.File("2.png")});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "kestrune-cli render: '" + newer +
                               "' is a map of the Map 2010 Ver 1.0 format, which is not "
                               "supported\n");
}

}  // namespace
}  // namespace kestrune
