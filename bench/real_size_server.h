// A server of real size for the benchmarks: 160 maps of about 90 MB with hills of
// wall and scattered walls, a monster list, and 4,000 spawn lines over the maps, all
// drawn from fixed seeds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/server/server_data.h"
#include "tests/support/temp_folder.h"

namespace kestrune {

class RealSizeServer {
public:
    static constexpr int kLines = 4000;

    struct MapSize {
        int Maps;
        int Width;
        int Height;
    };

    // Writes the maps into a temporary folder of its own.
    RealSizeServer();

    // The server once: it is written on first use.
    static const RealSizeServer& Shared();

    // What the checker knows of it: its maps, their folder and the monsters.
    ServerData Data() const;

    testing::TempFolder Folder;
    std::vector<std::string> MapItems;  // as MapInfo.txt lists them
    std::vector<std::string> Monsters;
    std::vector<std::string> MapFiles;
    std::vector<MapSize> Sizes;  // of each map
    std::vector<std::string> Lines;
    std::uintmax_t Bytes = 0;  // of the map files
};

}  // namespace kestrune
