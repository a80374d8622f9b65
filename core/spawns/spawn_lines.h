// One reading of a spawn-list line, as the game servers read the lines of their
// monster-generation lists. The checker, the map's overlays and the command line
// all read lines through it, so that nothing parses a line twice or differently.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrune {

enum class SpawnLineKind {
    Skipped,  // empty, only spaces and TABs, or ";" in column 1
    Include,  // "loadgen" in any letter case, then a blank or the line's end
    Spawn,    // anything else, read field by field
};

// The fields of a spawn line in the order the servers read them. A line may have
// fewer, or more: the fields after Time are optional.
enum class SpawnField : std::size_t { Map, X, Y, Monster, Range, Count, Time };
inline constexpr std::size_t kSpawnFieldCount = 7;

// Where a field lies in its line, in bytes, so that an edit can replace it and keep
// every other byte.
struct FieldSpan {
    std::size_t Offset = 0;
    std::size_t Length = 0;
};

struct SpawnLine {
    SpawnLineKind Kind = SpawnLineKind::Skipped;
    // The runs of characters between spaces and TABs, in line order; none for a
    // skipped line. For an include line the first is "loadgen".
    std::vector<FieldSpan> Fields;

    bool Has(SpawnField field) const { return Index(field) < Fields.size(); }

    // The field's text in `line`, the line this was read from; "" when it is missing.
    std::string_view Text(std::string_view line, SpawnField field) const {
        return Has(field) ? line.substr(Fields[Index(field)].Offset, Fields[Index(field)].Length)
                          : std::string_view();
    }

private:
    static std::size_t Index(SpawnField field) { return static_cast<std::size_t>(field); }
};

SpawnLine ParseSpawnLine(std::string_view line);

// The number in a field if it is a whole decimal number as the servers read one:
// an optional "+" or "-" and decimal digits, within 32-bit signed integers.
std::optional<std::int32_t> WholeNumber(std::string_view text);

// The value the servers take from a field: its whole number, or, for any other
// text, 0 (-1 for the time).
std::int32_t ServerNumber(std::string_view text, SpawnField field);

// True when two map names name the same map: ASCII letters compare without case,
// every other byte exactly.
bool SameMapName(std::string_view a, std::string_view b);

}  // namespace kestrune
