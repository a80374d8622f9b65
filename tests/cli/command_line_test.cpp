// kestrune-cli on a small server made in a temporary folder: what it prints and the
// exit status it gives.
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/config/settings.h"
#include "core/files/file_reading.h"
#include "core/files/paths.h"
#include "core/files/program_folder.h"
#include "core/map/map_grid.h"
#include "core/text/gbk.h"
#include "tests/support/failing_write_steps.h"
#include "tests/support/gbk_file.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

using namespace std::string_literals;

// One in-process run of kestrune-cli: the exit status, which stays -1 until set, and the text
// written to standard output and standard error.
struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// The server: map "0" (10 x 8 cells in 36-byte records; back-layer walls in
// columns 0-2 of rows 0-1, front-layer walls in row 7) and map "D021" (4 x 4 cells in
// 14-byte records, open), two monsters, and spawn lists with and without problems.
class CommandLineTest : public ::testing::Test {
protected:
    // folder is declared before programFolder, so it exists when its path is taken here. The
    // program folder then points at the temporary folder while the fixture lives.
    CommandLineTest() : programFolder(folder.Path()) {
        std::filesystem::create_directories(PathFromText(folder.File("MIR200/Map")));
        std::filesystem::create_directories(PathFromText(folder.File("MIR200/Envir")));
        // Map 0's path is kept because the render tests draw it, and the error cases give it where
        // a folder is needed.
        mapFile = folder.Write(
            "MIR200/Map/0.map",
            tools::MapFileBytes(10, 8, tools::kThirtySixByteRecords, BackWall, FrontWall));
        folder.Write("MIR200/Map/D021.map",
                     tools::MapFileBytes(4, 4, tools::kFourteenByteRecords, None, None));
        // MapInfo lists only maps 0 and D021, in GBK, so a spawn line on any other map, such as 3
        // in broken.txt, is an unknown-map error.
        mapInfo = testing::WriteGbkFile(folder, "MIR200/Envir/MapInfo.txt",
                                        "[0 比奇省] SAFE\r\n[D021 洞]\r\n");
        // Only 鸡 and 骷髅战士 are known monsters, so 鹿 in broken.txt is unknown.
        monsters = testing::WriteGbkFile(folder, "Monster.txt", "鸡;1;2\r\n骷髅战士;33\r\n");
        mapFolder = folder.File("MIR200/Map");
        // Nothing here is a problem: a comment line, a spawn on 0, and one on d021 that is checked
        // against D021 despite the lower case.
        clean = testing::WriteGbkFile(
            folder, "clean.txt", ";[0 比奇省]\r\n0 5 5 鸡 2 3 1\r\nd021 1 1 骷髅战士 0 1 10\r\n");
        // The count field, second to last, is 0. That gives a warning only, so check still exits 0
        // with this file.
        warned = testing::WriteGbkFile(folder, "warned.txt", "0 5 5 鸡 2 0 1\r\n");
        broken = testing::WriteGbkFile(folder, "broken.txt",
                                       "0 5 5 鸡 2 3 1\r\n"
                                       "0 12 3 鸡 1 1 1\r\n"
                                       "  ;0 5 5 鸡 2 3 1\r\n"
                                       "3 1 1 鹿 0 1 1\r\n");
    }

    // Wall predicates by cell, passed to MapFileBytes. Being static, they can also be called from
    // the capture-less lambdas in the render tests.
    static bool BackWall(int x, int y) { return x <= 2 && y <= 1; }
    static bool FrontWall(int, int y) { return y == 7; }
    static bool None(int, int) { return false; }

