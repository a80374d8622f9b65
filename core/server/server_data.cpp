#include "server/server_data.h"

#include "server/map_entry.h"

namespace kestrune {

void ServerData::SetMaps(std::span<const std::string> mapItems, std::string mapFolder) {
    KnowsMaps_ = true;
    MapFolder_ = std::move(mapFolder);
    MapFiles_.clear();
    Walls_.clear();
    for (const std::string& item : mapItems) {
        const MapEntry entry = ParseMapEntry(item);
        MapFiles_.try_emplace(MapNameKey(entry.MapName), entry.MapFile);
    }
}

void ServerData::SetMonsters(std::span<const std::string> monsterNames) {
    KnowsMonsters_ = true;
    Monsters_ = {monsterNames.begin(), monsterNames.end()};
}

bool ServerData::HasMap(std::string_view name) const {
    return MapFiles_.contains(MapNameKey(name));
}

bool ServerData::HasMonster(std::string_view name) const {
    return Monsters_.find(name) != Monsters_.end();
}

const MapWalls* ServerData::Walls(std::string_view mapName) {
    std::string key = MapNameKey(mapName);
    const auto file = MapFiles_.find(key);
    if (file == MapFiles_.end() || MapFolder_.empty()) {
        return nullptr;
    }
    auto [walls, added] = Walls_.try_emplace(std::move(key));
    if (added) {
        walls->second = LoadMapWalls(MapFilePath(MapFolder_, file->second));
    }
    return walls->second ? &*walls->second : nullptr;
}

}  // namespace kestrune
