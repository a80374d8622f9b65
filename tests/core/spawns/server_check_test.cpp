// Every check of a server folder at once, on the small server of
// tests/support/world_server.h: one table of the problems each file has.
#include "core/spawns/server_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/comparable_paths.h"
#include "tests/support/temp_folder.h"
#include "tests/support/world_server.h"

namespace kestrune {
namespace {

// One problem the check must report: its file, its line and the name of its code. Rows are matched
// by position, so they must follow the order in which CheckServer reports.
struct Expected {
    std::string file;
    std::size_t line;
    std::string_view code;
};

// Writes the small world server into a fresh folder and runs every check from the server's paths.
// Both key lists must be found and no file may fail. Exactly the seventeen problems below must
// come back, in order.
TEST(CheckServer, FindsEachProblemAcrossFilesWithItsFileAndLine) {
    const testing::TempFolder folder;
    const testing::WorldServer files = testing::WriteWorldServer(folder);
    ServerData server;
    // FindServerPaths must find the written server's paths for the dereference to hold. The check
    // also loads what it reads into server, which is looked at after the table.
    const ServerCheck check = CheckServer(*FindServerPaths(files.Server), server);
    EXPECT_TRUE(check.MapInfoFound);
    EXPECT_TRUE(check.SpawnListFound);
    EXPECT_TRUE(check.Failures.empty());
    const Expected expected[] = {
        {files.MapInfo, 3, "unknown-map-flag"},  {files.MapInfo, 3, "unknown-map-flag"},
        {files.MapInfo, 4, "map-defined-twice"}, {files.MapInfo, 6, "include-missing"},
        {files.MapInfo, 9, "gate-malformed"},    {files.MapInfo, 10, "gate-outside-map"},
        {files.MapInfo, 11, "gate-unknown-map"}, {files.MapInfo, 12, "gate-on-wall"},
        {files.Include, 2, "gate-on-wall"},      {files.Merchant, 2, "npc-unknown-map"},
        {files.Npcs, 1, "npc-on-wall"},          {files.GuardList, 1, "guard-brackets"},
        {files.GuardList, 2, "guard-brackets"},  {files.MonGen, 1, "spawn-in-safe-zone"},
        {files.MonGen, 2, "spawn-in-safe-zone"}, {files.MonGen, 4, "include-missing"},
        {files.Extra, 1, "spawn-on-gate"},
    };
    // ASSERT stops the test when the counts differ, so the loop never indexes past the end of
    // either array.
    ASSERT_EQ(check.Problems.size(), std::size(expected));
    for (std::size_t i = 0; i < check.Problems.size(); ++i) {
        const FileProblem& problem = check.Problems[i];
        SCOPED_TRACE(problem.Message);
        // Both paths go through ComparablePath before they are compared.
        EXPECT_EQ(testing::ComparablePath(problem.File), testing::ComparablePath(expected[i].file));
        EXPECT_EQ(problem.Line, expected[i].line);
        EXPECT_EQ(ProblemCodeName(problem.Code), expected[i].code);
    }
    EXPECT_EQ(check.Problems[1].Message,
              "map flag \"NOTHORSE\" is none the servers know: they ignore it");
    EXPECT_EQ(testing::ComparableText(check.Problems[14].Message),
              testing::ComparableText(
                  "the centre (6, 6) of map \"D021\" lies within 2 cells of the start point (5, 5) "
                  "on line 3 of " +
                  files.StartPoint + ", which is safe"));
    // The maps are the server's now, and the spawn checker's checks ran on its lines.
    EXPECT_TRUE(server.HasMap("d022"));
    // The extra spawn file is the last file the check read.
    EXPECT_EQ(testing::ComparablePath(check.FilesRead.back()),
              testing::ComparablePath(files.Extra));
}

// Starts from the Envir folder, not the server folder. It replaces the extra spawn list with two
// lines and collects, in order, only the codes reported for that file.
TEST(CheckServer, ChecksTheSpawnListsLinesAsTheSpawnCheckerDoes) {
    const testing::TempFolder folder;
    const testing::WorldServer files = testing::WriteWorldServer(folder);
    // Both lines name the known monster. The first must give outside-map; the second, whose map
    // NOMAP is none of the server's, must give unknown-map.
    folder.Write("MIR200/envir/MonGen/extra.txt", "D021 80 2 鸡 0 1 1\r\nNOMAP 1 1 鸡 0 1 1\r\n");
    ServerData server;
    const std::vector<std::string> monsters = {"鸡"};
    // The monster list is set before the check, so monster names in spawn lines can be matched
    // against it.
    server.SetMonsters(monsters);
    const ServerCheck check = CheckServer(*FindServerPaths(files.Envir), server);
    std::vector<std::string_view> codes;
    for (const FileProblem& problem : check.Problems) {
        if (testing::ComparablePath(problem.File) == testing::ComparablePath(files.Extra)) {
            codes.push_back(ProblemCodeName(problem.Code));
        }
    }
    EXPECT_EQ(codes, (std::vector<std::string_view>{"outside-map", "unknown-map"}));
    // The check leaves the monster list it was given in place.
    EXPECT_TRUE(server.KnowsMonsters());
}

}  // namespace
}  // namespace kestrune
