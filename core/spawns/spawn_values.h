// A spawn line's values as the servers take them from its fields, for the placement
// of its monsters and the statistics.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "spawns/placement.h"
#include "spawns/spawn_lines.h"

namespace kestrune {

struct SpawnValues {
    std::string_view Map;  // views into the line read
    std::string_view Monster;
    SpawnSpread Spread;
    std::int32_t Time = 0;  // minutes from one regeneration to the next
};

// The eighth field, which the servers read as the chance in 100 that a regeneration's
// batch gathers around one cell; 0 when it is missing or no whole number.
std::int32_t ConcentrationPercent(const SpawnLine& parsed, std::string_view line);

// The values of a spawn line with every field up to the time, each as the server
// reads it (see ServerNumber); nothing for a skipped or include line, or one with
// fewer fields.
std::optional<SpawnValues> ReadSpawnValues(std::string_view line);

// Whether the server spawns the line's monsters at all: a count and a time of at least 1.
inline bool SpawnsMonsters(const SpawnValues& line) {
    return line.Spread.Count >= 1 && line.Time >= 1;
}

}  // namespace kestrune
