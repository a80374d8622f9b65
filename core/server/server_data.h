// What the spawn checker knows of the game server: the map names of the MapInfo
// items, the monster names, and the walls of the map files, each read when first
// asked for and then kept. Once its maps and monsters are set, several threads may
// ask it at once: each map file is still read once.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "files/any_case_names.h"
#include "map/map_walls.h"

namespace kestrune {

class ServerData {
public:
    // Knows no maps and no monsters: only the form of each line is checked.
    ServerData() = default;

    // The maps of these MapInfo items, named as ParseMapEntry names them (the first
    // item of a name counts), with their files in `mapFolder`, joined to a file name
    // as MapFilePath joins them. With an empty folder no map file is read.
    void SetMaps(std::span<const std::string> mapItems, std::string mapFolder);
    void SetMonsters(std::span<const std::string> monsterNames);

    bool KnowsMaps() const { return KnowsMaps_; }
    bool KnowsMonsters() const { return KnowsMonsters_; }

    // Whether a map of this name is listed, ASCII letters compared without case.
    bool HasMap(std::string_view name) const;
    // Whether a monster of exactly this name is listed.
    bool HasMonster(std::string_view name) const;

    // The walls of the listed map of this name, read from its file on first use (maps on
    // one file share them); nothing when the map is not listed or its file cannot be read
    // as a map. They stay where they are as long as the server data.
    const MapWalls* Walls(std::string_view mapName);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };

    bool KnowsMaps_ = false;
    bool KnowsMonsters_ = false;
    std::string MapFolder_;
    // Held while the walls are looked up or read, with the folder's files.
    std::unique_ptr<std::mutex> WallsMutex_ = std::make_unique<std::mutex>();
    std::optional<FolderFiles> MapFolderFiles_;              // listed on the first map file read
    std::unordered_map<std::string, std::string> MapFiles_;  // by map name in lower case
    std::unordered_map<std::string, std::optional<MapWalls>> Walls_;  // by file name in lower case
    std::unordered_set<std::string, TextHash, std::equal_to<>> Monsters_;
};

}  // namespace kestrune
