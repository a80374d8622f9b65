/*
 * Tests the spawn-list checker. Each line of a MonGen-style list is checked against a ServerData
 * that holds the map list, the monster list and the walls read from the map files, and each fault
 * becomes a Problem with a code, level, line and message. The fixtures write small map files and
 * fill ServerData, and ExpectRule counts the problems of one code per line. Further tests cover
 * reading spawn files in GBK, UTF-8 and UTF-16, refusing non-regular files, and ServerData reading
 * each map file once.
 */
#include "core/spawns/checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/files/paths.h"
#include "core/text/gbk.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

using namespace std::string_literals;

// Map "0", 10 x 8 cells in 14-byte records: back-layer walls on columns 0-2 of rows
// 0-1, front-layer walls on columns 0-2 of row 2 and on all of row 7. Map "D021" is
// listed, but its file ("D021A") is missing.
class CheckerTest : public ::testing::Test {
protected:
    CheckerTest() {
        // The two lambdas mark back-layer and front-layer walls. Both layers count as walls for
        // the rules below.
        folder.Write("0.map", tools::MapFileBytes(
                                  10, 8, tools::kFourteenByteRecords,
                                  [](int x, int y) { return x <= 2 && y <= 1; },
                                  [](int x, int y) { return (x <= 2 && y == 2) || y == 7; }));
        const std::vector<std::string> maps = {"[0 比奇省]", "[D021|D021A 洞]"};
        // D021's file D021A is never written, so D021 is listed but has neither walls nor a size.
        server.SetMaps(maps, folder.Path() + kPathSeparator);
        // Monster names compare exactly, so "Hen" matches and "hen" does not.
        const std::vector<std::string> monsters = {"鸡", "骷髅战士", "Hen"};
        server.SetMonsters(monsters);
    }

    std::vector<Problem> Check(std::vector<std::string> lines) {
        return CheckSpawnLines(lines, server);
    }

    struct RuleCase {
        std::string line;
        int found;  // how many problems of the rule's code the line has
    };

    // Each line checked alone, as line 2 of a list.
    void ExpectRule(ProblemCode code, std::span<const RuleCase> cases) {
        for (const RuleCase& c : cases) {
            int found = 0;
            for (const Problem& problem : Check({"", c.line})) {
                found += problem.Code == code ? 1 : 0;
                EXPECT_EQ(problem.Line, 2u) << c.line;
            }
            EXPECT_EQ(found, c.found) << ProblemCodeName(code) << ": " << c.line;
        }
    }

    testing::TempFolder folder;
    ServerData server;
};

// Each code has a fixed name and level, for example time-not-positive is an error and count-zero a
// warning.
TEST(ProblemCodes, HaveTheirFixedNamesAndLevels) {
    const struct {
        ProblemCode code;
        std::string_view name;
        ProblemLevel level;
    } cases[] = {
        {ProblemCode::TooFewFields, "too-few-fields", ProblemLevel::Error},
        {ProblemCode::BadNumber, "bad-number", ProblemLevel::Error},
        {ProblemCode::UnknownMap, "unknown-map", ProblemLevel::Error},
        {ProblemCode::TimeNotPositive, "time-not-positive", ProblemLevel::Error},
        {ProblemCode::UnknownMonster, "unknown-monster", ProblemLevel::Error},
        {ProblemCode::OutsideMap, "outside-map", ProblemLevel::Error},
        {ProblemCode::CountZero, "count-zero", ProblemLevel::Warning},
        {ProblemCode::CentreWalled, "centre-walled", ProblemLevel::Warning},
        {ProblemCode::AreaWalled, "area-walled", ProblemLevel::Error},
        {ProblemCode::RangeOver255, "range-over-255", ProblemLevel::Warning},
        {ProblemCode::NameTooLong, "name-too-long", ProblemLevel::Warning},
        {ProblemCode::IndentedComment, "indented-comment", ProblemLevel::Warning},
        {ProblemCode::ByteOrderMark, "byte-order-mark", ProblemLevel::Error},
        {ProblemCode::ControlCharacter, "control-character", ProblemLevel::Error},
        {ProblemCode::Utf16WithoutBom, "utf16-without-bom", ProblemLevel::Error},
        {ProblemCode::GateMalformed, "gate-malformed", ProblemLevel::Error},
        {ProblemCode::GateUnknownMap, "gate-unknown-map", ProblemLevel::Error},
        {ProblemCode::GateOutsideMap, "gate-outside-map", ProblemLevel::Error},
        {ProblemCode::GateOnWall, "gate-on-wall", ProblemLevel::Warning},
        {ProblemCode::SpawnInSafeZone, "spawn-in-safe-zone", ProblemLevel::Warning},
        {ProblemCode::SpawnOnGate, "spawn-on-gate", ProblemLevel::Warning},
        {ProblemCode::MapDefinedTwice, "map-defined-twice", ProblemLevel::Warning},
        {ProblemCode::UnknownMapFlag, "unknown-map-flag", ProblemLevel::Warning},
        {ProblemCode::NpcOnWall, "npc-on-wall", ProblemLevel::Warning},
        {ProblemCode::NpcUnknownMap, "npc-unknown-map", ProblemLevel::Error},
        {ProblemCode::GuardBrackets, "guard-brackets", ProblemLevel::Warning},
        {ProblemCode::IncludeMissing, "include-missing", ProblemLevel::Error},
        {ProblemCode::MonstersDropped, "monsters-dropped", ProblemLevel::Warning},
        {ProblemCode::MonstersPiled, "monsters-piled", ProblemLevel::Warning},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProblemCodeName(c.code), c.name);
        EXPECT_EQ(LevelOf(c.code), c.level) << c.name;
    }
    EXPECT_EQ(ProblemLevelName(ProblemLevel::Error), "error");
    EXPECT_EQ(ProblemLevelName(ProblemLevel::Warning), "warning");
}

