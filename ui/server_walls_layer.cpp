#include "ui/server_walls_layer.h"

#include <algorithm>
#include <cstring>

namespace kestrune {

QImage ServerWallsLayer(const MapWalls& walls) {
    // One bit per cell, the lowest bit first as the walls keep them: set is grey.
    QImage layer(walls.Width(), walls.Height(), QImage::Format_MonoLSB);
    if (layer.isNull()) {
        return layer;
    }
    layer.setColorTable({qRgba(0, 0, 0, 0), kServerWallGrey.rgb()});
    const auto rowBytes = static_cast<std::size_t>(layer.bytesPerLine());
    for (std::int32_t y = 0; y < walls.Height(); ++y) {
        uchar* row = layer.scanLine(y);
        for (std::size_t word = 0; word < walls.RowWords(); ++word) {
            const MapWalls::Word cells = walls.FrontOnlyWord(y, word);
            for (std::size_t byte = 0; byte < 8 && word * 8 + byte < rowBytes; ++byte) {
                row[word * 8 + byte] = static_cast<uchar>(cells >> (8 * byte));
            }
        }
    }
    return layer;
}

}  // namespace kestrune
