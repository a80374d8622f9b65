/*
 * Builds one map's heat. Each line of the list is read as the server reads it, and each line that
 * spawns monsters on the map adds its expected monsters per cell and its dropped monsters into one
 * grid. The largest cell is taken at the end.
 */
#include "spawns/map_heat.h"

#include <algorithm>
#include <optional>

#include "spawns/placement.h"
#include "spawns/spawn_values.h"
#include "text/text.h"

namespace kestrune {

MapHeat MapHeatOf(const MapWalls& walls, std::string_view mapName,
                  std::span<const std::string> lines, std::stop_token stop) {
    MapHeat heat;
    heat.Monsters.resize(static_cast<std::size_t>(walls.Width()) *
                         static_cast<std::size_t>(walls.Height()));
    // Every line shares this map, so the row tables it fills for one line serve the next.
    PlacementMap map(walls);
    const std::string mapKey = AsciiLowerCase(mapName);
    for (const std::string& text : lines) {
        if (stop.stop_requested()) {
            break;
        }
        const std::optional<SpawnValues> line = ReadSpawnValues(text);
        if (line && SpawnsMonsters(*line) && AsciiLowerCase(line->Map) == mapKey) {
            heat.Dropped += AddExpectedMonsters(map, line->Spread, heat.Monsters);
            ++heat.SpawnLines;
        }
    }
    if (!heat.Monsters.empty()) {
        heat.Most = *std::ranges::max_element(heat.Monsters);
    }
    return heat;
}

}  // namespace kestrune
