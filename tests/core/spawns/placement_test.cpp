/*
 * Checks the placement functions, which work out where a spawn spread's monsters are expected to
 * land on a map's walls. They are compared with EngineRegeneration, a step-by-step regeneration
 * drawn with a fixed seed and averaged over many batches. A spread is given as X, Y, Range, Count
 * and ConcentrationPercent, as EngineRegeneration reads it. ExpectedLanding gives the expected
 * monsters per walkable cell and those dropped. MostOnCells, ExpectedDropped, SummarizeLanding and
 * AddExpectedMonsters are checked against it.
 */
#include "core/spawns/placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/map/map_walls.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

using Cell = std::pair<int, int>;  // row, column
using Blocked = std::function<bool(int x, int y)>;

// EXPECT_TRUE reports map bytes that could not be read as walls.
MapWalls MakeWalls(int width, int height, const Blocked& blocked) {
    const auto walls = MapWallsFromBytes(tools::MapFileBytes(
        static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), blocked));
    EXPECT_TRUE(walls);
    return *walls;
}

// The servers' monster regeneration, transcribed statement by statement and run:
// RegenMonsters draws the cells of a batch, AddBaseObject places each monster.
class EngineRegeneration {
public:
    explicit EngineRegeneration(const MapWalls& walls) : Walls_(walls) {}

    // The monsters on each cell and the monsters never placed, averaged over batches.
    std::pair<std::map<Cell, double>, double> Average(const SpawnSpread& spread, int batches) {
        std::map<Cell, double> cells;
        double dropped = 0;
        // One draw per batch decides whether the whole batch is gathered, with
        // ConcentrationPercent chances in 100.
        for (int batch = 0; batch < batches; ++batch) {
            // draw gives -Range to Range; Range 5 takes Random(11) - 5, so -5 to 5.
            const auto draw = [&] { return Random(spread.Range * 2 + 1) - spread.Range; };
            const bool gathered = Random(100) < spread.ConcentrationPercent;
            const int nx = spread.X + draw();
            const int ny = spread.Y + draw();
            for (int i = 0; i < spread.Count; ++i) {
                // A gathered batch puts each monster in the 20 × 20 window from nx - 10 to nx + 9
                // and ny - 10 to ny + 9, around a centre drawn once. Otherwise each monster draws
                // its own cell in the square of side 2 × Range + 1.
                const auto placed = gathered ? Place(nx - 10 + Random(20), ny - 10 + Random(20))
                                             : Place(spread.X + draw(), spread.Y + draw());
                if (placed) {
                    // Each monster adds 1 / batches, so the totals come out as per-batch averages.
                    cells[*placed] += 1.0 / batches;
                } else {
                    dropped += 1.0 / batches;
                }
            }
        }
        return {cells, dropped};
    }

private:
    // Gives 0 to bound - 1, and 0 for a bound under 1.
    int Random(int bound) {
        return bound < 1 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(Engine_);
    }

    // A free cell takes the monster at once. On a wall it steps n20 right until column width - n24
    // - 1. Past that it draws a new x from n24 to n24 + width / 2 - 1, and either steps n20 down
    // or, near the bottom, draws a new y the same way. After 31 looks on walls, the first
    // included, the monster is dropped.
    std::optional<Cell> Place(int x, int y) {
        const int width = Walls_.Width();
        const int height = Walls_.Height();
        // On a 100 × 60 map the step is 3 and the margin 20. On a 40 × 20 map both are 2.
        const int n20 = width < 50 ? 2 : 3;
        const int n24 = height < 250 ? (height < 30 ? 2 : 20) : 50;
        if (!Walls_.IsWall(x, y)) {
            return Cell{y, x};  // Initialize puts it on its cell at once
        }
        for (int n1C = 0;;) {
            if (Walls_.IsWall(x, y)) {
                if (width - n24 - 1 > x) {
                    x += n20;
                } else {
                    x = Random(width / 2) + n24;
                    if (height - n24 - 1 > y) {
                        y += n20;
                    } else {
                        y = Random(height / 2) + n24;
                    }
                }
            } else {
                return Cell{y, x};
            }
            if (++n1C >= 31) {
                return std::nullopt;
            }
        }
    }