TEST_F(CheckerTest, AWellFormedListAndTheLinesTheServerSkipsHaveNoProblem) {
    // Blank lines, comments starting in column one and loadgen lines (in any case, with or without
    // a file) are skipped. A map name matches in any case, and fields after the seventh are
    // ignored.
    EXPECT_TRUE(Check({"", " \t ", ";0 99 99 nobody", ";", "loadgen other.txt", "LOADGEN",
                       "0 5 5 鸡 2 3 1", "d021\t1\t1\tHen\t0\t1\t60\t0\textra"})
                    .empty());
}

TEST_F(CheckerTest, TooFewFields) {
    // Seven fields are needed, and more are allowed.
    const RuleCase cases[] = {
        {"0 5 5 鸡 2 3 1", 0}, {"0 5 5 鸡 2 3", 1}, {"0", 1}, {"0 5 5 鸡 2 3 1 0 x", 0}};
    ExpectRule(ProblemCode::TooFewFields, cases);
}

TEST_F(CheckerTest, BadNumber) {
    // A sign and leading zeros are accepted. Decimals, hex, exponents, a lone "+", overflow and
    // full-width digits are not. Each bad field counts once, so "0 x y 鸡 r c t" has five, and a
    // missing field is no bad number.
    const RuleCase cases[] = {
        {"0 +5 -0 鸡 007 1 1", 0}, {"0 a 5 鸡 2 3 1", 1},   {"0 5 1.5 鸡 2 3 1", 1},
        {"0 5 5 鸡 + 3 1", 1},     {"0 5 5 鸡 2 0x1 1", 1}, {"0 5 5 鸡 2 3 1e3", 1},
        {"0 x y 鸡 r c t", 5},     {"0 5 5 鸡 2", 0},       {"0 5 5 鸡 2 3 99999999999", 1},
        {"0 5 5 鸡 2 3 ６０", 1},
    };
    ExpectRule(ProblemCode::BadNumber, cases);
}

TEST_F(CheckerTest, UnknownMap) {
    const RuleCase cases[] = {
        {"0 5 5 鸡 2 3 1", 0},      {"d021 5 5 鸡 2 3 1", 0},  // map names without letter case
        {"D021A 5 5 鸡 2 3 1", 1},                             // the file name is not the map name
        {"比奇省 5 5 鸡 2 3 1", 1}, {"00 5 5 鸡 2 3 1", 1},
    };
    ExpectRule(ProblemCode::UnknownMap, cases);
    // With an empty map list the map check is off and any name passes.
    server = ServerData();
    const RuleCase withoutMaps[] = {{"比奇省 5 5 鸡 2 3 1", 0}};
    ExpectRule(ProblemCode::UnknownMap, withoutMaps);
}

