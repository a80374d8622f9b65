#include "render/coloured_cells.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace kestrune {

namespace {

// Where the bits of a row's cells lie: Format_Mono keeps a byte's first cell in its
// highest bit, Format_MonoLSB in its lowest.
struct BitOrder {
    explicit BitOrder(const QImage& image) : LowFirst(image.format() == QImage::Format_MonoLSB) {}
    int Bit(const uchar* row, int x) const {
        return (row[x >> 3] >> (LowFirst ? x & 7 : 7 - (x & 7))) & 1;
    }
    bool LowFirst;
};

// The colour under a shade: unchanged where the shade is transparent, else the darker
// of the two in each channel.
QRgb Darkened(QRgb colour, QRgb shade) {
    if (qAlpha(shade) == 0) {
        return colour;
    }
    return qRgb(std::min(qRed(colour), qRed(shade)), std::min(qGreen(colour), qGreen(shade)),
                std::min(qBlue(colour), qBlue(shade)));
}

}  // namespace

QImage ColouredCells(const QImage& picture, const QImage& shade, const QRect& part, int step) {
    QImage coloured((part.width() + step - 1) / step, (part.height() + step - 1) / step,
                    QImage::Format_RGB32);
    if (coloured.isNull()) {
        return coloured;
    }
    // The colour of a cell by its picture bit and its shade bit (as bit 1).
    const bool shaded = !shade.isNull();
    std::array<QRgb, 4> colours{};
    for (int cell = 0; cell < 2; ++cell) {
        for (int shadeBit = 0; shadeBit < 2; ++shadeBit) {
            colours[cell | shadeBit << 1] =
                shaded ? Darkened(picture.color(cell), shade.color(shadeBit)) : picture.color(cell);
        }
    }
    const BitOrder pictureOrder(picture);
    const BitOrder shadeOrder(shaded ? shade : picture);
    // With one pixel per cell, the eight cells of a picture byte without shade are
    // copied from a table of every byte's eight colours.
    std::vector<std::array<QRgb, 8>> eights(step == 1 ? 256 : 0);
    for (std::size_t byte = 0; byte < eights.size(); ++byte) {
        const uchar bits = static_cast<uchar>(byte);
        for (int x = 0; x < 8; ++x) {
            eights[byte][static_cast<std::size_t>(x)] = colours[pictureOrder.Bit(&bits, x)];
        }
    }
    const int width = coloured.width();
    for (int row = 0; row < coloured.height(); ++row) {
        const int y = part.top() + row * step;
        const uchar* cells = picture.constScanLine(y);
        const uchar* shades = shaded ? shade.constScanLine(y) : nullptr;
        auto* pixels = reinterpret_cast<QRgb*>(coloured.scanLine(row));
        for (int column = 0, x = part.left(); column < width;) {
            const int byte = x >> 3;
            if (step == 1 && x % 8 == 0 && column + 8 <= width && (!shades || shades[byte] == 0)) {
                std::memcpy(pixels + column, eights[static_cast<std::size_t>(cells[byte])].data(),
                            sizeof(eights[0]));
                column += 8;
                x += 8;
                continue;
            }
            const int shadeBit = shades ? shadeOrder.Bit(shades, x) : 0;
            pixels[column] = colours[pictureOrder.Bit(cells, x) | shadeBit << 1];
            ++column;
            x += step;
        }
    }
    return coloured;
}

}  // namespace kestrune
