#include "server/server_data.h"

#include "server/map_entry.h"

namespace kestrune {

void ServerData::SetMaps(std::span<const std::string> mapItems, std::string mapFolder) {
    KnowsMaps_ = true;
    MapFolder_ = std::move(mapFolder);
    MapFolderFiles_.reset();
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
    const auto file = MapFiles_.find(MapNameKey(mapName));
    if (file == MapFiles_.end() || MapFolder_.empty()) {
        return nullptr;
    }
    const std::scoped_lock lock(*WallsMutex_);
    // By the file, so that maps that share one read it once.
    auto [walls, added] = Walls_.try_emplace(MapNameKey(file->second));
    if (added) {
        // The folder is listed once, so that files named in other letter case than the
        // MapInfo file names them are found without listing it for each.
        if (!MapFolderFiles_) {
            MapFolderFiles_.emplace(MapFolder_);
        }
        const std::string path = MapFolderFiles_->Find(file->second + ".MAP")
                                     .value_or(MapFilePath(MapFolder_, file->second));
        walls->second = LoadMapWalls(path);
    }
    return walls->second ? &*walls->second : nullptr;
}

}  // namespace kestrune