TEST_F(CheckerTest, TimeNotPositive) {
    // Both zero and negative times are caught.
    const RuleCase cases[] = {
        {"0 5 5 鸡 2 3 1", 0},
        {"0 5 5 鸡 2 3 0", 1},
        {"0 5 5 鸡 2 3 -5", 1},
        {"0 5 5 鸡 2 3 x", 0},  // a bad number, read as -1, is reported as such
    };
    ExpectRule(ProblemCode::TimeNotPositive, cases);
}

TEST_F(CheckerTest, UnknownMonster) {
    const RuleCase cases[] = {
        {"0 5 5 骷髅战士 2 3 1", 0},
        {"0 5 5 hen 2 3 1", 1},  // monster names compare exactly
        {"0 5 5 骷髅 2 3 1", 1},
        {"0 5 5", 0},
    };
    ExpectRule(ProblemCode::UnknownMonster, cases);
    // With an empty monster list any monster passes. A line too short to hold a monster is not
    // checked for one.
    server = ServerData();
    const RuleCase withoutMonsters[] = {{"0 5 5 hen 2 3 1", 0}};
    ExpectRule(ProblemCode::UnknownMonster, withoutMonsters);
}

TEST_F(CheckerTest, OutsideMap) {
    // Map "0" spans cells (0, 0) to (9, 7). A map whose file cannot be read has no size, and an
    // unknown map is not checked.
    const RuleCase cases[] = {
        {"0 9 7 鸡 2 3 1", 0},       {"0 0 0 鸡 2 3 1", 0},  {"0 10 0 鸡 2 3 1", 1},
        {"0 0 8 鸡 2 3 1", 1},       {"0 -1 0 鸡 2 3 1", 1}, {"0 5 -1 鸡 2 3 1", 1},
        {"D021 999 9 鸡 2 3 1", 0},                 // its file cannot be read
        {"nomap 999 9 鸡 2 3 1", 0}, {"0 999", 0},  // y is missing
    };
    ExpectRule(ProblemCode::OutsideMap, cases);
}

TEST_F(CheckerTest, CountZero) {
    // "00" is zero too; a count that is no number is reported only as a bad number.
    const RuleCase cases[] = {{"0 5 5 鸡 2 0 1", 1},
                              {"0 5 5 鸡 2 00 1", 1},
                              {"0 5 5 鸡 2 1 1", 0},
                              {"0 5 5 鸡 2 x 1", 0}};
    ExpectRule(ProblemCode::CountZero, cases);
}

TEST_F(CheckerTest, CentreWalled) {
    // Only range 0 puts a spawn on its centre alone. With range 1 the same centre is judged by the
    // square instead.
    const RuleCase cases[] = {
        {"0 1 7 鸡 0 1 1", 1},  // a front-layer wall
        {"0 0 0 鸡 0 1 1", 1},  // a back-layer wall
        {"0 5 5 鸡 0 1 1", 0}, {"0 1 7 鸡 1 1 1", 0}, {"0 1 7 鸡 x 1 1", 0},
    };
    ExpectRule(ProblemCode::CentreWalled, cases);
}

TEST_F(CheckerTest, AreaWalled) {
    // The square runs from centre - range to centre + range on each axis, clipped to the map, and
    // is flagged only when every cell in it is a wall. At (5, 7) range 1 the wall row 7 is mixed
    // with open row 6. A huge range covers the whole map without overflowing, and a negative range
    // is not flagged.
    const RuleCase cases[] = {
        {"0 1 1 鸡 1 1 1", 1},  // columns 0-2, rows 0-2: walls of both layers
        {"0 0 0 鸡 1 1 1", 1},  // the square's cells within the map
        {"0 1 1 鸡 2 1 1", 0},  // reaches (3, 0)
        {"0 2 1 鸡 1 1 1", 0},  // open only in its last column, 3
        {"0 1 1 鸡 0 1 1", 0},  // range 0: the centre's own warning
        {"0 5 7 鸡 1 1 1", 0},  {"0 5 7 鸡 2147483647 1 1", 0},  // the whole map
        {"0 1 1 鸡 -1 1 1", 0},
    };
    ExpectRule(ProblemCode::AreaWalled, cases);
}