    // Runs the command line in-process, with string streams in place of the console, so output and
    // status can be compared exactly.
    CliRun RunCli(std::vector<std::string> arguments) {
        std::ostringstream out, err;
        CliRun run;
        run.status = cli::RunCommandLine(arguments, out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    // Every server path comes first and the spawn files last. --maps=FOLDER uses the joined form,
    // while --mapinfo and --monsters take the next argument, so both forms are parsed on each
    // call.
    CliRun Check(std::vector<std::string> files) {
        std::vector<std::string> arguments = {"check",      "--mapinfo", mapInfo,
                                              "--monsters", monsters,    "--maps=" + mapFolder};
        arguments.insert(arguments.end(), files.begin(), files.end());
        return RunCli(arguments);
    }

    testing::TempFolder folder;
    ScopedProgramFolder programFolder;
    std::string mapFile, mapInfo, monsters, mapFolder, clean, warned, broken;
};

std::string BrokenReport(const std::string& path) {
    return path +
           ":2: error: outside-map: (12, 3) lies outside the map, whose cells are (0, 0) to (9, "
           "7)\n" +
           path +
           ":3: warning: indented-comment: \";\" after blanks starts no comment: the server "
           "reads a spawn on map \";0\"\n" +
           path + ":4: error: unknown-map: map \"3\" is not in the MapInfo file\n" + path +
           ":4: error: unknown-monster: monster \"鹿\" is not in the monster list\n";
}

// Problems go to standard output as the command's result, not to standard error. Any error makes
// the status 1.
TEST_F(CommandLineTest, CheckPrintsEachProblemAndFailsOnErrors) {
    const CliRun run = Check({broken});
    EXPECT_EQ(run.out, BrokenReport(broken));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 1);
}

// Warnings alone leave the status at 0, and a file with no problem prints nothing at all.
TEST_F(CommandLineTest, CheckSucceedsWithWarningsOnlyOrNoProblem) {
    const CliRun run = Check({clean, warned});
    EXPECT_EQ(run.out, warned + ":1: warning: count-zero: count 0: nothing spawns\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Check({clean}).out, "");
}

// A file given twice is checked and reported twice, in argument order. One error anywhere makes
// the status 1.
TEST_F(CommandLineTest, CheckReportsFilesInTheOrderGiven) {
    const CliRun run = Check({warned, broken, warned});
    const std::string warning = warned + ":1: warning: count-zero: count 0: nothing spawns\n";
    EXPECT_EQ(run.out, warning + BrokenReport(broken) + warning);
    EXPECT_EQ(run.status, 1);
}

// With no path options, check takes MapInfo, the monster list and the map folder from the
// settings. The folder setting may end in a path separator.
TEST_F(CommandLineTest, CheckTakesThePathsNotGivenFromTheSettingsFile) {
    WriteSetting(kMapInfoFileKey, mapInfo);
    WriteSetting(kDbFileKey, monsters);
    WriteSetting(kMapDirKey, mapFolder + kPathSeparator);
    EXPECT_EQ(RunCli({"check", broken}).out, BrokenReport(broken));
    // A path given wins over the setting: without map files no map has a size.
    WriteSetting(kMapDirKey, folder.Path());
    const std::string emptyFolder = folder.File("empty");
    std::filesystem::create_directory(PathFromText(emptyFolder));
    // The space-separated --maps form. The monster list still comes from the settings, so
    // unknown-monster is reported while outside-map cannot be.
    const CliRun run = RunCli({"check", "--maps", emptyFolder, broken});
    EXPECT_EQ(run.out.find("outside-map"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("unknown-monster"), std::string::npos) << run.out;
}

// With no MapInfo, monster list or maps, the unknown map and monster pass, and only the line's own
// fields are checked: time 0 is its one error.
TEST_F(CommandLineTest, CheckWithoutServerDataChecksTheLinesForm) {
    const std::string list =
        testing::WriteGbkFile(folder, "list.txt", "nomap 1 1 nobody 0 1 0\r\n");
    const CliRun run = RunCli({"check", list});
    EXPECT_EQ(run.out, list +
                           ":1: error: time-not-positive: time 0 is below 1: the server never "
                           "spawns it\n");
    EXPECT_EQ(run.status, 1);
}

TEST_F(CommandLineTest, CheckReportsAByteOrderMarkOnLineOne) {
    // Written raw rather than through WriteGbkFile, so the bytes EF BB BF stay at the very start
    // of the file.
    const std::string list = folder.Write("bom.txt",
                                          "\xEF\xBB\xBF"
                                          "0 5 5 鸡 2 3 1\r\n");
    EXPECT_EQ(Check({list}).out, list +
                                     ":1: error: byte-order-mark: the file starts with a "
                                     "byte-order mark, which the server reads as part of the "
                                     "first map name\n");
}

// The reason kestrune-cli gives for a missing input, the same on every system.
std::string NoSuchFile() {
    // Taken from std::errc rather than written out, because the message text comes from the C++
    // library. The leading ": " joins it to the quoted path.
    return ": " + std::make_error_code(std::errc::no_such_file_or_directory).message();
}

// Each kind of input is named in its message. A missing spawn file still gives status 2, but the
// files around it are checked.
TEST_F(CommandLineTest, CheckStopsWithStatusTwoOnUnreadableInput) {
    const std::string missing = folder.File("missing.txt");
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {"a missing spawn file, the others still checked",
         {"check", warned, missing, clean},
         "kestrune-cli check: cannot read '" + missing + "'" + NoSuchFile() + "\n"},
        {"a missing MapInfo file",
         {"check", "--mapinfo", missing, warned},
         "kestrune-cli check: cannot read the MapInfo file '" + missing + "'" + NoSuchFile() +
             "\n"},
        {"a missing monster export",
         {"check", "--monsters", missing, warned},
         "kestrune-cli check: cannot read the monster export '" + missing + "'" + NoSuchFile() +
             "\n"},
        {"a MAP folder that is a file",
         {"check", "--maps", mapFile, warned},
         "kestrune-cli check: cannot read the MAP folder '" + mapFile + "'\n"},
    };
    // For the MAP folder case no system reason follows the path, unlike the other three.
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_EQ(run.err, c.err) << c.what;
    }
    // In the first case the readable files are still reported: warned.txt's warning, and nothing
    // for clean.txt.
    EXPECT_EQ(RunCli(cases[0].arguments).out,
              warned + ":1: warning: count-zero: count 0: nothing spawns\n");
}

TEST_F(CommandLineTest, WrongArgumentsGiveStatusTwoAndPointToTheHelp) {
    // Options match whole names, so "--map" is unknown. Zoom must be a whole number of at least 1,
    // a flag refuses even "=yes", and options may come before or after the file arguments.
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{}, "kestrune-cli: no command given\nTry 'kestrune-cli --help' for more information.\n"},
        {{"draw"},
         "kestrune-cli: unknown command 'draw'\nTry 'kestrune-cli --help' for more information.\n"},
        {{"check"},
         "kestrune-cli check: no spawn file given\n"
         "Try 'kestrune-cli check --help' for more information.\n"},
        {{"check", "--map", "x", "a.txt"},
         "kestrune-cli check: unknown option '--map'\n"
         "Try 'kestrune-cli check --help' for more information.\n"},
        {{"check", "a.txt", "--mapinfo"},
         "kestrune-cli check: option '--mapinfo' needs a value\n"
         "Try 'kestrune-cli check --help' for more information.\n"},
        {{"render", "a.map"},
         "kestrune-cli render: a map file and an output file are needed\n"
         "Try 'kestrune-cli render --help' for more information.\n"},
        {{"render", "a.map", "b.png", "--zoom", "0"},
         "kestrune-cli render: invalid zoom '0'\n"
         "Try 'kestrune-cli render --help' for more information.\n"},
        {{"render", "a.map", "b.png", "--zoom=1.5"},
         "kestrune-cli render: invalid zoom '1.5'\n"
         "Try 'kestrune-cli render --help' for more information.\n"},
        {{"render", "a.map", "b.png", "--server-walls=yes"},
         "kestrune-cli render: option '--server-walls' takes no value\n"
         "Try 'kestrune-cli render --help' for more information.\n"},
        {{"render", "-x", "a.map", "b.png"},
         "kestrune-cli render: unknown option '-x'\n"
         "Try 'kestrune-cli render --help' for more information.\n"},
    };
    // Help is pointed to for the command that was recognised, or for the program when none was.
    // Standard output stays empty.
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

