/*
 * Indexes a ServerWorld by map-name key, so a spawn's cell can be tested quickly against safe
 * maps, start-point safe zones and gate source cells. The constructor stores pointers into the
 * world's vectors, so the world must outlive the object and keep those vectors unchanged.
 */
#include "server/world_places.h"

#include <algorithm>
#include <cstdlib>

#include "server/map_entry.h"

namespace kestrune {

namespace {

template <typename Item>
const Item* FindIn(const std::unordered_map<std::string, std::vector<const Item*>>& byMap,
                   std::string_view map, auto matches) {
    // Each bucket keeps the world's order, so the first match is the one read earliest.
    const auto found = byMap.find(MapNameKey(map));
    if (found == byMap.end()) {
        return nullptr;
    }
    const auto item = std::ranges::find_if(found->second, matches);
    return item == found->second.end() ? nullptr : *item;
}

}  // namespace

WorldPlaces::WorldPlaces(const ServerWorld& world) : SafeZoneSize_(world.SafeZoneSize) {
    std::unordered_set<std::string> defined;
    for (const MapDefinition& map : world.Maps) {
        std::string key = MapNameKey(map.Name);
        // insert(...).second is true only for a name's first definition, so a SAFE flag on a later
        // duplicate does not make the map safe.
        if (defined.insert(key).second && map.Safe()) {
            SafeMaps_.insert(std::move(key));
        }
    }
    for (const StartPoint& point : world.StartPoints) {
        // These are addresses of the world's own elements, grouped by map.
        StartPoints_[MapNameKey(point.Map)].push_back(&point);
    }
    for (const Gate& gate : world.Gates) {
        Gates_[MapNameKey(gate.FromMap)].push_back(&gate);
    }
}

bool WorldPlaces::IsSafeMap(std::string_view map) const {
    return SafeMaps_.contains(MapNameKey(map));
}

const StartPoint* WorldPlaces::SafeZoneAt(std::string_view map, std::int32_t x,
                                          std::int32_t y) const {
    return FindIn(StartPoints_, map, [&](const StartPoint* point) {
        // The 64-bit differences cannot overflow. With size 10 and a point at (100, 200), the cell
        // (110, 190) is inside and (111, 200) is not.
        return std::llabs(std::int64_t{x} - point->At.X) <= SafeZoneSize_ &&
               std::llabs(std::int64_t{y} - point->At.Y) <= SafeZoneSize_;
    });
}

const Gate* WorldPlaces::GateAt(std::string_view map, std::int32_t x, std::int32_t y) const {
    // Only an exact source cell matches; of several gates there, the first read wins.
    return FindIn(Gates_, map, [&](const Gate* gate) { return gate->From == Cell{x, y}; });
}

}  // namespace kestrune
