// Map files of any shape: the reader must accept exactly the well-formed ones
// and paint each cell of an accepted map from its own record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/map_grid.h"
#include "fuzz/fuzz_support.h"

namespace {

using kestrune::fuzz::Require;

constexpr std::size_t kHeaderSize = 52;
constexpr std::size_t kCellSize = 12;
constexpr std::size_t kPixelArrayOffset = 62;  // BMP file and info headers, 2-colour palette

unsigned Byte(std::string_view bytes, std::size_t offset) {
    return static_cast<unsigned char>(bytes[offset]);
}

unsigned Little16(std::string_view bytes, std::size_t offset) {
    return Byte(bytes, offset) | Byte(bytes, offset + 1) << 8;
}

std::uint32_t Little32(std::string_view bytes, std::size_t offset) {
    return Little16(bytes, offset) | static_cast<std::uint32_t>(Little16(bytes, offset + 2)) << 16;
}

// A map: the title, a length of the header plus whole records (or 28 or 40
// bytes, which pass that test too), and a record for each of at least one cell.
bool IsReadableMap(std::string_view file) {
    if (file.size() < 18 || file.substr(5, 13) != "Legend of mir") {
        return false;
    }
    if (file.size() != 28 && file.size() != 40 &&
        (file.size() < kHeaderSize || (file.size() - kHeaderSize) % kCellSize != 0)) {
        return false;
    }
    const std::size_t cells = std::size_t{Little16(file, 0)} * Little16(file, 2);
    const std::size_t records =
        file.size() < kHeaderSize ? 0 : (file.size() - kHeaderSize) / kCellSize;
    return cells > 0 && records >= cells;
}

void CheckImage(std::string_view file, const kestrune::MapGrid& grid) {
    const std::string_view bmp = grid.BmpBytes;
    const auto width = static_cast<std::size_t>(grid.Width);
    const auto height = static_cast<std::size_t>(grid.Height);
    Require(grid.Width == static_cast<std::int32_t>(Little16(file, 0)), "width from bytes 0-1");
    Require(grid.Height == static_cast<std::int32_t>(Little16(file, 2)), "height from bytes 2-3");
    const std::size_t rowBytes = (width + 31) / 32 * 4;
    Require(bmp.size() == kPixelArrayOffset + rowBytes * height, "BMP holds exactly the pixels");
    Require(bmp.substr(0, 2) == "BM" && Little32(bmp, 2) == bmp.size(), "BMP file header");
    Require(Little32(bmp, 18) == width && Little32(bmp, 22) == height, "BMP size fields");
    for (std::size_t x = 0; x < width; ++x) {
        for (std::size_t y = 0; y < height; ++y) {
            const bool passable = Byte(file, kHeaderSize + (x * height + y) * kCellSize + 1) < 0x80;
            const std::size_t row = kPixelArrayOffset + (height - 1 - y) * rowBytes;
            const bool white = (Byte(bmp, row + x / 8) & (0x80u >> (x % 8))) != 0;
            Require(white == passable, "a pixel is white exactly where its cell is passable");
        }
    }
    // Bits past the last column pad the row and stay clear.
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = width; x < rowBytes * 8; ++x) {
            const std::size_t row = kPixelArrayOffset + y * rowBytes;
            Require((Byte(bmp, row + x / 8) & (0x80u >> (x % 8))) == 0, "row padding is clear");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file = kestrune::fuzz::AsBytes(data, size);
    const auto grid = kestrune::MapGridFromBytes(file);
    Require(grid.has_value() == IsReadableMap(file), "exactly the well-formed maps are read");
    if (grid) {
        CheckImage(file, *grid);
    }
    return 0;
}
