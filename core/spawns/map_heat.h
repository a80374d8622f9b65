// The heat of one map: where the monsters of the lines that spawn on it land, the
// expected number on each cell, and how many are expected never to be placed.
#pragma once

#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "map/map_walls.h"

namespace kestrune {

struct MapHeat {
    std::vector<float> Monsters;  // each cell's, row by row (width × height)
    float Most = 0;               // the most on any cell
    double Dropped = 0;           // expected never to be placed
    std::size_t SpawnLines = 0;   // the lines that spawn on the map
};

// The heat of the lines of `lines` that spawn on the map named `mapName` (ASCII letters
// compared without case, as the servers compare map names), as the server reads them.
// Once `stop` is asked to stop, it ends at the next line with the heat so far.
MapHeat MapHeatOf(const MapWalls& walls, std::string_view mapName,
                  std::span<const std::string> lines, std::stop_token stop = {});

}  // namespace kestrune
