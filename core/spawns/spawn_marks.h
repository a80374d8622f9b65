// Spawn lines as the map shows them: where each spawn stands, the square of its
// range and the fields of its caption, and the line rewritten when a spawn is moved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "spawns/spawn_lines.h"

namespace kestrune {

struct SpawnMark {
    std::string Map;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::string Monster;
    double Range = 0;              // the range field read as the range field of a click
    std::int32_t ServerRange = 0;  // the range field as the servers read it
    std::string CountText;         // the count field as written, for the caption
    std::int32_t Count = 0;        // what the line adds to its map's total
    FieldSpan XSpan;               // where x and y stand in the line
    FieldSpan YSpan;
};

// The spawn of a list line: a line the servers read as a spawn, with all seven
// fields and whole numbers for x and y; nothing for any other line.
std::optional<SpawnMark> ReadSpawnMark(std::string_view line);

// The square that marks a range around a cell: it reaches twice the range to each
// side, each corner truncated toward zero, corners swapped for a negative range.
struct SquareCorners {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};
SquareCorners RangeSquare(double cx, double cy, double range);

// The square in which the servers pick the spawn's cells: the server's range to each
// side of the centre. Nothing for a range below 1: range 0 is the centre alone,
// which RangeSquare already marks.
std::optional<SquareCorners> ServerSquare(const SpawnMark& mark);

// The line with the spawn's x and y replaced; every other byte stays.
std::string MoveSpawnLine(std::string_view line, const SpawnMark& mark, std::int32_t x,
                          std::int32_t y);

}  // namespace kestrune