    // A reference, so the regeneration must not outlive the walls it was made with.
    const MapWalls& Walls_;
    // The fixed seed makes every run draw the same batches.
    std::mt19937 Engine_{2024};
};

std::map<Cell, double> CellsOf(const Landing& landing) {
    std::map<Cell, double> cells;
    for (const LandingCell& cell : landing.Cells) {
        cells[{cell.Y, cell.X}] = cell.Monsters;
    }
    return cells;
}

double Total(const std::map<Cell, double>& cells) {
    double total = 0;
    for (const auto& [cell, monsters] : cells) {
        total += monsters;
    }
    return total;
}

const Blocked kOpen = [](int, int) { return false; };

// The placement functions on a map of their own.
Landing LandingOn(const MapWalls& walls, const SpawnSpread& spread) {
    PlacementMap map(walls);
    return ExpectedLanding(map, spread);
}

TEST(ExpectedLanding, OnAnOpenMapEveryCellOfTheSquareGetsItsEqualShare) {
    const MapWalls walls = MakeWalls(100, 60, kOpen);
    // Range 5 gives an 11 × 11 square of 121 cells for the 11 monsters.
    const Landing landing = LandingOn(walls, {50, 30, 5, 11, 0});
    ASSERT_EQ(landing.Cells.size(), 121u);
    for (const LandingCell& cell : landing.Cells) {
        EXPECT_NEAR(cell.Monsters, 11.0 / 121, 1e-12) << cell.X << ", " << cell.Y;
        EXPECT_LE(std::abs(cell.X - 50), 5);
        EXPECT_LE(std::abs(cell.Y - 30), 5);
    }
    EXPECT_NEAR(landing.Dropped, 0, 1e-9);
    EXPECT_EQ(landing.SquareWalkableCells, 121);
    // The 12 fullest cells each hold 11 / 121.
    EXPECT_NEAR(MostOnCells(landing, 12), 12 * 11.0 / 121, 1e-9);
}

// Walls move their monsters Step cells right per look: exactly computable cells.
TEST(ExpectedLanding, AWallColumnDoublesTheColumnStepsToItsRight) {
    const MapWalls walls = MakeWalls(100, 60, [](int x, int) { return x == 50; });
    // Range 4 gives a 9 × 9 square with 81 monsters, one per cell. Column 50's share steps 3 right
    // onto column 53, which doubles it, and column 50 keeps none.
    const std::map<Cell, double> cells = CellsOf(LandingOn(walls, {50, 30, 4, 81, 0}));
    EXPECT_FALSE(cells.contains({30, 50}));
    EXPECT_NEAR(cells.at({30, 53}), 2.0, 1e-9);  // its own share and the wall's
    EXPECT_NEAR(cells.at({30, 54}), 1.0, 1e-9);
    EXPECT_NEAR(Total(cells), 81, 1e-9);
}

TEST(ExpectedLanding, ACellLeftOfTheMapWalksIntoItsFirstColumns) {
    const MapWalls walls = MakeWalls(100, 60, kOpen);
    // Range 3 around x 1 draws columns -2 to 4, 7 × 7 = 49 cells, so one monster per cell in each
    // row.
    const std::map<Cell, double> cells = CellsOf(LandingOn(walls, {1, 30, 3, 49, 0}));
    // Columns -2 … 4 drawn, one monster each: -2 and -1 step to 1 and 2.
    EXPECT_NEAR(cells.at({30, 0}), 1.0, 1e-9);
    EXPECT_NEAR(cells.at({30, 1}), 2.0, 1e-9);
    EXPECT_NEAR(cells.at({30, 2}), 2.0, 1e-9);
    EXPECT_NEAR(cells.at({30, 4}), 1.0, 1e-9);
    // Nothing is dropped: all 49 monsters land.
    EXPECT_NEAR(Total(cells), 49, 1e-9);
}

