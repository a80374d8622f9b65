#include "server/server_data.h"

#include <algorithm>

#include "server/map_entry.h"

namespace kestrune {

namespace {

// The key of a map name: ASCII letters in lower case, every other byte as it is.
std::string MapKey(std::string_view name) {
    std::string key(name);
    std::ranges::transform(key, key.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return key;
}

}  // namespace

void ServerData::SetMaps(std::span<const std::string> mapItems, std::string mapFolder) {
    KnowsMaps_ = true;
    MapFolder_ = std::move(mapFolder);
    MapFiles_.clear();
    Walls_.clear();
    for (const std::string& item : mapItems) {
        const MapEntry entry = ParseMapEntry(item);
        MapFiles_.try_emplace(MapKey(entry.MapName), entry.MapFile);
    }
}

void ServerData::SetMonsters(std::span<const std::string> monsterNames) {
    KnowsMonsters_ = true;
    Monsters_ = {monsterNames.begin(), monsterNames.end()};
}

bool ServerData::HasMap(std::string_view name) const {
    return MapFiles_.contains(MapKey(name));
}

bool ServerData::HasMonster(std::string_view name) const {
    return Monsters_.find(name) != Monsters_.end();
}

const MapWalls* ServerData::Walls(std::string_view mapName) {
    std::string key = MapKey(mapName);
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
