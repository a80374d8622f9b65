// The cells that the game server refuses, as it reads them from a ".MAP" file: the
// back-layer wall (the one LoadMapGrid's image shows black) and the front-layer wall,
// one bit per cell and layer.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrune {

struct MapRecords;

class MapWalls {
public:
    // Every cell open; throws std::bad_alloc when there is no memory for them.
    MapWalls(std::int32_t width, std::int32_t height);

    // Sets the walls of the cells in columns x to x + 7 of row y, x a multiple of 8:
    // the bits of `back` and `front`, column x in bit 0.
    void SetEightCells(std::int32_t x, std::int32_t y, unsigned back, unsigned front) {
        // These cells are one byte of a row's words, which is stored alone: a plain
        // store, where changing the word would first have to load it.
        static_assert(std::endian::native == std::endian::little);
        const std::size_t at = static_cast<std::size_t>(y) * RowWords_ * sizeof(Word) +
                               static_cast<std::size_t>(x / 8);
        reinterpret_cast<unsigned char*>(Back_.data())[at] = static_cast<unsigned char>(back);
        reinterpret_cast<unsigned char*>(Front_.data())[at] = static_cast<unsigned char>(front);
    }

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

    // The walls of a row 64 cells at a time: bit i of word w is the cell in column
    // 64w + i; cells past the last column are 0.
    using Word = std::uint64_t;
    std::size_t RowWords() const { return RowWords_; }
    // The cells of row y that the back layer walls.
    Word BackWord(std::int32_t y, std::size_t word) const {
        return Back_[static_cast<std::size_t>(y) * RowWords_ + word];
    }
    // The cells of row y that only the front layer walls.
    Word FrontOnlyWord(std::int32_t y, std::size_t word) const {
        const std::size_t at = static_cast<std::size_t>(y) * RowWords_ + word;
        return Front_[at] & ~Back_[at];
    }

private:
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

// The walls of the records of a map; throws std::bad_alloc when there is no memory.
MapWalls WallsOfRecords(const MapRecords& records);

// The walls of the map in the given file bytes, or nothing when they are not a map
// (see FindMapRecords) or there is no memory for the walls.
std::optional<MapWalls> MapWallsFromBytes(std::string_view file);

// Reads the map file at `path`, found and read as LoadMapGrid finds and reads it
// (without the limit on its size), or gives nothing when it is missing, unreadable
// or not a map, or there is no memory for it.
std::optional<MapWalls> LoadMapWalls(std::string_view path);

}  // namespace kestrune