// Map "band", 300 x 60: walls on columns 40 to 179, wider than the server's walk of
// 31 looks 3 columns apart reaches; map "open", 100 x 60, without walls.
class LandingCheckTest : public CheckerTest {
protected:
    LandingCheckTest() {
        // Walls fill columns 40 to 179, 140 columns across.
        folder.Write("band.map",
                     tools::MapFileBytes(300, 60, [](int x, int) { return x >= 40 && x < 180; }));
        folder.Write("open.map", tools::MapFileBytes(100, 60, [](int, int) { return false; }));
        const std::vector<std::string> maps = {"[band 带]", "[open 原野]"};
        server.SetMaps(maps, folder.Path() + kPathSeparator);
    }
};

TEST_F(LandingCheckTest, MonstersDropped) {
    // The expected loss is count × walled share of the square. At centre 36, range 4, columns 32
    // to 40 are nine, one of them walled, so 10 / 9 ≈ 1.1 is reported. At 35, range 5, eleven
    // columns give 10 / 11 ≈ 0.9, which is not reported. A count or time of 0 spawns nothing, and
    // cells outside the map or on unknown maps are not judged.
    const RuleCase cases[] = {
        {"band 60 30 鸡 12 10 1", 1},  // all in the band
        {"band 36 30 鸡 4 10 1", 1},   // one column of nine: 1.1 of 10
        {"band 35 30 鸡 5 10 1", 0},   // one of eleven: 0.9
        {"band 60 30 鸡 12 0 1", 0},   {"band 60 30 鸡 12 10 0", 0},   // nothing spawns
        {"open 50 30 鸡 30 10 1", 0},  {"band 400 30 鸡 12 10 1", 0},  // outside the map
        {"nomap 60 30 鸡 12 10 1", 0},
    };
    ExpectRule(ProblemCode::MonstersDropped, cases);
    // The same line gives area-walled first, then monsters-dropped with its estimate.
    const std::vector<Problem> problems = Check({"band 60 30 鸡 12 10 1"});
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].Code, ProblemCode::AreaWalled);
    EXPECT_EQ(problems[1].Message,
              "about 10.0 of 10 monsters are never placed: the server's walk from a wall finds "
              "no walkable cell within 31 looks");
}

// Cells left of the map walk into its first three columns.
TEST_F(LandingCheckTest, MonstersPiled) {
    // At x 2, range 30 the square reaches 28 columns left of the map, and those cells pile onto
    // the edge.
    const RuleCase cases[] = {
        {"open 2 30 鸡 30 10 1", 1},
        {"open 50 30 鸡 30 10 1", 0},
        {"open 50 30 鸡 1 10 1", 0},  // nine cells: a tenth of them is no cell
        {"open 0 30 鸡 0 10 1", 0},
    };
    ExpectRule(ProblemCode::MonstersPiled, cases);
}

TEST_F(CheckerTest, RangeOver255) {
    // 255 is the largest range allowed.
    const RuleCase cases[] = {{"0 5 5 鸡 255 1 1", 0}, {"0 5 5 鸡 256 1 1", 1}};
    ExpectRule(ProblemCode::RangeOver255, cases);
}

TEST_F(CheckerTest, NameTooLong) {
    // Lengths are counted in GBK bytes. A monster name may take 14 and a map name 16:
    // "map4567890123456" passes and one more character fails.
    const RuleCase cases[] = {
        {"0 5 5 骷髅战士骷髅战 2 1 1", 0},    // 14 bytes in GBK
        {"0 5 5 骷髅战士骷髅战士 2 1 1", 1},  // 16
        {"0 5 5 HenHenHenHenHe 2 1 1", 0},    // 14
        {"0 5 5 HenHenHenHenHen 2 1 1", 1},   // 15
        {"map4567890123456 5 5 鸡 2 1 1", 0},   {"map45678901234567 5 5 鸡 2 1 1", 1},
        {"比奇省比奇省比奇省 5 5 鸡 2 1 1", 1},  // 18 bytes
    };
    ExpectRule(ProblemCode::NameTooLong, cases);
}

