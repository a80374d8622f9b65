// The server's world beside its spawn list: reading the layer files of an Envir
// folder as large as a live server's (1,300 gates, 250 merchants and NPCs, guards,
// start points; target at most 20 ms), and checking a whole server of 1,000 maps
// (300 MB) and 4,000 spawn lines as `kestrune-cli check --server` does, set beside the
// floor of reading each map's records once in the same run (target at most 1.5 times
// that floor).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "bench/map_read_floor.h"
#include "core/files/paths.h"
#include "core/server/server_world.h"
#include "core/spawns/server_check.h"
#include "core/text/gbk.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

constexpr int kMaps = 1000;
constexpr int kMapWidth = 125;  // 125 x 200 cells of 12 bytes: 300 KB a map
constexpr int kMapHeight = 200;
constexpr int kGates = 1300;
constexpr int kMerchants = 170;
constexpr int kNpcs = 80;
constexpr int kGuards = 53;
constexpr int kStartPoints = 12;
constexpr int kSpawnLines = 4000;

std::string MapName(int map) {
    return "M" + std::to_string(map);
}

// A server folder MIR200 with Envir's files and the Map folder, drawn from fixed seeds.
class Server {
public:
    Server() {
        std::mt19937 random(7);
        const auto below = [&](int bound) { return std::to_string(random() % bound); };
        const auto cell = [&](bool comma) {
            return below(kMapWidth) + (comma ? "," : " ") + below(kMapHeight);
        };
        std::filesystem::create_directories(PathFromText(Folder.File("MIR200/Envir")));
        std::filesystem::create_directories(PathFromText(Folder.File("MIR200/Map")));
        std::string mapInfo = ";地图\r\n";
        for (int map = 0; map < kMaps; ++map) {
            mapInfo += "[" + MapName(map) + " 地图" + std::to_string(map) + " 0] " +
                       (map % 16 == 0 ? "MINE " : "") + (map % 50 == 0 ? "SAFE " : "") +
                       "FIGHT MUSIC(3)\r\n";
        }
        for (int gate = 0; gate < kGates; ++gate) {
            // About one in five written "x y", the rest "x,y".
            const bool comma = gate % 5 != 0;
            mapInfo += MapName(gate % kMaps) + " " + cell(comma) + " -> " +
                       MapName(static_cast<int>(random() % kMaps)) + " " + cell(comma) + "\r\n";
        }
        Write("MIR200/Envir/MapInfo.txt", mapInfo);
        std::string lines;
        for (int point = 0; point < kStartPoints; ++point) {
            lines += MapName(point * 7) + " " + cell(false) + " 0 10 0 0 0\r\n";
        }
        Write("MIR200/Envir/StartPoint.txt", lines);
        lines.clear();
        for (int merchant = 0; merchant < kMerchants; ++merchant) {
            lines += "商人" + std::to_string(merchant) + " " + MapName(merchant % kMaps) + " " +
                     cell(false) + " 杂货商 0 " + below(60) + "\r\n";
        }
        Write("MIR200/Envir/Merchant.txt", lines);
        lines.clear();
        for (int npc = 0; npc < kNpcs; ++npc) {
            lines += "守门人" + std::to_string(npc) + " 0 " + MapName(npc * 3 % kMaps) + " " +
                     cell(false) + " 0 20\r\n";
        }
        Write("MIR200/Envir/Npcs.txt", lines);
        lines.clear();
        for (int guard = 0; guard < kGuards; ++guard) {
            lines += "大刀卫士 " + MapName(guard % 10) + " [" + cell(true) + "] : 4\r\n";
        }
        Write("MIR200/Envir/GuardList.txt", lines);
        Write("MIR200/!setup.txt", "[Setup]\r\nSafeZoneSize=10\r\n");
        lines.clear();
        for (int spawn = 0; spawn < kSpawnLines; ++spawn) {
            lines += MapName(spawn % kMaps) + " " + cell(false) + " 鸡 " + below(40) + " " +
                     below(10) + " " + below(60) + "\r\n";
        }
        Write("MIR200/Envir/MonGen.txt", lines);
        for (int map = 0; map < kMaps; ++map) {
            MapFiles.push_back(Folder.Write("MIR200/Map/" + MapName(map) + ".map",
                                            MapBytes(static_cast<unsigned>(random()))));
        }
    }

    ServerPaths Paths() const { return *FindServerPaths(Folder.File("MIR200")); }

    testing::TempFolder Folder;
    std::vector<std::string> MapFiles;

private:
    void Write(std::string_view name, std::string_view text) const {
        Folder.Write(name, TextToBytes(text));
    }

    // A map with random walls of both layers.
    static std::string MapBytes(unsigned seed) {
        std::minstd_rand random(seed);
        return tools::MapFileBytes(
            kMapWidth, kMapHeight, tools::kTwelveByteRecords,
            [&](int, int) { return random() % 4 == 0; },
            [&](int, int) { return random() % 8 == 0; });
    }
};

const Server& TheServer() {
    static const Server server;
    return server;
}

// The layer files of the Envir folder, read as the window reads them for its layers.
void BM_ReadLayerFiles(benchmark::State& state) {
    const ServerPaths paths = TheServer().Paths();
    std::size_t items = 0;
    for (auto _ : state) {
        const ServerWorld world = ReadServerWorld(paths);
        items =
            world.Gates.size() + world.Npcs.size() + world.Guards.size() + world.StartPoints.size();
        benchmark::DoNotOptimize(world);
    }
    state.counters["items"] = static_cast<double>(items);
}

// Each map file's records read once: what no check that looks at every map's walls
// can go below.
void ReadEachMapOnce() {
    for (const std::string& path : TheServer().MapFiles) {
        benchmark::DoNotOptimize(ReadFlagBytes(path));
    }
}

double Seconds(auto run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadEachMapOnce(benchmark::State& state) {
    for (auto _ : state) {
        ReadEachMapOnce();
    }
}

// The whole server checked, every map's walls read afresh, each time beside the floor
// (outside the timing): "floor_ms" is the floor's mean and "ratio" the check's time
// over it, both from the same iterations.
void BM_CheckServer(benchmark::State& state) {
    const ServerPaths paths = TheServer().Paths();
    std::size_t problems = 0;
    double floor = 0;
    double checking = 0;
    for (auto _ : state) {
        state.PauseTiming();
        floor += Seconds(ReadEachMapOnce);
        state.ResumeTiming();
        checking += Seconds([&] {
            ServerData server;
            problems = CheckServer(paths, server).Problems.size();
        });
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["problems"] = static_cast<double>(problems);
    state.counters["floor_ms"] = floor / iterations * 1000;
    state.counters["ratio"] = checking / floor;
}

BENCHMARK(BM_ReadLayerFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadEachMapOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckServer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