// -h or --help wins wherever it appears, even after other arguments. It prints to standard output
// with status 0, and each command's help names its own options.
TEST_F(CommandLineTest, HelpGoesToStandardOutput) {
    for (const auto& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"check", "--help"}, {"check", "x", "-h"}, {"render", "--help"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("Usage: kestrune-cli ")) << run.out;
        EXPECT_EQ(run.err, "");
    }
    EXPECT_NE(RunCli({"check", "--help"}).out.find("--monsters FILE"), std::string::npos);
    EXPECT_NE(RunCli({"render", "--help"}).out.find("--server-walls"), std::string::npos);
}

// Map "0" has 64 walkable cells, "D021" 16; a monster name holds a comma and quotes.
class StatsTest : public CommandLineTest {
protected:
    // Map 0 gets three lines, one of them with count 0; d021 gets one. The name Big,"Hen" makes
    // the CSV and JSON output quote it.
    StatsTest() {
        spawns =
            testing::WriteGbkFile(folder, "stats.txt",
                                  ";[0 比奇省]\r\n0 5 5 鸡 2 3 1\r\nd021 1 1 骷髅战士 0 1 10\r\n"
                                  "0 5 4 Big,\"Hen\" 0 3 30\r\n0 5 5 鸡 2 0 1\r\n");
    }