TEST_F(CheckerTest, IndentedCommentIsTheLinesOnlyProblem) {
    // A ";" after leading blanks is the line's one problem. A ";" in column one is a plain
    // comment, and a ";" between fields is not flagged here.
    const RuleCase cases[] = {
        {" ;0 5 5 鸡 2 1 1", 1}, {"\t; 比奇省 monsters", 1}, {";0 5", 0}, {"0 ; 5 鸡 2 1 1", 0}};
    ExpectRule(ProblemCode::IndentedComment, cases);
    EXPECT_EQ(Check({"  ; a comment"}).size(), 1u);
}

TEST_F(CheckerTest, ByteOrderMarkOnTheFirstLineOnly) {
    const std::string marked = "\uFEFF0 5 5 鸡 2 1 1";
    const std::vector<Problem> first = Check({marked, "0 5 5 鸡 2 1 1"});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].Code, ProblemCode::ByteOrderMark);
    EXPECT_EQ(first[0].Line, 1u);
    // Further down the mark is part of the map name, as anywhere else.
    const std::vector<Problem> second = Check({"0 5 5 鸡 2 1 1", marked});
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].Code, ProblemCode::UnknownMap);
    // The line after the mark is checked like any other.
    const std::vector<Problem> comment = Check({"\uFEFF;comment", "\uFEFFloadgen"});
    ASSERT_EQ(comment.size(), 3u);
    EXPECT_EQ(comment[0].Code, ProblemCode::ByteOrderMark);
    EXPECT_EQ(comment[1].Code, ProblemCode::TooFewFields);
    EXPECT_EQ(comment[2].Code, ProblemCode::UnknownMap);
}

TEST_F(CheckerTest, ControlCharacter) {
    // NUL, 0x01, DEL, ESC and the C1 character U+0085 count, while tabs do not. Comments and
    // loadgen lines are checked too, and two ESCs on one line give one problem.
    const RuleCase cases[] = {
        {"0 5 5 鸡\0 2 1 1"s, 1}, {"\t0\t5\t5\t鸡\t2\t1\t1", 0}, {";a comment\x01", 1},
        {"loadgen x\x7F", 1},     {"0 5 5 鸡\x1B\x1B 2 1 1", 1}, {"0 5 5 鸡 2 1 1\xC2\x85", 1},
    };
    ExpectRule(ProblemCode::ControlCharacter, cases);
}

TEST_F(CheckerTest, ReportsEachProblemOnItsLineInLineOrderWithItsFacts) {
    const std::vector<Problem> problems =
        Check({"0 5 5 鸡 2 1 1", "0 12 3 Nobody 300 0 0", "", "0 1 1 鸡 1 1 1", "0 1 1"});
    std::vector<std::string> seen;
    for (const Problem& problem : problems) {
        seen.push_back(std::to_string(problem.Line) + " " +
                       std::string(ProblemCodeName(problem.Code)) + ": " + problem.Message);
    }
    EXPECT_EQ(seen,
              std::vector<std::string>({
                  "2 unknown-monster: monster \"Nobody\" is not in the monster list",
                  "2 time-not-positive: time 0 is below 1: the server never spawns it",
                  "2 count-zero: count 0: nothing spawns",
                  "2 range-over-255: range 300 is above 255: the server keeps it in one byte",
                  "2 outside-map: (12, 3) lies outside the map, whose cells are (0, 0) to (9, 7)",
                  "4 area-walled: every cell from (0, 0) to (2, 2) is a wall for the server: "
                  "nothing ever spawns",
                  "5 too-few-fields: 3 fields where the server reads 7: map x y monster range "
                  "count time",
              }));
}

TEST_F(CheckerTest, ReadsEachMapFileOnceAndKeepsItsWalls) {
    // The walls stay cached in the ServerData, so removing the file changes nothing for the same
    // server. A fresh ServerData cannot read the file, so the map has no size and no cell is
    // outside it.
    ASSERT_EQ(Check({"0 10 0 鸡 2 3 1"}).size(), 1u);
    std::filesystem::remove(PathFromText(folder.File("0.map")));
    EXPECT_EQ(Check({"0 10 0 鸡 2 3 1"}).size(), 1u) << "the walls were read again";
    ServerData fresh;
    const std::vector<std::string> maps = {"[0 比奇省]"};
    fresh.SetMaps(maps, folder.Path() + kPathSeparator);
    const std::vector<std::string> line = {"0 10 0 鸡 2 3 1"};
    EXPECT_TRUE(CheckSpawnLines(line, fresh).empty()) << "without its file a map has no size";
}

