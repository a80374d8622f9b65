// The ".MAP" reader: a map's size and its passability picture, or why the map is
// not shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "map/map_file.h"
#include "map/map_walls.h"
#include "map/mono_image.h"

namespace kestrune {

// The widest and tallest map shown, in cells: its picture takes 32 MiB.
inline constexpr std::int32_t kLargestShownSide = 16384;

struct MapGrid {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    MonoImage Picture;  // white pixels for passable cells, black elsewhere

    // The picture as the bytes of a BMP file, viewed in the picture's own storage.
    std::string_view BmpBytes() const { return Picture.Bmp(); }
};

struct MapLoadResult {
    std::optional<MapGrid> Grid;            // the map, unless it is refused
    MapRefusal Refusal = MapRefusal::None;  // why it is refused
    std::string Path;                       // the file read, else the path asked for
    std::int32_t ClaimedWidth = 0;          // the size in the file's header, once read
    std::int32_t ClaimedHeight = 0;
    std::optional<RecordKindBySize> KindBySize;  // when the file's size chose its record kind
};

// The map in the given file bytes, or nothing when they are not a map, it is
// wider or taller than kLargestShownSide or there is no memory for its picture.
std::optional<MapGrid> MapGridFromBytes(std::string_view fileBytes);

// Reads the map file at `path`, or says why it is not shown. Where letter case
// counts in file names, a file whose name differs from the asked one only in ASCII
// letter case is read in its place (see FindFileInAnyCase). The header is checked against
// the file's length before anything else is read; the records are mapped into
// memory, not copied, so the heap holds the picture and little else. A lack of
// memory is a refusal, never an exception.
MapLoadResult LoadMapGridWithReason(std::string_view path);

// A map read once for the view: LoadMapGridWithReason's result and the map's walls
// (nothing when the map is refused or there is no memory for them), both from one
// pass over the records.
struct MapWithWalls {
    MapLoadResult Load;
    std::optional<MapWalls> Walls;
};
MapWithWalls LoadMapWithWalls(std::string_view path);

// LoadMapGridWithReason's map, for callers that need no reason.
std::optional<MapGrid> LoadMapGrid(std::string_view path);

}  // namespace kestrune
