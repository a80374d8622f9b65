// A map's picture as the window shows it: passable cells white, blocked cells black,
// and on request the cells that only the front layer walls, which the server refuses
// too, in mid grey.
#pragma once

#include <QImage>
#include <optional>

#include "core/map/map_walls.h"

namespace kestrune::cli {

enum class ServerWalls { Hidden, Shown };

// The picture, each cell `zoom` x `zoom` pixels (zoom 1 or more), in 8-bit grey;
// nothing when it would be too large to make.
std::optional<QImage> MapPicture(const MapWalls& walls, ServerWalls serverWalls, int zoom);

}  // namespace kestrune::cli
