/*
 * Checks MapHeatOf, which adds up per cell the monsters expected from the spawn lines of one map,
 * matching the map name whatever the letters' case. Lines of another map, with a count or time of
 * zero, or with too few fields add nothing and are left out of SpawnLines. Most is the largest
 * cell, and a stop already requested ends the sum before any line.
 */
#include "core/spawns/map_heat.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "core/map/map_walls.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

// Builds walls of the given size with no blocked cell, so every cell can take a monster.
MapWalls OpenMap(int width, int height) {
    return *MapWallsFromBytes(tools::MapFileBytes(static_cast<std::uint16_t>(width),
                                                  static_cast<std::uint16_t>(height),
                                                  [](int, int) { return false; }));
}

double Sum(const MapHeat& heat) {
    return std::accumulate(heat.Monsters.begin(), heat.Monsters.end(), 0.0);
}

TEST(MapHeat, AddsUpTheLinesThatSpawnOnTheMapWhateverTheLettersCase) {
    const MapWalls walls = OpenMap(40, 30);
    const std::vector<std::string> lines = {
        ";[D1 平原]",
        "D1 10 10 鸡 0 3 5",        // three on one cell
        "d1\t10\t10\t鹿\t1\t9\t5",  // nine over 3 × 3 cells, one on each
        "D2 10 10 羊 0 50 5",       // another map
        "D1 20 20 羊 0 0 5",        // count 0: never spawns
        "D1 20 20 羊 0 4 0",        // time 0: never spawns
        "D1 20 20 羊 0",            // too few fields
    };
    // Only the first two lines count. The first puts 3 on (10, 10); the second puts 9 over 3 × 3
    // cells. The centre thus holds 3 + 1 = 4 and the total is 12.
    const MapHeat heat = MapHeatOf(walls, "D1", lines);

    EXPECT_EQ(heat.SpawnLines, 2u);
    EXPECT_NEAR(Sum(heat), 12, 1e-4);
    // Cells are stored row by row, so (10, 10) on a 40-wide map is index 410.
    EXPECT_NEAR(heat.Monsters[10 * 40 + 10], 4, 1e-5);
    EXPECT_NEAR(heat.Monsters[11 * 40 + 11], 1, 1e-5);
    EXPECT_FLOAT_EQ(heat.Most, heat.Monsters[10 * 40 + 10]);
    EXPECT_NEAR(heat.Dropped, 0, 1e-9);
}

TEST(MapHeat, OfNoLineIsColdEverywhere) {
    // With no lines the grid still has one entry per cell, 8 × 4 = 32, all zero.
    const MapHeat heat = MapHeatOf(OpenMap(8, 4), "D1", {});
    EXPECT_EQ(heat.Monsters.size(), 32u);
    EXPECT_EQ(Sum(heat), 0);
    EXPECT_EQ(heat.Most, 0);
}

TEST(MapHeat, AStoppedHeatEndsBeforeTheNextLine) {
    const std::vector<std::string> lines = {"D1 1 1 鸡 0 3 5", "D1 2 2 鸡 0 3 5"};
    // The stop is requested before the call, so not even the first line is summed.
    std::stop_source stop;
    stop.request_stop();
    const MapHeat heat = MapHeatOf(OpenMap(8, 4), "D1", lines, stop.get_token());
    EXPECT_EQ(heat.SpawnLines, 0u);
}

}  // namespace
}  // namespace kestrune
