/*
 * Builds the shade layer: grey where only the front layer walls, transparent elsewhere.
 */
#include "render/server_walls_layer.h"

#include "render/walls_image.h"

namespace kestrune {

QImage ServerWallsLayer(const MapWalls& walls) {
    return WallsImage(walls, &MapWalls::FrontOnlyWord, qRgba(0, 0, 0, 0), kServerWallGrey.rgb());
}

}  // namespace kestrune
