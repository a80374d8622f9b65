// A map's walls as a one-bit image, copied a word at a time from MapWalls.
#pragma once

#include <QImage>
#include <QRgb>
#include <cstddef>
#include <cstdint>

#include "core/map/map_walls.h"

namespace kestrune {

// The cells of row y that a layer sets, 64 at a time (see MapWalls::Word).
using WallWords = MapWalls::Word (MapWalls::*)(std::int32_t y, std::size_t word) const;

// An image of the map's size in Format_MonoLSB, one bit per cell as the walls keep
// them: `set` where `words` sets a cell, `clear` elsewhere. A null image when there
// is no memory for it.
QImage WallsImage(const MapWalls& walls, WallWords words, QRgb clear, QRgb set);

}  // namespace kestrune
