// Everything the server's files beside its spawn list place on its maps, read from
// its Envir folder as the servers read it, and what of it lies on one map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/server_folders.h"
#include "server/setup_file.h"
#include "server/world_items.h"

namespace kestrune {

struct ServerWorld {
    std::vector<MapDefinition> Maps;  // MapInfo's headers, its included files' after it
    std::vector<Gate> Gates;
    std::vector<StartPoint> StartPoints;
    std::vector<Npc> Npcs;  // Merchant.txt's, then Npcs.txt's
    std::vector<Guard> Guards;
    std::int32_t SafeZoneSize = kDefaultSafeZoneSize;
    std::vector<IncludeLine> MapInfoIncludes;  // with the file each found or not
    // The files read; one that is not there is simply not read and adds nothing.
    std::vector<std::string> FilesRead;
    // The files that are there but cannot be read, named with the reason.
    std::vector<FileFailure> Failures;

    // The map list items of Maps, for ServerData::SetMaps.
    std::vector<std::string> MapItems() const;
};

// Reads MapInfo (following its include lines), StartPoint.txt, Merchant.txt,
// Npcs.txt, GuardList.txt and the setup file's SafeZoneSize, each where `paths`
// finds it.
ServerWorld ReadServerWorld(const ServerPaths& paths);

// The map list items of the maps defined in the files that the MapInfo file at
// `mapInfoFile` includes, in the order the server reads them.
std::vector<std::string> IncludedMapItems(const ServerWorld& world, std::string_view mapInfoFile);

// What the world places on one map, for a map's layers.
struct WorldOnMap {
    std::optional<MapDefinition> Definition;  // its first header, with its flags
    std::vector<Gate> GatesFrom;              // gates whose source cell is on the map
    std::vector<Gate> GatesInto;              // gates from anywhere that arrive on it
    std::vector<Npc> Npcs;
    std::vector<Guard> Guards;
    std::vector<StartPoint> StartPoints;  // each with the square within SafeZoneSize safe
    std::int32_t SafeZoneSize = kDefaultSafeZoneSize;
};

// The items on the map of this name, compared as SameMapName compares map names.
WorldOnMap ItemsOnMap(const ServerWorld& world, std::string_view mapName);

}  // namespace kestrune
