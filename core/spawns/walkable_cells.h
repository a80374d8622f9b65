// Counting the cells that the server walks: neither layer walls them.
#pragma once

#include <cstdint>

#include "map/map_walls.h"

namespace kestrune {

// The walkable cells from (left, top) to (right, bottom), both corners included, that
// lie inside the map.
std::int64_t WalkableCellsIn(const MapWalls& walls, std::int64_t left, std::int64_t top,
                             std::int64_t right, std::int64_t bottom);

std::int64_t WalkableCells(const MapWalls& walls);

}  // namespace kestrune
