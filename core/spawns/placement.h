// Where the monsters of one spawn line land: the expected number on each cell and the
// expected number never placed, by the servers' rule (see placement_rule.h).
//
// Exact where the rule is deterministic: every cell the line may draw is counted with
// its probability, and the walk from a wall is followed look by look. Where a walk
// reaches the right margin the server draws a new cell: how many of those monsters
// are never placed is exact too, over every cell the new draw may give (see
// placement_map.h); the cells where the others land are sampled, seeded by the line
// and the map, enough that every cell's figure stays within 2 % of the line's count
// (three standard deviations).
//
// A worker thread may call them, with a PlacementMap of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "map/map_walls.h"
#include "spawns/placement_map.h"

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

Landing ExpectedLanding(PlacementMap& map, const SpawnSpread& spread);

// Landing's Dropped alone, without gathering the cells; for a line that draws its
// cells alike, from sums that the map keeps for each row it reads.
double ExpectedDropped(PlacementMap& map, const SpawnSpread& spread);

// The expected monsters on the `cells` cells that get the most.
double MostOnCells(const Landing& landing, std::size_t cells);

// What the checker asks of a line's landing, without the cells.
struct LandingSummary {
    double Dropped = 0;
    // Monsters that a new draw places, spread over half the map's width.
    double PlacedByRedraw = 0;
    // Of the others, those on the tenth of the square's walkable cells that get the
    // most, when they are more than half the count (and a tenth is a cell at least).
    std::optional<double> PiledOnTenth;
    std::int64_t SquareWalkableCells = 0;
};
LandingSummary SummarizeLanding(PlacementMap& map, const SpawnSpread& spread);

// SummarizeLanding's results kept for each map and spread, with each map's placement
// tables: a check of a list again after an edit works out only what is new. The
// walls must outlive it.
class LandingSummaries {
public:
    const LandingSummary& Of(const MapWalls& walls, const SpawnSpread& spread);

private:
    struct Key {
        const MapWalls* Walls;
        SpawnSpread Spread;
        bool operator==(const Key& other) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    PlacementMaps Maps_;
    std::unordered_map<Key, LandingSummary, KeyHash> Summaries_;
};

// Adds the line's expected monsters to `monsters`, the cells of the map row by row
// (width × height); gives the expected monsters never placed.
double AddExpectedMonsters(PlacementMap& map, const SpawnSpread& spread,
                           std::vector<float>& monsters);

// The expected monsters of all these lines on each cell of the map, row by row.
std::vector<float> ExpectedMonstersPerCell(const MapWalls& walls,
                                           std::span<const SpawnSpread> spreads);

}  // namespace kestrune
