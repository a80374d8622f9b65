#include "map_grid.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "files.h"
#include "map_path.h"
#include "mono_image.h"

namespace kestrune {

namespace {

// A ".MAP" file: a 52-byte header, then one 12-byte record per cell, column by column.
constexpr std::size_t kHeaderSize = 52;
constexpr std::size_t kCellSize = 12;
constexpr std::string_view kTitle = "Legend of mir";
constexpr std::size_t kTitleOffset = 5;
constexpr std::size_t kBlockedByte = 1;       // offset of the blocked flag in a record
constexpr unsigned char kBlockedFlag = 0x80;  // set: blocked, clear: passable

bool HasTitle(std::string_view file) {
    return file.size() >= kTitleOffset + kTitle.size() &&
           file.substr(kTitleOffset, kTitle.size()) == kTitle;
}

// The length of a map file is the header plus whole records. Lengths below the
// header's own pass too when they miss it by whole records (28 and 40 bytes).
bool HasWholeRecords(std::string_view file) {
    const auto beyondHeader =
        static_cast<long long>(file.size()) - static_cast<long long>(kHeaderSize);
    return beyondHeader % static_cast<long long>(kCellSize) == 0;
}

std::size_t RecordCount(std::string_view file) {
    return file.size() < kHeaderSize ? 0 : (file.size() - kHeaderSize) / kCellSize;
}

std::int32_t ReadUint16(std::string_view file, std::size_t offset) {
    const auto low = static_cast<unsigned char>(file[offset]);
    const auto high = static_cast<unsigned char>(file[offset + 1]);
    return low | high << 8;
}

// Bit 7 set when the cell of this record can be walked on.
unsigned PassableBit(const char* record) {
    return ~static_cast<unsigned>(static_cast<unsigned char>(record[kBlockedByte])) & kBlockedFlag;
}

// Paints the passable cells white, eight columns at a time: the cells of one row in
// columns x to x + 7 are one byte of the image, so each byte is written once, from
// the records of eight columns read side by side. The records run column by column.
void PaintPassableCells(std::string_view records, std::int32_t width, std::int32_t height,
                        MonoImage& image) {
    const std::size_t columnBytes = static_cast<std::size_t>(height) * kCellSize;
    for (std::int32_t x = 0; x < width; x += 8) {
        // Past the last column, the last column stands in: its bits are dropped.
        std::array<const char*, 8> column{};
        for (std::int32_t i = 0; i < 8; ++i) {
            column[i] =
                records.data() + static_cast<std::size_t>(std::min(x + i, width - 1)) * columnBytes;
        }
        for (std::int32_t y = 0; y < height; ++y) {
            const std::size_t offset = static_cast<std::size_t>(y) * kCellSize;
            unsigned white = 0;
            for (std::size_t i = 0; i < 8; ++i) {
                white |= PassableBit(column[i] + offset) >> i;
            }
            SetEightImagePixels(image, x, y, white);
        }
    }
}

}  // namespace

std::optional<MapGrid> MapGridFromBytes(std::string_view file) {
    if (!HasTitle(file) || !HasWholeRecords(file)) {
        return std::nullopt;
    }
    MapGrid grid;
    grid.Width = ReadUint16(file, 0);
    grid.Height = ReadUint16(file, 2);
    // A map needs a record for every cell: a file that ends early is not read past
    // its end, and nothing is allocated for cells it does not hold.
    const auto cells = static_cast<std::size_t>(grid.Width) * static_cast<std::size_t>(grid.Height);
    if (RecordCount(file) < cells) {
        return std::nullopt;
    }
    // A map with no cells (width or height 0) gives no image, so it is rejected
    // like any other file that is not a map: the caller keeps what it shows.
    auto image = CreateImage(grid.Width, grid.Height);
    if (!image) {
        return std::nullopt;
    }
    PaintPassableCells(file.substr(kHeaderSize), grid.Width, grid.Height, *image);
    grid.BmpBytes = ImageAsBmp(std::move(*image));
    return grid;
}

std::optional<MapGrid> LoadMapGrid(std::string_view path) {
    const auto found = FindMapFile(path);
    if (!found) {
        return std::nullopt;
    }
    const auto file = ReadWholeFile(*found);
    if (!file) {
        return std::nullopt;
    }
    return MapGridFromBytes(*file);
}

}  // namespace kestrune
