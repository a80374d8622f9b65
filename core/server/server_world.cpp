/*
 * Reads everything a server builds from its Envir folder into one ServerWorld, and answers what of
 * it lies on a single map. ReadServerWorld reads MapInfo first, following its include lines
 * through ReadWithIncludes. It then reads StartPoint, Merchant, Npcs, GuardList and the setup
 * file, each through TakeFile, which sorts every read into absent, failed or kept. Each file read
 * and each failure is recorded on the world itself. ItemsOnMap and IncludedMapItems only filter
 * the vectors collected there.
 */
#include "server/server_world.h"

#include <algorithm>
#include <iterator>

#include "server/guard_list.h"
#include "server/include_files.h"
#include "server/map_info_lines.h"
#include "server/npc_lists.h"
#include "server/start_points.h"
#include "spawns/spawn_lines.h"

namespace kestrune {

namespace {

// Keeps the items of one file of the world: none when it is not there, a failure
// when it cannot be read.
template <typename Value, typename Keep>
void TakeFile(ServerWorld& world, const std::string& path, ReadResult<Value> read, Keep keep) {
    // This is checked before Ok(), so an absent file is neither read nor a failure and appears in
    // neither FilesRead nor Failures.
    if (read.Failure.Refusal == ReadRefusal::NotFound) {
        return;
    }
    if (!read.Ok()) {
        world.Failures.push_back({path, read.Failure});
        return;
    }
    world.FilesRead.push_back(path);
    keep(std::move(read.Value));
}

void ReadMapInfo(ServerWorld& world, const ServerPaths& paths) {
    IncludedFiles files =
        ReadWithIncludes(paths.MapInfo, paths.MapInfoIncludes,
                         [&world](const std::string& path) -> ReadResult<std::vector<IncludeLine>> {
                             ReadResult<MapInfoFile> file = ReadMapInfoFile(path);
                             std::ranges::move(file.Value.Maps, std::back_inserter(world.Maps));
                             std::ranges::move(file.Value.Gates, std::back_inserter(world.Gates));
                             return {file.Failure, std::move(file.Value.Includes)};
                         });
    std::ranges::move(files.Read, std::back_inserter(world.FilesRead));
    std::ranges::move(files.Failures, std::back_inserter(world.Failures));
    world.MapInfoIncludes = std::move(files.Includes);
}

template <typename Item>
auto OnMap(const std::vector<Item>& items, std::string_view mapName) {
    std::vector<Item> found;
    std::ranges::copy_if(items, std::back_inserter(found),
                         [mapName](const Item& item) { return SameMapName(item.Map, mapName); });
    return found;
}

}  // namespace

std::vector<std::string> ServerWorld::MapItems() const {
    std::vector<std::string> items;
    items.reserve(Maps.size());
    for (const MapDefinition& map : Maps) {
        items.push_back(map.Item);
    }
    return items;
}

std::vector<std::string> IncludedMapItems(const ServerWorld& world, std::string_view mapInfoFile) {
    std::vector<std::string> items;
    for (const MapDefinition& map : world.Maps) {
        // The file paths are compared as exact text, so every map whose source path differs from
        // the given one is listed.
        if (map.Source.File != mapInfoFile) {
            items.push_back(map.Item);
        }
    }
    return items;
}

ServerWorld ReadServerWorld(const ServerPaths& paths) {
    ServerWorld world;
    ReadMapInfo(world, paths);
    // Builds a keep function that appends a file's items to the given vector. Merchant.txt's and
    // Npcs.txt's items both land in Npcs, in that order.
    const auto append = [](auto& items) {
        return [&items](auto&& read) { std::ranges::move(read, std::back_inserter(items)); };
    };
    TakeFile(world, paths.StartPoint, ReadStartPointFile(paths.StartPoint),
             append(world.StartPoints));
    TakeFile(world, paths.Merchant, ReadMerchantFile(paths.Merchant), append(world.Npcs));
    TakeFile(world, paths.Npcs, ReadNpcFile(paths.Npcs), append(world.Npcs));
    TakeFile(world, paths.GuardList, ReadGuardFile(paths.GuardList), append(world.Guards));
    // A failed setup file leaves SafeZoneSize at the struct's default, since TakeFile keeps
    // nothing then.
    TakeFile(world, paths.Setup, ReadSafeZoneSize(paths.Setup),
             [&world](std::int32_t size) { world.SafeZoneSize = size; });
    return world;
}

WorldOnMap ItemsOnMap(const ServerWorld& world, std::string_view mapName) {
    WorldOnMap on;
    // find_if stops at the first header with the name, so later headers of the same map are not
    // used here.
    const auto definition = std::ranges::find_if(
        world.Maps, [mapName](const MapDefinition& map) { return SameMapName(map.Name, mapName); });
    if (definition != world.Maps.end()) {
        on.Definition = *definition;
    }
    // A gate leading from the map back to itself lands in both GatesFrom and GatesInto.
    for (const Gate& gate : world.Gates) {
        if (SameMapName(gate.FromMap, mapName)) {
            on.GatesFrom.push_back(gate);
        }
        if (SameMapName(gate.ToMap, mapName)) {
            on.GatesInto.push_back(gate);
        }
    }
    on.Npcs = OnMap(world.Npcs, mapName);
    on.Guards = OnMap(world.Guards, mapName);
    on.StartPoints = OnMap(world.StartPoints, mapName);
    on.SafeZoneSize = world.SafeZoneSize;
    return on;
}

}  // namespace kestrune
