// The statistics of a real-size server, beside the floor of reading its maps: 4,000
// spawn lines over 160 maps of about 90 MB, as kestrune-cli stats and the window's
// statistics panel make them (the target: at most 1.5 times the floor). The floor
// reads the flag byte of each record of each map that the lines name, once.
//
// The machine is shared: compare them side by side, in turn, best of many rounds:
//   statistics_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//                    --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/map_read_floor.h"
#include "core/files/paths.h"
#include "core/spawns/spawn_statistics.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

constexpr int kLines = 4000;

struct MapSize {
    int Maps;
    int Width;
    int Height;
};
// 4 fields of 800 × 800, 20 caves of 400 × 300 and 136 rooms of 140 × 140: 160 maps,
// 91 MB in 12-byte records.
constexpr MapSize kSizes[] = {{4, 800, 800}, {20, 400, 300}, {136, 140, 140}};

const std::vector<std::string> kMonsters = {"鸡",       "鹿",     "羊",     "骷髅",     "骷髅战士",
                                            "沃玛战士", "半兽人", "钳虫",   "祖玛卫士", "红蛇",
                                            "虎蛇",     "洞蛆",   "毒蜘蛛", "森林雪人", "多钩猫"};

struct Server {
    Server() {
        std::mt19937 random(160);
        int index = 0;
        for (const MapSize& size : kSizes) {
            for (int i = 0; i < size.Maps; ++i, ++index) {
                const std::string name = "M" + std::to_string(index);
                MapItems.push_back("[" + name + " 地图" + std::to_string(index) + "] FIGHT");
                // Hills of wall in waves, and scattered single walls.
                const double phase = index * 0.7;
                const auto blocked = [&](int x, int y) {
                    const double wave =
                        std::sin(x / 19.0 + phase) + std::sin(y / 13.0) + std::sin((x + y) / 29.0);
                    return wave > 1.3 || random() % 12 == 0;
                };
                const std::string path = Folder.Write(
                    name + ".map",
                    tools::MapFileBytes(static_cast<std::uint16_t>(size.Width),
                                        static_cast<std::uint16_t>(size.Height), blocked));
                MapFiles.push_back(path);
                Bytes += std::filesystem::file_size(PathFromText(path));
                Sizes.push_back(size);
            }
        }
        for (int line = 0; line < kLines; ++line) {
            const auto map = static_cast<std::size_t>(line % static_cast<int>(MapFiles.size()));
            const auto below = [&](int bound) { return std::to_string(random() % bound); };
            Lines.push_back("M" + std::to_string(map) + " " + below(Sizes[map].Width) + " " +
                            below(Sizes[map].Height) + " " +
                            kMonsters[random() % kMonsters.size()] + " " + below(51) + " " +
                            std::to_string(1 + random() % 40) + " " +
                            std::to_string(1 + random() % 60));
        }
    }

    ServerData Data() const {
        ServerData data;
        data.SetMaps(MapItems, Folder.Path() + kPathSeparator);
        data.SetMonsters(kMonsters);
        return data;
    }

    testing::TempFolder Folder;
    std::vector<std::string> MapItems;
    std::vector<std::string> MapFiles;
    std::vector<MapSize> Sizes;
    std::vector<std::string> Lines;
    std::uintmax_t Bytes = 0;
};

const Server& TheServer() {
    static const Server server;
    return server;
}

void BM_MapReadFloor(benchmark::State& state) {
    const Server& server = TheServer();
    for (auto _ : state) {
        for (const std::string& path : server.MapFiles) {
            benchmark::DoNotOptimize(ReadFlagBytes(path));
        }
    }
    state.counters["maps_MB"] = static_cast<double>(server.Bytes) / 1e6;
}

// The first statistics of the server: its maps read, the lines added up.
void BM_Statistics(benchmark::State& state) {
    const Server& server = TheServer();
    for (auto _ : state) {
        ServerData data = server.Data();
        benchmark::DoNotOptimize(SpawnStatisticsOf(server.Lines, data));
    }
    state.counters["lines"] = kLines;
}

// The statistics again, with the maps' walls already read: the work beyond the reading.
void BM_StatisticsWithWallsRead(benchmark::State& state) {
    const Server& server = TheServer();
    ServerData data = server.Data();
    SpawnStatisticsOf(server.Lines, data);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SpawnStatisticsOf(server.Lines, data));
    }
}

BENCHMARK(BM_MapReadFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsWithWallsRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
