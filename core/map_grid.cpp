#include "map_grid.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "map_records.h"
#include "mono_image.h"

namespace kestrune {

namespace {

// Bit 7 set when the cell of this record can be walked on.
unsigned PassableBit(const char* record) {
    return ~static_cast<unsigned>(static_cast<unsigned char>(record[kBackLayerFlagByte])) &
           kWallFlag;
}

// Paints the passable cells white, eight columns at a time: the cells of one row in
// columns x to x + 7 are one byte of the image, so each byte is written once, from
// the records of eight columns read side by side. The records run column by column.
void PaintPassableCells(const MapRecords& records, MonoImage& image) {
    const std::int32_t width = records.Width;
    for (std::int32_t x = 0; x < width; x += 8) {
        // Past the last column, the last column stands in: its bits are dropped.
        std::array<const char*, 8> column{};
        for (std::int32_t i = 0; i < 8; ++i) {
            column[i] = records.Cell(std::min(x + i, width - 1), 0);
        }
        for (std::int32_t y = 0; y < records.Height; ++y) {
            const std::size_t offset = static_cast<std::size_t>(y) * records.RecordSize;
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
    // A file that ends early is not read past its end, and nothing is allocated
    // for cells it does not hold.
    const std::optional<MapRecords> records = FindMapRecords(file);
    if (!records) {
        return std::nullopt;
    }
    MapGrid grid;
    grid.Width = records->Width;
    grid.Height = records->Height;
    auto image = CreateImage(grid.Width, grid.Height);
    if (!image) {
        return std::nullopt;
    }
    PaintPassableCells(*records, *image);
    grid.BmpBytes = ImageAsBmp(std::move(*image));
    return grid;
}

std::optional<MapGrid> LoadMapGrid(std::string_view path) {
    const auto file = ReadMapFile(path);
    return file ? MapGridFromBytes(*file) : std::nullopt;
}

}  // namespace kestrune
