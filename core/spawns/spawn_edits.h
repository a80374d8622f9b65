// Edits of spawn lines that keep every byte they do not change: fields replaced in
// place, so that a line's separators, its fields after the seventh and its spelling
// of the other fields stay as they are.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "spawns/spawn_lines.h"

namespace kestrune {

// For each of the seven fields, its new text, or nothing to leave it.
using FieldValues = std::array<std::optional<std::string_view>, kSpawnFieldCount>;

// The line with the fields that have a value replaced; a field the line lacks stays
// missing.
std::string ReplaceFields(std::string_view line, const FieldValues& values);

// The range whose square (twice the range to each side) reaches the cell that lies
// (dx, dy) from the centre: half the larger distance, rounded down.
int RangeReaching(int dx, int dy);

}  // namespace kestrune
