// The walls of one row of a map from one column to another, 64 cells to a word, for
// the walks along the row: cells outside the map are walls.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "map/map_walls.h"

namespace kestrune {

class RowWalls {
public:
    using Word = MapWalls::Word;

    void Load(const MapWalls& walls, std::int32_t y, std::int32_t first, std::int32_t last);

    // Whether the cell in column x, first <= x <= last, is a wall.
    bool IsWall(std::int32_t x) const {
        const auto at = static_cast<std::uint32_t>(x - First_);
        return (Bits_[at / 64] >> (at % 64) & 1) != 0;
    }

    // The open cells of the row's columns.
    std::int64_t OpenCells() const;

    // Calls visit(x) for each wall, right to left.
    template <class Visit>
    void ForEachWallRightToLeft(Visit visit) const {
        for (std::size_t word = Bits_.size(); word-- > 0;) {
            for (Word bits = Bits_[word] & Inside(word); bits != 0;) {
                const int bit = 63 - std::countl_zero(bits);
                bits &= ~(Word{1} << bit);
                visit(First_ + static_cast<std::int32_t>(word * 64) + bit);
            }
        }
    }

    // Calls visit(x) for each open cell.
    template <class Visit>
    void ForEachOpen(Visit visit) const {
        for (std::size_t word = 0; word < Bits_.size(); ++word) {
            for (Word bits = ~Bits_[word] & Inside(word); bits != 0; bits &= bits - 1) {
                visit(First_ + static_cast<std::int32_t>(word * 64) + std::countr_zero(bits));
            }
        }
    }

private:
    // The bits of the word that stand for the row's columns.
    Word Inside(std::size_t word) const {
        const std::int64_t cells = std::int64_t{Last_} - First_ + 1 - std::int64_t(word * 64);
        return cells >= 64 ? ~Word{0} : (Word{1} << cells) - 1;
    }

    std::int32_t First_ = 0;
    std::int32_t Last_ = -1;
    std::vector<Word> Bits_;  // bit i of word w: column First_ + 64w + i
};

}  // namespace kestrune
