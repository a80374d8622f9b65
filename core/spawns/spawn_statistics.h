// What each map and each monster of a spawn list holds: the lines that the server
// spawns (every field up to the time, a count and a time of at least 1, on a map of
// the MapInfo file when the server's maps are known), added up per map and per
// monster, in the order the list first names them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "server/server_data.h"

namespace kestrune {

struct MapStatistics {
    std::string Map;  // spelt as the first of its lines spells it
    std::size_t SpawnLines = 0;
    std::int64_t Monsters = 0;
    // The most that the lines spawn in an hour: each line's count every time minutes.
    double MonstersPerHour = 0;
    // Known when the map's file can be read:
    std::optional<std::int64_t> WalkableCells;
    std::optional<double> MonstersPerThousandWalkableCells;  // none on a map without any
    std::optional<double> ExpectedDropped;                   // monsters expected never to be placed
};

struct MonsterStatistics {
    std::string Monster;
    std::int64_t Monsters = 0;
    std::size_t Maps = 0;
    std::vector<std::size_t> MapRows;  // of those maps in SpawnStatistics::Maps, in order
    std::size_t SpawnLines = 0;
};

struct SpawnStatistics {
    std::vector<MapStatistics> Maps;
    std::vector<MonsterStatistics> Monsters;
};

// The tables of these lines; the maps' walls are read through `server` and stay in it.
SpawnStatistics SpawnStatisticsOf(std::span<const std::string> lines, ServerData& server);

}  // namespace kestrune
