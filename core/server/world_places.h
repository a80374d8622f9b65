// The places of the world that a spawn must keep clear of, looked up by map and
// cell: the safe zones and the gates' source cells.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "server/server_world.h"

namespace kestrune {

class WorldPlaces {
public:
    // Refers to the world's items, which must outlive it.
    explicit WorldPlaces(const ServerWorld& world);

    // Whether the map's first definition carries SAFE: all of it is safe.
    bool IsSafeMap(std::string_view map) const;
    // The first start point of the map within SafeZoneSize of the cell, both ways.
    const StartPoint* SafeZoneAt(std::string_view map, std::int32_t x, std::int32_t y) const;
    // The first gate whose source cell this is.
    const Gate* GateAt(std::string_view map, std::int32_t x, std::int32_t y) const;

    std::int32_t SafeZoneSize() const { return SafeZoneSize_; }

private:
    std::int32_t SafeZoneSize_;
    std::unordered_set<std::string> SafeMaps_;  // by MapNameKey
    std::unordered_map<std::string, std::vector<const StartPoint*>> StartPoints_;
    std::unordered_map<std::string, std::vector<const Gate*>> Gates_;
};

}  // namespace kestrune
