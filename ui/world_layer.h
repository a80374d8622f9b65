// The layers of the server's world that the map can show over a map, each on its own.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>

namespace kestrune {

enum class WorldLayer : std::size_t {
    Gates,      // gates leaving the shown map, and where gates arrive on it
    Npcs,       // merchants and NPCs, with their names
    Guards,     // guards, with the way they face
    SafeZones,  // start points and the safe cells around them; all of a SAFE map
    Mines,      // the wall cells of a MINE map, which can be mined
};

inline constexpr std::array<WorldLayer, 5> kWorldLayers = {
    WorldLayer::Gates, WorldLayer::Npcs, WorldLayer::Guards, WorldLayer::SafeZones,
    WorldLayer::Mines};

// Which layers are shown.
class ShownLayers {
public:
    bool Has(WorldLayer layer) const { return Bits_.test(static_cast<std::size_t>(layer)); }
    void Set(WorldLayer layer, bool shown) { Bits_.set(static_cast<std::size_t>(layer), shown); }

private:
    std::bitset<kWorldLayers.size()> Bits_;
};

}  // namespace kestrune
