/*
 * Builds the small server described in world_server.h inside a test's temporary folder and returns
 * the paths of its files. It first makes the three folders the files go into. It then writes the
 * two map files through the map writer, and each text file through WriteGbkFile, keeping every
 * path that call returns in the matching WorldServer field. MonGen.txt names both extra.txt, which
 * is written, and lost.txt, which never is.
 */
#include "tests/support/world_server.h"

#include <filesystem>

#include "core/files/paths.h"
#include "tests/support/gbk_file.h"
#include "tools/map_file_writer.h"

namespace kestrune::testing {

WorldServer WriteWorldServer(const TempFolder& folder) {
    // create_directories also makes MIR200 itself; every file below goes into one of these
    // folders, so they are made before any write.
    for (const char* sub : {"MIR200/MAP", "MIR200/envir/mapinfo", "MIR200/envir/MonGen"}) {
        std::filesystem::create_directories(PathFromText(folder.File(sub)));
    }
    // A predicate that walls no cell, so 0.map comes out open over all its 30 × 30 cells.
    const auto none = [](int, int) { return false; };
    folder.Write("MIR200/MAP/0.map", tools::MapFileBytes(30, 30, none));
    // Twelve-byte records and two predicates: the first walls the 2 × 2 corner where x and y are 0
    // or 1, the second every cell of row 7, the last of the 8 rows.
    folder.Write("MIR200/MAP/d021.map", tools::MapFileBytes(
                                            10, 8, tools::kTwelveByteRecords,
                                            [](int x, int y) { return x <= 1 && y <= 1; },
                                            [](int, int y) { return y == 7; }));
    WorldServer server;
    server.Server = folder.File("MIR200");
    server.Envir = folder.File("MIR200/envir");
    server.Setup = WriteGbkFile(folder, "MIR200/!setup.txt", "[Setup]\r\nSafeZoneSize=2\r\n");
    server.MapInfo = WriteGbkFile(folder, "MIR200/envir/MapInfo.txt", kWorldMapInfo);
    server.Include = WriteGbkFile(folder, "MIR200/envir/mapinfo/sub.txt",
                                  "[D022|D021 洞二 1] MINE\r\nD022 1 1 -> 0 5 5\r\n");
    server.StartPoint = WriteGbkFile(folder, "MIR200/envir/STARTPOINT.TXT",
                                     "0 20 20 0 10\r\n;回城点\r\nD021 5 5\r\n");
    server.Merchant = WriteGbkFile(folder, "MIR200/envir/merchant.txt",
                                   "商人 0 8 8 杂货商 0 1\r\n药店 NOMAP 3 3 药剂师 0 2\r\n");
    server.Npcs = WriteGbkFile(folder, "MIR200/envir/npcs.txt", "\"守门 人\" 0 D021 0 1 0 20\r\n");
    server.GuardList = WriteGbkFile(folder, "MIR200/envir/GuardList.txt",
                                    "大刀卫士 0 [12,13] : 4\r\n弓箭手 0 14,15 : 2\r\n");
    // Of the two loadgen lines only extra.txt is written, under envir/MonGen; lost.txt stays
    // absent.
    server.MonGen = WriteGbkFile(folder, "MIR200/envir/MonGen.txt",
                                 "0 20 22 鸡 5 3 1\r\n"
                                 "D021 6 6 鸡 3 1 1\r\n"
                                 "loadgen extra.txt\r\n"
                                 "loadgen lost.txt\r\n");
    server.Extra = WriteGbkFile(folder, "MIR200/envir/MonGen/extra.txt", "D021 8 2 鸡 0 1 1\r\n");
    return server;
}

}  // namespace kestrune::testing
