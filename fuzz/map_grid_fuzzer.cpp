// Map files of any shape and record kind: the walls must accept exactly the
// well-formed ones and the picture those of them within its size, and each must take
// each cell of an accepted map from its own record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/map/map_grid.h"
#include "core/map/map_walls.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrune::fuzz::Require;

constexpr std::size_t kHeaderSize = 52;
constexpr std::size_t kPixelArrayOffset = 64;  // BMP headers, 2-colour palette, 2 bytes padding
constexpr std::size_t kLargestShownSide = 16384;

unsigned Byte(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
}

unsigned Little16(std::string_view bytes, std::size_t offset) {
    return Byte(bytes, offset) | Byte(bytes, offset + 1) << 8;
}

std::uint32_t Little32(std::string_view bytes, std::size_t offset) {
    return Little16(bytes, offset) | static_cast<std::uint32_t>(Little16(bytes, offset + 2)) << 16;
}

std::size_t Cells(std::string_view file) {
    return std::size_t{Little16(file, 0)} * Little16(file, 2);
}

// The record size that a file with a whole header is read with: the one header byte 28
// names, unless the file is not exactly as long as that makes it and another kind's
// records fill it exactly.
std::size_t RecordSize(std::string_view file) {
    const unsigned kind = Byte(file, 28);
    const std::size_t named = kind == 2 ? 14 : kind == 6 ? 36 : 12;
    const auto fills = [&](std::size_t size) {
        return kHeaderSize + Cells(file) * size == file.size();
    };
    if (!fills(named)) {
        for (const std::size_t size : {std::size_t{12}, std::size_t{14}, std::size_t{36}}) {
            if (fills(size)) {
                return size;
            }
        }
    }
    return named;
}

// Offset of the record of the cell in column x and row y.
std::size_t RecordOffset(std::string_view file, std::size_t x, std::size_t y) {
    return kHeaderSize + (x * Little16(file, 2) + y) * RecordSize(file);
}

// A map: a whole header with the title, and a record of the kind it is read with for
// each of at least one cell; what follows the last record does not matter.
bool IsReadableMap(std::string_view file) {
    if (file.size() < kHeaderSize || file.substr(5, 13) != "Legend of mir") {
        return false;
    }
    const std::size_t cells = Cells(file);
    return cells > 0 && (file.size() - kHeaderSize) / RecordSize(file) >= cells;
}

bool HasWallFlag(std::string_view file, std::size_t x, std::size_t y, std::size_t flagByte) {
    return Byte(file, RecordOffset(file, x, y) + flagByte) >= 0x80;
}

void CheckWalls(std::string_view file, const kestrune::MapWalls& walls) {
    Require(walls.Width() == static_cast<std::int32_t>(Little16(file, 0)), "walls' width");
    Require(walls.Height() == static_cast<std::int32_t>(Little16(file, 2)), "walls' height");
    for (std::int32_t x = 0; x < walls.Width(); ++x) {
        for (std::int32_t y = 0; y < walls.Height(); ++y) {
            const auto column = static_cast<std::size_t>(x);
            const auto row = static_cast<std::size_t>(y);
            Require(walls.IsBackWall(x, y) == HasWallFlag(file, column, row, 1),
                    "a back wall exactly where record byte 1 has bit 7");
            Require(walls.IsFrontWall(x, y) == HasWallFlag(file, column, row, 5),
                    "a front wall exactly where record byte 5 has bit 7");
        }
    }
}

// The picture's rows, top-down, are the BMP's pixel array, so checking the rows
// checks both.
void CheckImage(std::string_view file, const kestrune::MapGrid& grid) {
    const std::string_view bmp = grid.BmpBytes();
    const kestrune::MonoImage& picture = grid.Picture;
    const auto width = static_cast<std::size_t>(grid.Width);
    const auto height = static_cast<std::size_t>(grid.Height);
    Require(grid.Width == static_cast<std::int32_t>(Little16(file, 0)), "width from bytes 0-1");
    Require(grid.Height == static_cast<std::int32_t>(Little16(file, 2)), "height from bytes 2-3");
    Require(picture.Width() == grid.Width && picture.Height() == grid.Height, "picture's size");
    const std::size_t stride = (width + 31) / 32 * 4;
    Require(picture.RowStride() == stride, "rows padded to whole 32-bit words");
    Require(bmp.size() == kPixelArrayOffset + stride * height, "BMP holds exactly the pixels");
    Require(bmp.substr(0, 2) == "BM" && Little32(bmp, 2) == bmp.size(), "BMP file header");
    Require(Little32(bmp, 10) == kPixelArrayOffset, "BMP pixel array offset");
    Require(
        Little32(bmp, 18) == width && static_cast<std::int32_t>(Little32(bmp, 22)) == -grid.Height,
        "BMP size, its height negative for top-down rows");
    Require(reinterpret_cast<const char*>(picture.Rows()) == bmp.data() + kPixelArrayOffset,
            "the rows are the BMP's pixel array");
    Require(reinterpret_cast<std::uintptr_t>(picture.Rows()) % 4 == 0, "rows 32-bit aligned");
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* row = picture.Rows() + y * stride;
        for (std::size_t x = 0; x < stride * 8; ++x) {
            const bool white = (row[x / 8] & (0x80u >> (x % 8))) != 0;
            if (x < width) {
                Require(white == !HasWallFlag(file, x, y, 1),
                        "a pixel is white exactly where its cell is passable");
            } else {
                Require(!white, "bits past the last column are clear");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = kestrune::fuzz::AsBytes(data, size);
    const bool shown = IsReadableMap(file) && Little16(file, 0) <= kLargestShownSide &&
                       Little16(file, 2) <= kLargestShownSide;
    const auto grid = kestrune::MapGridFromBytes(file);
    Require(grid.has_value() == shown, "a picture exactly of the well-formed maps within 16384²");
    if (grid) {
        CheckImage(file, *grid);
    }
    const auto walls = kestrune::MapWallsFromBytes(file);
    Require(walls.has_value() == IsReadableMap(file), "walls exactly for the well-formed maps");
    if (walls) {
        CheckWalls(file, *walls);
    }
    return 0;
}
