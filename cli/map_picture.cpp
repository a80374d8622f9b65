#include "cli/map_picture.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "render/coloured_cells.h"
#include "render/server_walls_layer.h"
#include "render/walls_image.h"

namespace kestrune::cli {

namespace {

// QImage counts bytes in a signed int in places: stay within it.
constexpr std::int64_t kLargestPicture = std::numeric_limits<int>::max();

}  // namespace

std::optional<QImage> MapPicture(const MapWalls& walls, ServerWalls serverWalls, int zoom) {
    const std::int64_t width = std::int64_t{walls.Width()} * zoom;
    const std::int64_t height = std::int64_t{walls.Height()} * zoom;
    // Each side first, so that the byte count cannot overflow.
    if (zoom < 1 || width > kLargestPicture || height > kLargestPicture ||
        (width + 3) / 4 * 4 * height > kLargestPicture) {
        return std::nullopt;
    }
    QImage picture(static_cast<int>(width), static_cast<int>(height), QImage::Format_Grayscale8);
    // The picture the window has of the map, one bit per cell (white where the back
    // layer leaves a cell open), and the server's walls as its shade layer.
    const QImage cells = WallsImage(walls, &MapWalls::BackWord, qRgb(255, 255, 255), qRgb(0, 0, 0));
    const QImage shade = serverWalls == ServerWalls::Shown ? ServerWallsLayer(walls) : QImage();
    if (picture.isNull() || cells.isNull() ||
        (serverWalls == ServerWalls::Shown && shade.isNull())) {
        return std::nullopt;
    }
    const auto cellSide = static_cast<std::size_t>(zoom);
    for (std::int32_t y = 0; y < walls.Height(); ++y) {
        // A row of cells in the window's colours, each cell then a square of its grey.
        const QImage coloured = ColouredCells(cells, shade, QRect(0, y, walls.Width(), 1), 1);
        if (coloured.isNull()) {
            return std::nullopt;
        }
        const auto* colours = reinterpret_cast<const QRgb*>(coloured.constScanLine(0));
        uchar* first = picture.scanLine(y * zoom);
        for (std::int32_t x = 0; x < walls.Width(); ++x) {
            std::memset(first + static_cast<std::size_t>(x) * cellSide, qGray(colours[x]),
                        cellSide);
        }
        for (int repeat = 1; repeat < zoom; ++repeat) {
            std::memcpy(picture.scanLine(y * zoom + repeat), first,
                        static_cast<std::size_t>(width));
        }
    }
    return picture;
}

}  // namespace kestrune::cli
