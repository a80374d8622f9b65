#include "cli/map_picture.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace kestrune::cli {

namespace {

constexpr uchar kPassable = 255;
constexpr uchar kBlocked = 0;
constexpr uchar kServerWall = 128;

// QImage counts bytes in a signed int in places: stay within it.
constexpr std::int64_t kLargestPicture = std::numeric_limits<int>::max();

uchar Shade(const MapWalls& walls, std::int32_t x, std::int32_t y, ServerWalls serverWalls) {
    if (walls.IsBackWall(x, y)) {
        return kBlocked;
    }
    return serverWalls == ServerWalls::Shown && walls.IsFrontWall(x, y) ? kServerWall : kPassable;
}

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
    if (picture.isNull()) {
        return std::nullopt;
    }
    const auto cellSide = static_cast<std::size_t>(zoom);
    for (std::int32_t y = 0; y < walls.Height(); ++y) {
        uchar* first = picture.scanLine(y * zoom);
        for (std::int32_t x = 0; x < walls.Width(); ++x) {
            std::memset(first + static_cast<std::size_t>(x) * cellSide,
                        Shade(walls, x, y, serverWalls), cellSide);
        }
        for (int repeat = 1; repeat < zoom; ++repeat) {
            std::memcpy(picture.scanLine(y * zoom + repeat), first,
                        static_cast<std::size_t>(width));
        }
    }
    return picture;
}

}  // namespace kestrune::cli
