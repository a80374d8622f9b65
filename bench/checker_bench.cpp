// Re-checking a spawn list of 10,000 lines, as the window does after each edit: the
// text split into lines, each line read and checked against the server's maps,
// monsters and walls. The walls are read on the first check and kept, so a re-check
// reads no file. The cold check, with the map files read, is measured apart.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/files/paths.h"
#include "core/spawns/checker.h"
#include "core/spawns/spawn_lines.h"
#include "core/text/lines.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

constexpr int kLines = 10'000;
const std::vector<std::string> kMonsters = {"鸡",       "鹿",  "羊",   "骷髅战士", "祖玛卫士",
                                            "沃玛战士", "Hen", "Deer", "半兽人",   "钳虫"};

std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (const std::string_view part : parts) {
        joined += part;
    }
    return joined;
}

// A server of 40 maps of 300 x 200 cells with random walls of both layers, and its
// monster list.
struct Server {
    Server() {
        std::mt19937 random(13);
        for (int i = 0; i < 40; ++i) {
            const std::string name = Joined({"M", std::to_string(i)});
            MapItems.push_back(Joined({"[", name, " 地图", std::to_string(i), "] SAFE"}));
            Folder.Write(name + ".map", tools::MapFileBytes(
                                            300, 200, tools::kTwelveByteRecords,
                                            [&](int, int) { return random() % 4 == 0; },
                                            [&](int, int) { return random() % 8 == 0; }));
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
};

// A list as the window makes it: a header line per map, then spawn lines, some of
// them with problems.
std::string SpawnListText() {
    std::mt19937 random(5);
    std::string text;
    for (int line = 0; line < kLines; ++line) {
        const int map = line / 250;
        if (line % 250 == 0) {
            text += Joined({";[M", std::to_string(map), " 地图", std::to_string(map), "]\r\n"});
            continue;
        }
        const auto number = [&](unsigned below) { return std::to_string(random() % below); };
        text += Joined({"M", std::to_string(map), " ", number(320), " ", number(210), " ",
                        kMonsters[random() % kMonsters.size()], " ", number(12), " ", number(6),
                        " ", number(30), "\r\n"});
    }
    return text;
}

const Server& TheServer() {
    static const Server server;
    return server;
}

void BM_ParseSpawnLines(benchmark::State& state) {
    const std::vector<std::string> lines = SplitLines(SpawnListText());
    for (auto _ : state) {
        for (const std::string& line : lines) {
            benchmark::DoNotOptimize(ParseSpawnLine(line));
        }
    }
    state.counters["lines"] = static_cast<double>(lines.size());
}

// The text split into lines and checked, with the walls already read and where each
// line's monsters land kept, as the window keeps them.
void BM_RecheckSpawnList(benchmark::State& state) {
    const std::string text = SpawnListText();
    ServerData server = TheServer().Data();
    LandingSummaries landings;
    const std::size_t problems = CheckSpawnLines(SplitLines(text), server, landings).size();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckSpawnLines(SplitLines(text), server, landings));
    }
    state.counters["lines"] = kLines;
    state.counters["problems"] = static_cast<double>(problems);
}

// The first check: the 40 map files read as well.
void BM_FirstCheckReadingMaps(benchmark::State& state) {
    const std::vector<std::string> lines = SplitLines(SpawnListText());
    for (auto _ : state) {
        ServerData server = TheServer().Data();
        benchmark::DoNotOptimize(CheckSpawnLines(lines, server));
    }
}

void BM_CheckWithoutServerData(benchmark::State& state) {
    const std::vector<std::string> lines = SplitLines(SpawnListText());
    ServerData none;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckSpawnLines(lines, none));
    }
}

BENCHMARK(BM_ParseSpawnLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecheckSpawnList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstCheckReadingMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckWithoutServerData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