    // Options go between the server paths and the spawn file. --maps uses the separated form here.
    CliRun Stats(std::vector<std::string> options) {
        std::vector<std::string> arguments = {"stats", "--mapinfo", mapInfo, "--maps", mapFolder};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(spawns);
        return RunCli(arguments);
    }

    std::string spawns;
};

// Map 0 has 10 x 8 - 6 back walls - 10 front walls = 64 walkable cells and 3 + 3 monsters. Its
// monsters per hour are 3 × 60 / 1 + 3 × 60 / 30 = 186, and per 1,000 cells 6 / 64 × 1000 = 93.75.
// The count-0 line adds no spawn line. d021 has 1 every 10 = 6 per hour, or 1 / 16 × 1000 = 62.50.
// Rows end in CR LF, and quotes are doubled.
TEST_F(StatsTest, PrintsTheTablesAsCsv) {
    const CliRun maps = Stats({"--format", "csv"});
    EXPECT_EQ(maps.status, 0);
    EXPECT_EQ(maps.err, "");
    EXPECT_EQ(maps.out,
              "Map,Spawn lines,Monsters,Monsters per hour,Walkable cells,"
              "\"Monsters per 1,000 walkable cells\",Expected dropped\r\n"
              "0,2,6,186.0,64,93.75,0.0\r\n"
              "d021,1,1,6.0,16,62.50,0.0\r\n");
    EXPECT_EQ(Stats({"--format=csv", "--table", "monsters"}).out,
              "Monster,Monsters,Maps,Spawn lines\r\n"
              "鸡,3,1,1\r\n"
              "骷髅战士,1,1,1\r\n"
              "\"Big,\"\"Hen\"\"\",3,1,1\r\n");
}