TEST(ReadSpawnFile, KeepsAByteOrderMarkForTheCheckerAndDecodesLikeTheLists) {
    const testing::TempFolder folder;
    const struct {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"GBK", TextToBytes("0 1 1 鸡 1 1 1\r\n;x\r\n"), {"0 1 1 鸡 1 1 1", ";x"}},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF"
         "0 1\n",
         {"\uFEFF0 1"}},
        {"UTF-16 with a mark",
         "\xFF\xFE"
         "0\0 \0"
         "1\0"s,
         {"\uFEFF0 1"}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadSpawnFile(folder.Write("MonGen.txt", c.bytes)), c.lines) << c.what;
    }
    EXPECT_EQ(ReadSpawnFile(folder.File("missing.txt")), std::nullopt);
}

TEST(ReadSpawnFileText, RefusesWhatIsNoRegularFileAtOnce) {
    // Each non-regular input is refused as NotRegular and its kind is reported. A missing path is
    // NotFound instead.
    const testing::TempFolder folder;
    for (const auto& input : testing::NonRegularInputs(folder)) {
        SCOPED_TRACE(input.What);
        const ReadResult<SpawnFileText> file = ReadSpawnFileText(input.Path);
        EXPECT_EQ(file.Failure.Refusal, ReadRefusal::NotRegular);
        EXPECT_EQ(file.Failure.Kind, input.Kind);
    }
    EXPECT_EQ(ReadSpawnFileText(folder.File("missing.txt")).Failure.Refusal, ReadRefusal::NotFound);
}

// Its lines are no text: one error says why, in place of a control character on each line.
TEST(CheckSpawnFile, NamesAFileThatLooksLikeUtf16WithoutAMark) {
    const testing::TempFolder folder;
    ServerData server;
    const ReadResult<SpawnFileText> utf16 = ReadSpawnFileText(folder.Write("utf16.txt",
                                                                           "0\0 \0"
                                                                           "5\0 \0"
                                                                           "5\0\r\0\n\0"s));
    ASSERT_TRUE(utf16.Ok());
    const std::vector<Problem> problems = CheckSpawnFile(utf16.Value, server);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].Line, 1u);
    EXPECT_EQ(problems[0].Code, ProblemCode::Utf16WithoutBom);
    EXPECT_EQ(ProblemCodeName(problems[0].Code), "utf16-without-bom");
    EXPECT_EQ(LevelOf(problems[0].Code), ProblemLevel::Error);

    // An empty ServerData turns off the map and monster checks, so the GBK line shows only its
    // count of 0.
    const ReadResult<SpawnFileText> gbk =
        ReadSpawnFileText(folder.Write("gbk.txt", TextToBytes("0 5 5 鸡 2 0 1\r\n")));
    ASSERT_TRUE(gbk.Ok());
    EXPECT_FALSE(gbk.Value.Utf16WithoutBom);
    const std::vector<Problem> lineProblems = CheckSpawnFile(gbk.Value, server);
    ASSERT_EQ(lineProblems.size(), 1u);
    EXPECT_EQ(lineProblems[0].Code, ProblemCode::CountZero);
}

// Maps on one file share its walls: the file is read once, for the first of them.
TEST(ServerDataWalls, MapsOnOneFileReadItOnce) {
    const testing::TempFolder folder;
    const std::string file =
        folder.Write("D021.map", tools::MapFileBytes(4, 4, [](int x, int) { return x == 0; }));
    ServerData server;
    // D022 names its file "d021" in another case than D021.map. SetMaps gets the folder without a
    // trailing separator here.
    const std::vector<std::string> maps = {"[D021 洞]", "[D022|d021 洞二]", "[D023 三]"};
    server.SetMaps(maps, folder.Path());
    ASSERT_TRUE(server.Walls("d021"));
    std::filesystem::remove(PathFromText(file));
    // The file was removed after D021's walls were read, yet D022 still finds them. D023's file
    // never existed, so it has no walls.
    const MapWalls* shared = server.Walls("D022");
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->IsWall(0, 3));
    EXPECT_FALSE(server.Walls("D023"));
}

}  // namespace
}  // namespace kestrune
