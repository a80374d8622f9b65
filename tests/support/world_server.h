// A small server whose files beside the spawn list hold one case of each check
// across files, written in a temporary folder for the tests of the readers, the
// checks and the command line. The files' names are in other letter cases than the
// servers' own, as copies from Windows often are.
//
//   MIR200/!setup.txt                SafeZoneSize=2
//   MIR200/MAP/0.map                 30 x 30, open
//   MIR200/MAP/d021.map              10 x 8: back-layer walls at x <= 1, y <= 1,
//                                    front-layer walls on row 7
//   MIR200/envir/MapInfo.txt         see kWorldMapInfo
//   MIR200/envir/mapinfo/sub.txt     map D022 on D021's file, and a gate on its wall
//   MIR200/envir/STARTPOINT.TXT      start points on 0 (20, 20) and D021 (5, 5)
//   MIR200/envir/merchant.txt        one on 0, one on a map that is not defined
//   MIR200/envir/npcs.txt            one on a wall of D021
//   MIR200/envir/GuardList.txt       one with brackets, one without
//   MIR200/envir/MonGen.txt          spawns in safe zones, an include and a lost one
//   MIR200/envir/MonGen/extra.txt    a spawn of range 0 on a gate
#pragma once

#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace kestrune::testing {

inline constexpr std::string_view kWorldMapInfo =
    ";地图\r\n"                                  // 1
    "[0 比奇省 0] SAFE MUSIC(3)\r\n"             // 2
    "[D021 毒蛇山谷 1] FIGHT SHOP NOTHORSE\r\n"  // 3: two flags the servers ignore
    "[0 比奇省二] DARK\r\n"                      // 4: defined twice
    "loadmapinfo sub.txt\r\n"                    // 5
    "LoadMapInfo gone.txt\r\n"                   // 6: no such file
    "0 5,5 -> D021 2,2\r\n"                      // 7
    "0 6 6 -> D021 3 3\r\n"                      // 8
    "0 7 7->D021 3 3\r\n"                        // 9: "7->D021" is read as 0
    "0 1 1 -> D021 50 50\r\n"                    // 10: outside D021
    "0 2 0 -> NOWHERE 1 1\r\n"                   // 11: no such map
    "D021 0 0 -> 0 4 4\r\n"                      // 12: on a wall of D021
    "D021 8 2 -> 0 4 4\r\n";                     // 13

// The server's folder (the one holding "envir" and "MAP").
struct WorldServer {
    std::string Server;  // MIR200
    std::string Envir;
    std::string MapInfo, Include, StartPoint, Merchant, Npcs, GuardList, Setup, MonGen, Extra;
};

WorldServer WriteWorldServer(const TempFolder& folder);

}  // namespace kestrune::testing