// JSON and text both print the two tables by default. JSON escapes quotes with a backslash and
// keeps numbers unquoted, with the same decimals as CSV. Text right-aligns the figures under their
// headings and prints the name's comma and quotes as they are.
TEST_F(StatsTest, PrintsTheTablesAsJsonAndText) {
    const CliRun json = Stats({"--format", "json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_EQ(json.out,
              "{\n"
              "  \"maps\": [\n"
              "    {\"map\": \"0\", \"spawn_lines\": 2, \"monsters\": 6, \"monsters_per_hour\": "
              "186.0, \"walkable_cells\": 64, \"monsters_per_1000_walkable_cells\": 93.75, "
              "\"expected_dropped\": 0.0},\n"
              "    {\"map\": \"d021\", \"spawn_lines\": 1, \"monsters\": 1, "
              "\"monsters_per_hour\": 6.0, \"walkable_cells\": 16, "
              "\"monsters_per_1000_walkable_cells\": 62.50, \"expected_dropped\": 0.0}\n"
              "  ],\n"
              "  \"monsters\": [\n"
              "    {\"monster\": \"鸡\", \"monsters\": 3, \"maps\": 1, \"spawn_lines\": 1},\n"
              "    {\"monster\": \"骷髅战士\", \"monsters\": 1, \"maps\": 1, \"spawn_lines\": 1},\n"
              "    {\"monster\": \"Big,\\\"Hen\\\"\", \"monsters\": 3, \"maps\": 1, "
              "\"spawn_lines\": 1}\n"
              "  ]\n"
              "}\n");
    const CliRun text = Stats({});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out,
              "Maps\n"
              "Map   Spawn lines  Monsters  Monsters per hour  Walkable cells  "
              "Monsters per 1,000 walkable cells  Expected dropped\n"
              "0               2         6              186.0              64"
              "                              93.75               0.0\n"
              "d021            1         1                6.0              16"
              "                              62.50               0.0\n"
              "\n"
              "Monsters\n"
              "Monster    Monsters  Maps  Spawn lines\n"
              "鸡                3     1            1\n"
              "骷髅战士          1     1            1\n"
              "Big,\"Hen\"         3     1            1\n");
}

// Without the server's files every map counts, and cells and dropped monsters are empty.
TEST_F(StatsTest, WithoutTheMapsLeavesTheirFiguresEmpty) {
    // --table maps leaves out the monster table. With no map files no map has a size, so the cell
    // figures are null.
    const CliRun run = RunCli({"stats", "--format", "json", "--table", "maps", spawns});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\"walkable_cells\": null, \"monsters_per_1000_walkable_cells\": null, "
                           "\"expected_dropped\": null"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("monsters\": ["), std::string::npos);
}

// Unlike check, stats prints nothing when any spawn file cannot be read, even for the readable one
// before it. CSV refuses both tables at once.
TEST_F(StatsTest, WrongArgumentsAndUnreadableFilesGiveStatusTwo) {
    const std::string missing = folder.File("missing.txt");
    const struct {
        std::vector<std::string> arguments;
        std::string err;
    } cases[] = {
        {{"stats"},
         "kestrune-cli stats: no spawn file given\n"
         "Try 'kestrune-cli stats --help' for more information.\n"},
        {{"stats", "--format", "xml", spawns},
         "kestrune-cli stats: invalid format 'xml'\n"
         "Try 'kestrune-cli stats --help' for more information.\n"},
        {{"stats", "--table", "lines", spawns},
         "kestrune-cli stats: invalid table 'lines'\n"
         "Try 'kestrune-cli stats --help' for more information.\n"},
        {{"stats", "--format", "csv", "--table", "both", spawns},
         "kestrune-cli stats: csv holds one table: --table maps or --table monsters\n"
         "Try 'kestrune-cli stats --help' for more information.\n"},
        {{"stats", spawns, missing},
         "kestrune-cli stats: cannot read '" + missing + "'" + NoSuchFile() + "\n"},
        {{"stats", "--mapinfo", missing, spawns},
         "kestrune-cli stats: cannot read the MapInfo file '" + missing + "'" + NoSuchFile() +
             "\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.err;
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    EXPECT_NE(RunCli({"stats", "--help"}).out.find("--format FORMAT"), std::string::npos);
}

// The grey level of each cell of a picture drawn at `zoom`, checked over all of
// the cell's pixels.
void ExpectPicture(const QImage& picture, int zoom, const std::function<int(int x, int y)>& shade) {
    // Map 0 is 10 x 8 cells, so the picture must be zoom times that in each direction. Each pixel
    // takes the grey of the cell at x / zoom, y / zoom.
    ASSERT_EQ(picture.width(), 10 * zoom);
    ASSERT_EQ(picture.height(), 8 * zoom);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int expected = shade(x / zoom, y / zoom);
            ASSERT_EQ(picture.pixel(x, y), qRgb(expected, expected, expected))
                << "pixel " << x << ", " << y;
        }
    }
}

