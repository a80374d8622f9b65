#include "map_grid.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>

#include "map_records.h"
#include "numbers.h"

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

// The bits of a byte in the other order: the walls keep the first column in the
// lowest bit, the picture in the highest.
constexpr std::array<unsigned char, 256> kReversedBytes = [] {
    std::array<unsigned char, 256> reversed{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        unsigned bits = 0;
        for (unsigned bit = 0; bit < 8; ++bit) {
            bits |= ((byte >> bit) & 1u) << (7 - bit);
        }
        reversed[byte] = static_cast<unsigned char>(bits);
    }
    return reversed;
}();

// The map's picture from its walls: white where the back layer leaves a cell open,
// eight cells at a time. Throws std::bad_alloc when there is no memory for it.
MapGrid GridOfWalls(const MapWalls& walls) {
    std::optional<MonoImage> picture = CreateImage(walls.Width(), walls.Height());
    for (std::int32_t y = 0; y < walls.Height(); ++y) {
        for (std::size_t word = 0; word < walls.RowWords(); ++word) {
            const MapWalls::Word open = ~walls.BackWord(y, word);
            for (std::int32_t byte = 0; byte < 8; ++byte) {
                const auto x = static_cast<std::int32_t>(word) * 64 + byte * 8;
                if (x >= walls.Width()) {
                    break;
                }
                // Columns past the last one are dropped by the picture.
                SetEightImagePixels(*picture, x, y, kReversedBytes[(open >> (8 * byte)) & 0xFF]);
            }
        }
    }
    return MapGrid{walls.Width(), walls.Height(), std::move(*picture)};
}

bool IsShownSize(const MapHeader& header) {
    return header.Width <= kLargestShownSide && header.Height <= kLargestShownSide;
}

// The map of the records; throws std::bad_alloc when there is no memory for its
// picture.
MapGrid PaintGrid(const MapRecords& records) {
    // A map's sides are from 1 to 65535, which the image takes.
    std::optional<MonoImage> picture = CreateImage(records.Width, records.Height);
    PaintPassableCells(records, *picture);
    return MapGrid{records.Width, records.Height, std::move(*picture)};
}

}  // namespace

std::optional<MapGrid> MapGridFromBytes(std::string_view file) {
    // A file that ends early is not read past its end, and nothing is allocated
    // for cells it does not hold.
    const std::optional<MapRecords> records = FindMapRecords(file);
    if (!records || !IsShownSize(*records)) {
        return std::nullopt;
    }
    try {
        return PaintGrid(*records);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

namespace {

// Finds the map file and checks its header and size, then hands its records to
// `read`, which fills in the map; a lack of memory is a refusal, never an exception.
template <class Read>
MapLoadResult LoadCheckedMap(std::string_view path, Read read) {
    OpenedMapFile file = OpenMapFile(path);
    MapLoadResult result;
    result.Refusal = file.Refusal;
    result.Path = std::move(file.Path);
    if (result.Refusal != MapRefusal::None) {
        return result;
    }
    result.ClaimedWidth = file.Header.Width;
    result.ClaimedHeight = file.Header.Height;
    if (!IsShownSize(file.Header)) {
        result.Refusal = MapRefusal::TooLarge;
        return result;
    }
    try {
        const std::optional<MapRecords> records = ReadMapRecords(file);
        if (!records) {
            result.Refusal = MapRefusal::Unreadable;
            return result;
        }
        read(*records, result);
    } catch (const std::bad_alloc&) {
        result.Refusal = MapRefusal::OutOfMemory;
    }
    return result;
}

}  // namespace

MapLoadResult LoadMapGridWithReason(std::string_view path) {
    return LoadCheckedMap(path, [](const MapRecords& records, MapLoadResult& result) {
        result.Grid = PaintGrid(records);
    });
}

MapWithWalls LoadMapWithWalls(std::string_view path) {
    MapWithWalls map;
    map.Load = LoadCheckedMap(path, [&map](const MapRecords& records, MapLoadResult& result) {
        // One pass over the records gives the walls, and the picture comes from them.
        MapWalls walls = WallsOfRecords(records);
        result.Grid = GridOfWalls(walls);
        map.Walls = std::move(walls);
    });
    return map;
}

std::optional<MapGrid> LoadMapGrid(std::string_view path) {
    return LoadMapGridWithReason(path).Grid;
}

std::string RefusalMessage(const MapLoadResult& result) {
    switch (result.Refusal) {
        case MapRefusal::None:
            return {};
        case MapRefusal::FileNotFound:
            return "找不到地图文件：" + result.Path;
        case MapRefusal::Unreadable:
            return "无法读取地图文件：" + result.Path;
        case MapRefusal::NotAMap:
            return "不是地图文件：" + result.Path;
        case MapRefusal::TooLarge:
            return "地图太大（" + NumberToText(result.ClaimedWidth) + " × " +
                   NumberToText(result.ClaimedHeight) + "）：最大 " +
                   NumberToText(kLargestShownSide) + " × " + NumberToText(kLargestShownSide);
        case MapRefusal::OutOfMemory:
            return "内存不足，无法显示地图";
    }
    return {};
}

}  // namespace kestrune
