#include "map/map_grid.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <utility>

#include "map/map_records.h"

namespace kestrune {

namespace {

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

// Paints eight cells of a row, white where the back layer leaves them open; these
// cells are one byte of the picture, so each byte is written once.
void PaintEightCells(MonoImage& picture, std::int32_t x, std::int32_t y, unsigned backWalls) {
    // Columns past the last one are dropped by the picture.
    SetEightImagePixels(picture, x, y, kReversedBytes[~backWalls & 0xFFu]);
}

bool IsShownSize(const MapHeader& header) {
    return header.Width <= kLargestShownSide && header.Height <= kLargestShownSide;
}

// Takes no more from the records than the picture.
constexpr auto kPictureOnly = [](std::int32_t, std::int32_t, unsigned, unsigned) {};

// The map of the records, from one pass over them that also hands each eight cells'
// walls to `alsoTake` (see ForEachEightCells). Throws std::bad_alloc when there is no
// memory for its picture.
template <class AlsoTake>
MapGrid PaintGrid(const MapRecords& records, AlsoTake alsoTake) {
    // A map's sides are from 1 to 65535, which the image takes.
    std::optional<MonoImage> picture = CreateImage(records.Width, records.Height);
    ForEachEightCells(records, [&](std::int32_t x, std::int32_t y, unsigned back, unsigned front) {
        PaintEightCells(*picture, x, y, back);
        alsoTake(x, y, back, front);
    });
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
        return PaintGrid(*records, kPictureOnly);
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
    result.KindBySize = file.KindBySize;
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
        result.Grid = PaintGrid(records, kPictureOnly);
    });
}

MapWithWalls LoadMapWithWalls(std::string_view path) {
    MapWithWalls map;
    map.Load = LoadCheckedMap(path, [&map](const MapRecords& records, MapLoadResult& result) {
        // One pass over the records gives the picture and the walls.
        MapWalls walls(records.Width, records.Height);
        result.Grid = PaintGrid(
            records, [&walls](std::int32_t x, std::int32_t y, unsigned back, unsigned front) {
                walls.SetEightCells(x, y, back, front);
            });
        map.Walls = std::move(walls);
    });
    return map;
}

std::optional<MapGrid> LoadMapGrid(std::string_view path) {
    return LoadMapGridWithReason(path).Grid;
}

}  // namespace kestrune