// Without --server-walls only the back-layer walls are black, and the front-layer row 7 stays
// white.
TEST_F(CommandLineTest, RenderDrawsTheMapAsTheWindowShowsIt) {
    const std::string png = folder.File("0.png");
    ASSERT_EQ(RunCli({"render", mapFile, png}).status, 0);
    const QImage picture(QString::fromStdString(png), "PNG");
    ExpectPicture(picture, 1, [](int x, int y) { return BackWall(x, y) ? 0 : 255; });
    // The same pixels as the window's image of the map.
    const auto grid = LoadMapGrid(mapFile);
    ASSERT_TRUE(grid);
    // The PNG is compared with the BMP the window decodes. Both are converted to RGB32 first, so
    // differing stored formats do not matter.
    const QImage window = QImage::fromData(QByteArray::fromRawData(
        grid->BmpBytes().data(), static_cast<qsizetype>(grid->BmpBytes().size())));
    EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32),
              window.convertToFormat(QImage::Format_RGB32));
}

// Zoom 3 makes each cell a 3 x 3 block. Row 7, walled by the front layer alone, turns the 128 grey
// of kServerWallGrey, while back walls stay black.
TEST_F(CommandLineTest, RenderZoomsAndGreysTheServersWalls) {
    const std::string png = folder.File("zoomed.png");
    const CliRun run = RunCli({"render", "--zoom", "3", mapFile, png, "--server-walls"});
    ASSERT_EQ(run.status, 0) << run.err;
    ExpectPicture(QImage(QString::fromStdString(png), "PNG"), 3, [](int x, int y) {
        return BackWall(x, y) ? 0 : FrontWall(x, y) ? 128 : 255;
    });
}

// A FIFO without a writer would hang a reader that waits for one; a folder is worded
// as the system words it.
TEST_F(CommandLineTest, CheckAndRenderRefuseAFifoOrAFolderAtOnceWithTheReason) {
    // Every reader must refuse each non-regular input with status 2 and its reason. A folder gets
    // the system's message, and a FIFO or device gets a fixed wording.
    for (const auto& input : testing::NonRegularInputs(folder)) {
        SCOPED_TRACE(input.What);
        const std::string reason = input.Kind == FileKind::Folder
                                       ? std::make_error_code(std::errc::is_a_directory).message()
                                   : input.Kind == FileKind::Fifo ? "not a regular file (a FIFO)"
                                                                  : "not a regular file (a device)";
        const struct {
            std::vector<std::string> arguments;
            std::string err;
        } cases[] = {
            {{"check", input.Path},
             "kestrune-cli check: cannot read '" + input.Path + "': " + reason + "\n"},
            {{"check", "--mapinfo", input.Path, warned},
             "kestrune-cli check: cannot read the MapInfo file '" + input.Path + "': " + reason +
                 "\n"},
            {{"check", "--monsters", input.Path, warned},
             "kestrune-cli check: cannot read the monster export '" + input.Path + "': " + reason +
                 "\n"},
            {{"render", input.Path, folder.File("a.png")},
             "kestrune-cli render: cannot read '" + input.Path + "': " + reason + "\n"},
        };
        for (const auto& c : cases) {
            const CliRun run = RunCli(c.arguments);
            EXPECT_EQ(run.status, 2) << c.err;
            EXPECT_EQ(run.err, c.err);
        }
    }
}

