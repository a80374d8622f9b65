/*
 * Builds per-map and per-monster tables from spawn-list lines. SpawnStatisticsOf reads each line's
 * server values and keeps those that spawn on an accepted map. It hands them to a Tally, which
 * files each line under its map and its monster in first-seen order. Only in Take are each map's
 * walls used to count walkable cells and, from all of the map's spreads, the monsters expected to
 * be dropped.
 */
#include "spawns/spawn_statistics.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "spawns/placement.h"
#include "spawns/spawn_values.h"
#include "spawns/walkable_cells.h"
#include "text/text.h"

namespace kestrune {

namespace {

constexpr double kMinutesPerHour = 60;
constexpr double kCellsPerThousand = 1000;

// Rows of a table, found by key, in the order their keys first came.
template <class Row>
class Rows {
public:
    struct Found {
        Row& Value;
        bool Added;  // now
        std::size_t Index;
    };
    Found Of(const std::string& key) {
        // try_emplace gives the key the next row index only when the key is new, and the row is
        // appended in step, so indices and rows stay aligned. A returned reference is valid only
        // until another new key may reallocate Rows_.
        const auto [at, added] = Index_.try_emplace(key, Rows_.size());
        if (added) {
            Rows_.emplace_back();
        }
        return {Rows_[at->second], added, at->second};
    }
    // Take moves the rows out, and it is callable only on an rvalue table, which is not used
    // again.
    std::vector<Row> Take() && { return std::move(Rows_); }

private:
    std::unordered_map<std::string, std::size_t> Index_;
    std::vector<Row> Rows_;
};

// A map's row, with what its expected dropped monsters are worked out from once
// all its lines are in: one map at a time, so that only one map's sums are kept.
struct MapTally {
    MapStatistics Row;
    // This is null when the server has no walls for the map; WalkableCells and ExpectedDropped
    // then stay unknown.
    const MapWalls* Walls = nullptr;
    std::vector<SpawnSpread> Spreads;
};

class Tally {
public:
    explicit Tally(ServerData& server) : Server_(server) {}

    void Add(const SpawnValues& line) {
        // The servers compare map names without ASCII letter case.
        const std::string mapKey = AsciiLowerCase(line.Map);
        auto [map, newMap, mapRow] = Maps_.Of(mapKey);
        if (newMap) {
            StartMap(map, line.Map);
        }
        ++map.Row.SpawnLines;
        map.Row.Monsters += line.Spread.Count;
        // Only lines that pass SpawnsMonsters reach here, so the time is at least 1: a count of 5
        // every 30 minutes adds 10 an hour.
        map.Row.MonstersPerHour += line.Spread.Count * kMinutesPerHour / line.Time;
        map.Spreads.push_back(line.Spread);
        auto [monster, newMonster, monsterRow] = Monsters_.Of(std::string(line.Monster));
        if (newMonster) {
            monster.Monster = line.Monster;
        }
        monster.Monsters += line.Spread.Count;
        ++monster.SpawnLines;
        // The key pairs the monster with the lowercased map, so a monster counts once per map,
        // whatever the case of the name. mapRow is the map's index in the table that Take later
        // lays out in the same order.
        if (MonsterMaps_.insert(std::string(line.Monster) + '\n' + mapKey).second) {
            ++monster.Maps;
            monster.MapRows.push_back(mapRow);
        }
    }

    SpawnStatistics Take() && {
        SpawnStatistics statistics{{}, std::move(Monsters_).Take()};
        // Map rows come out in first-seen order, which keeps the indices stored in MapRows valid.
        for (MapTally& map : std::move(Maps_).Take()) {
            if (map.Walls) {
                map.Row.WalkableCells = WalkableCells(*map.Walls);
                map.Row.ExpectedDropped = ExpectedDropped(*map.Walls, map.Spreads);
            }
            // An unknown count compares as not above 0, so maps without walls or without walkable
            // cells get no density. For example, 200 monsters on 50000 cells gives 4.
            if (map.Row.WalkableCells > 0) {
                map.Row.MonstersPerThousandWalkableCells =
                    static_cast<double>(map.Row.Monsters) * kCellsPerThousand /
                    static_cast<double>(*map.Row.WalkableCells);
            }
            statistics.Maps.push_back(std::move(map.Row));
        }
        return statistics;
    }

private:
    void StartMap(MapTally& map, std::string_view name) {
        map.Row.Map = name;
        // Walls are looked up once per map, on the map's first line, through the server, which
        // keeps them.
        map.Walls = Server_.Walls(name);
    }

    static double ExpectedDropped(const MapWalls& walls, std::span<const SpawnSpread> spreads) {
        // One PlacementMap is built per map and shared by all of its spreads.
        PlacementMap map(walls);
        double dropped = 0;
        for (const SpawnSpread& spread : spreads) {
            // The qualified name calls the free ExpectedDropped, not this member of the same name.
            dropped += kestrune::ExpectedDropped(map, spread);
        }
        return dropped;
    }

    ServerData& Server_;
    Rows<MapTally> Maps_;
    Rows<MonsterStatistics> Monsters_;
    std::unordered_set<std::string> MonsterMaps_;  // monster, a line feed, map key
};

bool Spawns(const SpawnValues& line, const ServerData& server) {
    // When the server's map list is unknown, a line is not rejected for its map.
    return SpawnsMonsters(line) && (!server.KnowsMaps() || server.HasMap(line.Map));
}

}  // namespace

SpawnStatistics SpawnStatisticsOf(std::span<const std::string> lines, ServerData& server) {
    Tally tally(server);
    for (const std::string& text : lines) {
        const std::optional<SpawnValues> line = ReadSpawnValues(text);
        if (line && Spawns(*line, server)) {
            tally.Add(*line);
        }
    }
    return std::move(tally).Take();
}

}  // namespace kestrune
