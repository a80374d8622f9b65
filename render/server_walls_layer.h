// The server's own walls as the map view and kestrune-cli render show them: the cells that the
// front layer walls where the back layer leaves them open, which the map picture shows white but
// the server refuses, in mid grey over the picture.
#pragma once

#include <QColor>
#include <QImage>

#include "core/map/map_walls.h"

namespace kestrune {

inline const QColor kServerWallGrey(128, 128, 128);

// A shade layer of the map's size for ColouredCells: grey at those cells,
// transparent elsewhere. A null image when the map is too large to hold one.
QImage ServerWallsLayer(const MapWalls& walls);

}  // namespace kestrune
