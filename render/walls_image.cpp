/*
 * Packs each row of a layer's 64-cell words into Format_MonoLSB scan lines, one byte at a time, so
 * no cell is handled alone.
 */
#include "render/walls_image.h"

namespace kestrune {

QImage WallsImage(const MapWalls& walls, WallWords words, QRgb clear, QRgb set) {
    QImage image(walls.Width(), walls.Height(), QImage::Format_MonoLSB);
    if (image.isNull()) {
        return image;
    }
    image.setColorTable({clear, set});
    // Stops each row at the scan line's byte width, so a last word that runs past the row's bytes
    // writes nothing beyond them.
    const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
    for (std::int32_t y = 0; y < walls.Height(); ++y) {
        uchar* row = image.scanLine(y);
        for (std::size_t word = 0; word < walls.RowWords(); ++word) {
            const MapWalls::Word cells = (walls.*words)(y, word);
            for (std::size_t byte = 0; byte < 8 && word * 8 + byte < rowBytes; ++byte) {
                // Shifts byte n of the word out arithmetically, so the result is the same whatever
                // the host's byte order.
                row[word * 8 + byte] = static_cast<uchar>(cells >> (8 * byte));
            }
        }
    }
    return image;
}

}  // namespace kestrune