TEST(ExpectedLanding, AMapWalledEverywherePlacesNothing) {
    const MapWalls walls = MakeWalls(80, 40, [](int, int) { return true; });
    const Landing landing = LandingOn(walls, {40, 20, 6, 9, 30});
    EXPECT_TRUE(landing.Cells.empty());
    // Every monster is dropped, 9 of 9.
    EXPECT_DOUBLE_EQ(landing.Dropped, 9);
    EXPECT_EQ(landing.SquareWalkableCells, 0);
}

// The expectation against the regeneration run many times, cell by cell: within 1 % of
// the count on every cell and for the monsters never placed.
TEST(ExpectedLanding, MatchesTheEngineRunManyTimes) {
    // Seeded, so the scattered walls are the same on each run; two values in five are walls.
    std::mt19937 random(7);
    std::vector<bool> scattered(120 * 80);
    for (auto&& cell : scattered) {
        cell = random() % 5 < 2;
    }
    const struct {
        const char* what;
        int width;
        int height;
        Blocked blocked;
        SpawnSpread spread;
    } cases[] = {
        {"an open map", 100, 60, kOpen, {50, 30, 5, 10, 0}},
        {"a walled column", 100, 60, [](int x, int) { return x == 50; }, {50, 30, 4, 10, 0}},
        {"a wall band wider than the looks reach",
         300,
         60,
         [](int x, int) { return x >= 40 && x < 180; },
         {60, 30, 12, 10, 0}},
        {"the left edge", 100, 60, kOpen, {2, 30, 8, 10, 0}},
        {"the top edge: walks that draw a new cell", 100, 60, kOpen, {50, 2, 8, 10, 0}},
        {"the right edge: new cells at once", 100, 60, kOpen, {95, 30, 8, 10, 0}},
        {"the bottom edge: new rows drawn", 100, 60, kOpen, {50, 57, 8, 10, 0}},
        {"a walled square in an open map",
         100,
         60,
         [](int x, int y) { return std::abs(x - 30) <= 6 && std::abs(y - 30) <= 6; },
         {30, 30, 6, 10, 0}},
        {"a narrow, low map (step 2, margin 2)",
         40,
         20,
         [](int x, int y) { return (x * 7 + y * 3) % 5 == 0; },
         {20, 10, 8, 10, 0}},
        {"a map lower than its margin and half its height: new rows drawn below it",
         30,
         30,
         [](int x, int y) { return (x * 7 + y * 3) % 5 == 0; },
         {20, 15, 8, 10, 0}},
        {"scattered walls",
         120,
         80,
         [&](int x, int y) { return scattered[static_cast<std::size_t>(y * 120 + x)]; },
         {60, 40, 10, 10, 0}},
        {"scattered walls, concentrated batches",
         120,
         80,
         [&](int x, int y) { return scattered[static_cast<std::size_t>(y * 120 + x)]; },
         {60, 40, 20, 10, 40}},
        {"always concentrated near the edge", 100, 60, kOpen, {5, 5, 3, 10, 100}},
        {"cells left of the map piled into its first columns", 100, 70, kOpen, {2, 30, 30, 10, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MapWalls walls = MakeWalls(c.width, c.height, c.blocked);
        const Landing landing = LandingOn(walls, c.spread);
        // 40000 batches per case. The tolerance is 1 % of the count, 0.1 monster for a count of
        // 10.
        auto [engineCells, engineDropped] = EngineRegeneration(walls).Average(c.spread, 40000);
        const double tolerance = 0.01 * c.spread.Count;
        EXPECT_NEAR(landing.Dropped, engineDropped, tolerance);
        std::map<Cell, double> expected = CellsOf(landing);
        for (const auto& [cell, monsters] : engineCells) {
            // Cells only the engine reached are added at 0, so they are compared as well.
            expected.try_emplace(cell, 0);
        }
        for (const auto& [cell, monsters] : expected) {
            const auto engine = engineCells.find(cell);
            EXPECT_NEAR(monsters, engine == engineCells.end() ? 0 : engine->second, tolerance)
                << "row " << cell.first << ", column " << cell.second;
        }
        // Placed and dropped monsters add back up to the count.
        EXPECT_NEAR(Total(expected) + landing.Dropped, c.spread.Count, 1e-6);
        PlacementMap map(walls);
        EXPECT_NEAR(ExpectedDropped(map, c.spread), landing.Dropped, 1e-9);
        const LandingSummary summary = SummarizeLanding(map, c.spread);
        EXPECT_NEAR(summary.Dropped, landing.Dropped, 1e-9);
        // The summary's pile leaves out what new draws place, which the landing's holds.
        const double most =
            MostOnCells(landing, static_cast<std::size_t>(landing.SquareWalkableCells / 10));
        // Without redrawn cells, PiledOnTenth equals the most held by a tenth of the square's
        // walkable cells when that exceeds half the count, and is otherwise absent or 0. With
        // redraws it is no more than that.
        if (summary.PlacedByRedraw == 0) {
            EXPECT_NEAR(summary.PiledOnTenth.value_or(0), most > c.spread.Count / 2.0 ? most : 0,
                        1e-9);
        } else {
            EXPECT_LE(summary.PiledOnTenth.value_or(0), most + 1e-9);
        }
    }
}

// Nothing random is drawn, so two runs give equal figures cell by cell.
TEST(ExpectedLanding, TheSameLineGivesTheSameFigures) {
    const MapWalls walls = MakeWalls(100, 60, kOpen);
    const SpawnSpread spread{95, 2, 8, 10, 50};
    const Landing first = LandingOn(walls, spread);
    const Landing second = LandingOn(walls, spread);
    EXPECT_EQ(first.Dropped, second.Dropped);
    ASSERT_EQ(first.Cells.size(), second.Cells.size());
    for (std::size_t i = 0; i < first.Cells.size(); ++i) {
        EXPECT_EQ(first.Cells[i].Monsters, second.Cells[i].Monsters);
    }
}

TEST(ExpectedLanding, LinesThatPlaceNothingOrDrawOneCell) {
    const MapWalls walls = MakeWalls(100, 60, kOpen);
    const Landing none = LandingOn(walls, {50, 30, 5, 0, 0});
    EXPECT_TRUE(none.Cells.empty());
    EXPECT_EQ(none.Dropped, 0);
    // A range of 0 or below draws only the spread's own cell, which takes all 4 monsters.
    for (const int range : {0, -3}) {
        const Landing one = LandingOn(walls, {50, 30, range, 4, 0});
        ASSERT_EQ(one.Cells.size(), 1u) << range;
        EXPECT_EQ(one.Cells[0].X, 50);
        EXPECT_DOUBLE_EQ(one.Cells[0].Monsters, 4);
    }
    // A range far past the map: the quarter drawn right of and below it gets new cells
    // inside it at once, the rest is lost.
    const Landing huge = LandingOn(walls, {50, 30, 2147483647, 10, 0});
    EXPECT_NEAR(huge.Dropped, 7.5, 1e-3);
    // The count of walkable cells is bounded by the map, 100 × 60 = 6000.
    EXPECT_EQ(huge.SquareWalkableCells, 6000);
}

// AddExpectedMonsters adds one spread's landing to a per-cell array and returns what it drops.
TEST(AddExpectedMonsters, AddsEachLineToTheMapsCells) {
    const MapWalls walls = MakeWalls(100, 60, [](int x, int) { return x == 50; });
    PlacementMap map(walls);
    std::vector<float> monsters(100 * 60);
    const SpawnSpread a{50, 30, 4, 81, 0};
    const SpawnSpread b{53, 30, 0, 3, 0};
    EXPECT_NEAR(AddExpectedMonsters(map, a, monsters), 0, 1e-9);
    AddExpectedMonsters(map, b, monsters);
    // Cell (53, 30) holds 2 from a, its own share plus column 50's, and all 3 of b.
    EXPECT_NEAR(monsters[30 * 100 + 53], 5.0, 1e-5);
    EXPECT_NEAR(monsters[30 * 100 + 54], 1.0, 1e-5);
    EXPECT_EQ(monsters[30 * 100 + 50], 0);
}

}  // namespace
}  // namespace kestrune