TEST_F(CommandLineTest, CheckNamesASpawnFileThatLooksLikeUtf16WithoutAMark) {
    // Each ASCII character is followed by a zero byte, and there is no mark. The s suffix keeps
    // the zero bytes, which would otherwise end the literal at the first one.
    const std::string list = folder.Write("utf16.txt",
                                          "0\0 \0"
                                          "5\0 \0"
                                          "5\0\r\0\n\0"s);
    const CliRun run = RunCli({"check", list});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              list +
                  ":1: error: utf16-without-bom: the file looks like UTF-16 without a "
                  "byte-order mark; the server reads it as GBK and breaks every character\n");
}

// A missing or non-map input gives status 2, and an output folder that does not exist gives 1. A
// zoom that would overflow the picture size is refused as an argument error.
TEST_F(CommandLineTest, RenderFailsOnAnUnreadableMapOrOutput) {
    const std::string notMap = folder.Write("not.map", "Legend of mir, but no map");
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string err;
    } cases[] = {
        {{"render", folder.File("missing.map"), folder.File("a.png")},
         2,
         "kestrune-cli render: cannot read '" + folder.File("missing.map") + "'" + NoSuchFile() +
             "\n"},
        {{"render", notMap, folder.File("a.png")},
         2,
         "kestrune-cli render: '" + notMap + "' is no map file\n"},
        {{"render", mapFile, folder.File("no/such/folder/a.png")},
         1,
         "kestrune-cli render: cannot create a new file in '" + folder.File("no/such/folder") +
             "': " + std::make_error_code(std::errc::no_such_file_or_directory).message() + "\n"},
        {{"render", mapFile, folder.File("a.png"), "--zoom", "2147483647"},
         2,
         "kestrune-cli render: zoom 2147483647 makes too large a picture\n"
         "Try 'kestrune-cli render --help' for more information.\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_EQ(run.err, c.err);
    }
    // No case leaves an a.png behind, whether it failed early or while writing.
    EXPECT_FALSE(FileExists(folder.File("a.png")));
}

// A picture that cannot be written whole leaves the previous one as it was and
// says which step failed and why.
TEST_F(CommandLineTest, RenderThatBreaksOffKeepsThePreviousPicture) {
    const std::string png = folder.File("0.png");
    ASSERT_EQ(RunCli({"render", mapFile, png}).status, 0);
    const std::string previous = testing::ReadBytes(png);
    // Zoom 4 gives a different picture from the saved zoom-1 one, so a partial overwrite would
    // show in the bytes.
    const std::vector<std::string> arguments{"--zoom", "4", mapFile, png};
    for (const testing::WriteFault& fault : testing::kWriteFaults) {
        SCOPED_TRACE(fault.What);
        // Fails the write step with each listed error after fault.Written bytes.
        testing::FailingWriteSteps steps(testing::WriteStep::Write, fault.Error, fault.Written);
        std::ostringstream out, err;

        // RunRender is called directly because it takes the write steps to fail, which
        // RunCommandLine does not.
        EXPECT_EQ(cli::RunRender(arguments, out, err, steps), 1);

        EXPECT_EQ(err.str(), "kestrune-cli render: cannot write '" + png +
                                 "': " + std::make_error_code(fault.Error).message() + "\n");
        EXPECT_EQ(testing::ReadBytes(png), previous);
        // No temporary file is left over: the folder holds only the fixture's files and the first
        // picture.
        EXPECT_EQ(folder.Names(),
                  (std::vector<std::string>{"0.png", "MIR200", "Monster.txt", "broken.txt",
                                            "clean.txt", "warned.txt"}));
    }
}

}  // namespace
}  // namespace kestrune
