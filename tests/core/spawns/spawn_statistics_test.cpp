/*
 * Tests SpawnStatisticsOf, which adds up a list's spawn lines per map, in the order the maps first
 * appear, and per monster. With the server's maps it counts only their lines and reads each map's
 * walkable cells and an ExpectedDropped figure. Without them every map named counts and none has
 * cells.
 */
#include "core/spawns/spawn_statistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/paths.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

// A server of three maps: "0", 100 x 60 with column 50 walled (5,940 walkable cells);
// "D021", 40 x 20 and walled everywhere; "R001", whose file is missing.
class SpawnStatisticsTest : public ::testing::Test {
protected:
    // Writes two map files into the folder and gives the server three maps, with the folder as
    // where their files are found.
    SpawnStatisticsTest() {
        folder.Write("0.map", tools::MapFileBytes(100, 60, [](int x, int) { return x == 50; }));
        folder.Write("D021.map", tools::MapFileBytes(40, 20, [](int, int) { return true; }));
        const std::vector<std::string> maps = {"[0 比奇省]", "[D021 洞穴]", "[R001 王宫]"};
        server.SetMaps(maps, folder.Path() + kPathSeparator);
    }

    testing::TempFolder folder;
    ServerData server;
    // For map 0 only two lines count. The comment, the zero count, the zero time, the five-field
    // line, the include and the empty line add nothing, and "nomap" is none of the server's maps.
    const std::vector<std::string> lines = {
        ";0 20 20 鸡 5 10 2",      "0 20 20 鸡 5 10 2",  "0 70 30 鹿 0 3 60",
        "d021 20 10 鸡 3 4 30",    "R001 5 5 鸡 2 6 10", "nomap 5 5 鸡 2 6 10",
        "0 20 20 鸡 5 0 10",       "0 20 20 鸡 5 5 0",   "0 20 20 鸡 5",
        "D021\t1\t1\t鹿\t0\t1\t1", "loadgen more.txt",   "",
    };
};

TEST_F(SpawnStatisticsTest, AddsUpTheLinesThatSpawnPerMapAndPerMonster) {
    const SpawnStatistics statistics = SpawnStatisticsOf(lines, server);
    ASSERT_EQ(statistics.Maps.size(), 3u);

    const MapStatistics& field = statistics.Maps[0];
    EXPECT_EQ(field.Map, "0");
    EXPECT_EQ(field.SpawnLines, 2u);
    EXPECT_EQ(field.Monsters, 13);
    // Monsters is 10 + 3 = 13. Each line adds count × 60 / time per hour, so 10 × 60 / 2 + 3 × 60
    // / 60 = 303.
    EXPECT_DOUBLE_EQ(field.MonstersPerHour, 10 * 60 / 2 + 3);
    EXPECT_EQ(field.WalkableCells, 5940);
    ASSERT_TRUE(field.MonstersPerThousandWalkableCells);
    EXPECT_NEAR(*field.MonstersPerThousandWalkableCells, 13000.0 / 5940, 1e-9);
    ASSERT_TRUE(field.ExpectedDropped);
    // Neither spawn on map 0 lies near the walled column 50, and the figure is 0. On D021, walled
    // everywhere, it equals all 5 monsters.
    EXPECT_NEAR(*field.ExpectedDropped, 0, 1e-9);

    const MapStatistics& cave = statistics.Maps[1];
    EXPECT_EQ(cave.Map, "d021");  // as its first line spells it
    EXPECT_EQ(cave.SpawnLines, 2u);
    EXPECT_EQ(cave.Monsters, 5);
    // That is 4 × 60 / 30 + 1 × 60 / 1 = 8 + 60 = 68.
    EXPECT_DOUBLE_EQ(cave.MonstersPerHour, 4 * 60 / 30 + 60);
    EXPECT_EQ(cave.WalkableCells, 0);
    // With no walkable cell there is no per-thousand figure at all.
    EXPECT_FALSE(cave.MonstersPerThousandWalkableCells);
    ASSERT_TRUE(cave.ExpectedDropped);
    EXPECT_NEAR(*cave.ExpectedDropped, 5, 1e-9);

    const MapStatistics& hall = statistics.Maps[2];
    EXPECT_EQ(hall.Map, "R001");
    EXPECT_EQ(hall.Monsters, 6);
    // R001's map file is missing, so it has neither cells nor ExpectedDropped, though its 6
    // monsters still count.
    EXPECT_FALSE(hall.WalkableCells);
    EXPECT_FALSE(hall.ExpectedDropped);

    ASSERT_EQ(statistics.Monsters.size(), 2u);
    EXPECT_EQ(statistics.Monsters[0].Monster, "鸡");
    // 鸡 adds 10 on map 0, 4 on d021 and 6 on R001. MapRows holds the indexes of those maps in
    // Maps.
    EXPECT_EQ(statistics.Monsters[0].Monsters, 20);
    EXPECT_EQ(statistics.Monsters[0].Maps, 3u);
    EXPECT_EQ(statistics.Monsters[0].MapRows, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(statistics.Monsters[0].SpawnLines, 3u);
    EXPECT_EQ(statistics.Monsters[1].Monster, "鹿");
    EXPECT_EQ(statistics.Monsters[1].Monsters, 4);
    EXPECT_EQ(statistics.Monsters[1].Maps, 2u);
    EXPECT_EQ(statistics.Monsters[1].MapRows, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(statistics.Monsters[1].SpawnLines, 2u);
}

TEST_F(SpawnStatisticsTest, WithoutTheServersMapsEveryMapCountsAndNoneHasCells) {
    ServerData none;
    const SpawnStatistics statistics = SpawnStatisticsOf(lines, none);
    // Without the server's maps, the "nomap" line counts as a fourth map, so 鸡 totals 20 + 6 = 26.
    ASSERT_EQ(statistics.Maps.size(), 4u);
    EXPECT_EQ(statistics.Maps[3].Map, "nomap");
    for (const MapStatistics& map : statistics.Maps) {
        EXPECT_FALSE(map.WalkableCells) << map.Map;
        EXPECT_FALSE(map.ExpectedDropped) << map.Map;
    }
    EXPECT_EQ(statistics.Monsters[0].Monsters, 26);
}

}  // namespace
}  // namespace kestrune
