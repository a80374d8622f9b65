// Where the monsters of one spawn line land: the expected number on each cell and the
// expected number never placed, by the servers' rule (see placement_rule.h).
//
// Exact where the rule is deterministic: every cell the line may draw is counted with
// its probability, and the walk from a wall is followed look by look. Simulated where
// the rule draws again: a walk that reaches the right margin goes on from random cells;
// those walks are sampled from a generator seeded by the line and the map, enough that
// every figure stays within 2 % of the line's count (three standard deviations).
//
// Pure functions of their arguments: a worker thread may call them on walls that no
// one changes meanwhile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "map/map_walls.h"

namespace kestrune {

// What of a spawn line decides where its monsters land, as the server reads it.
struct SpawnSpread {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Range = 0;  // a negative range draws the centre alone
    std::int32_t Count = 0;
    std::int32_t ConcentrationPercent = 0;  // chance in 100 that a batch gathers
};

struct LandingCell {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    double Monsters = 0;  // expected monsters on the cell, of the line's count
};

struct Landing {
    std::vector<LandingCell> Cells;  // every cell where monsters may land, by row, then column
    double Dropped = 0;              // expected monsters never placed
    std::int64_t SquareWalkableCells = 0;  // cells of the range square that the server walks
};

Landing ExpectedLanding(const MapWalls& walls, const SpawnSpread& spread);

// Landing's Dropped alone, without gathering the cells.
double ExpectedDropped(const MapWalls& walls, const SpawnSpread& spread);

// The expected monsters on the `cells` cells that get the most.
double MostOnCells(const Landing& landing, std::size_t cells);

// What the checker asks of a line's landing, without the cells: the monsters never
// placed, and the most that land on a tenth of the square's walkable cells.
struct LandingSummary {
    double Dropped = 0;
    double MostOnTenth = 0;  // 0 when a tenth of the walkable cells is no cell
    std::int64_t SquareWalkableCells = 0;
};
LandingSummary SummarizeLanding(const MapWalls& walls, const SpawnSpread& spread);

// Adds the line's expected monsters to `monsters`, the cells of the map row by row
// (walls.Width() × walls.Height()); gives the expected monsters never placed.
double AddExpectedMonsters(const MapWalls& walls, const SpawnSpread& spread,
                           std::vector<float>& monsters);

// The expected monsters of all these lines on each cell of the map, row by row.
std::vector<float> ExpectedMonstersPerCell(const MapWalls& walls,
                                           std::span<const SpawnSpread> spreads);

}  // namespace kestrune
