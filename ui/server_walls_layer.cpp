/*
 * Draws a map's walls one pixel per cell: grey where a cell is a front wall but not a back wall,
 * transparent elsewhere.
 */
#include "ui/server_walls_layer.h"

namespace kestrune {

QImage ServerWallsLayer(const MapWalls& walls) {
    QImage layer(walls.Width(), walls.Height(), QImage::Format_ARGB32_Premultiplied);
    // An image that cannot be made, as for a zero size, is returned null.
    if (layer.isNull()) {
        return layer;
    }
    layer.fill(Qt::transparent);
    const QRgb grey = kServerWallGrey.rgb();
    for (std::int32_t y = 0; y < walls.Height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (std::int32_t x = 0; x < walls.Width(); ++x) {
            if (walls.IsFrontWall(x, y) && !walls.IsBackWall(x, y)) {
                row[x] = grey;
            }
        }
    }
    return layer;
}

}  // namespace kestrune
