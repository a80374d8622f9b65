// The cells that the game server refuses, as it reads them from a ".MAP" file: the
// back-layer wall (the one LoadMapGrid's image shows black) and the front-layer wall,
// one bit per cell and layer.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrune {

class MapWalls {
public:
    std::int32_t Width() const { return Width_; }
    std::int32_t Height() const { return Height_; }

    bool Contains(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < Width_ && y < Height_;
    }

    // Cells outside the map are walls of both layers: the server puts nothing there.
    // Back layer: bit 7 of record byte 1.
    bool IsBackWall(std::int32_t x, std::int32_t y) const { return Bit(Back_, x, y); }
    // Front layer: bit 7 of record byte 5, the top bit of the front-layer word.
    bool IsFrontWall(std::int32_t x, std::int32_t y) const { return Bit(Front_, x, y); }
    // A wall for the server: a wall of either layer.
    bool IsWall(std::int32_t x, std::int32_t y) const {
        return IsBackWall(x, y) || IsFrontWall(x, y);
    }

    // True when every cell from (left, top) to (right, bottom), both corners
    // included, that lies inside the map is a wall for the server; also true when
    // none of them does.
    bool AllWalls(std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) const;

private:
    friend std::optional<MapWalls> MapWallsFromBytes(std::string_view file);
    MapWalls(std::int32_t width, std::int32_t height);

    using Word = std::uint64_t;
    static constexpr std::int32_t kWordBits = 64;

    // Rows of the map, each starting at a word of its own.
    std::size_t WordIndex(std::int32_t x, std::int32_t y) const {
        return static_cast<std::size_t>(y) * RowWords_ + static_cast<std::size_t>(x / kWordBits);
    }
    bool Bit(const std::vector<Word>& layer, std::int32_t x, std::int32_t y) const {
        return !Contains(x, y) || (layer[WordIndex(x, y)] >> (x % kWordBits) & 1) != 0;
    }

    std::int32_t Width_;
    std::int32_t Height_;
    std::size_t RowWords_;
    std::vector<Word> Back_;
    std::vector<Word> Front_;
};

// The walls of the map in the given file bytes, or nothing when they are not a map
// (the same files that MapGridFromBytes rejects).
std::optional<MapWalls> MapWallsFromBytes(std::string_view file);

// Reads the map file at `path`, found as LoadMapGrid finds it, or gives nothing when
// it is missing or not a map.
std::optional<MapWalls> LoadMapWalls(std::string_view path);

}  // namespace kestrune
