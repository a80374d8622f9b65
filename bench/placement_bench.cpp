// The heat of one large map: where the monsters of 300 spawn lines land on a map of
// 1000 × 1000 cells, each line of range up to 50 (the target: at most 50 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/map/map_walls.h"
#include "core/spawns/placement.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

constexpr int kSide = 1000;
constexpr int kLines = 300;

// Hills of wall in waves, and scattered single walls: about a quarter of the cells.
const MapWalls& LargeMap() {
    static const MapWalls walls = [] {
        std::mt19937 random(1000);
        const auto blocked = [&](int x, int y) {
            const double wave = std::sin(x / 37.0) + std::sin(y / 23.0) + std::sin((x + y) / 51.0);
            return wave > 1.2 || random() % 10 == 0;
        };
        return *MapWallsFromBytes(tools::MapFileBytes(kSide, kSide, blocked));
    }();
    return walls;
}

std::vector<SpawnSpread> Lines() {
    std::mt19937 random(300);
    std::vector<SpawnSpread> lines;
    for (int i = 0; i < kLines; ++i) {
        const auto below = [&](unsigned bound) {
            return static_cast<std::int32_t>(random() % bound);
        };
        lines.push_back(
            {below(kSide), below(kSide), below(51), 1 + below(30), i % 10 == 0 ? 30 : 0});
    }
    return lines;
}

void BM_HeatOfALargeMap(benchmark::State& state) {
    const MapWalls& walls = LargeMap();
    const std::vector<SpawnSpread> lines = Lines();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExpectedMonstersPerCell(walls, lines));
    }
    state.counters["lines"] = kLines;
}

// One line's landing with its cells gathered, as a tooltip or the checker asks for it.
void BM_LandingOfOneLine(benchmark::State& state) {
    const MapWalls& walls = LargeMap();
    const SpawnSpread line{500, 500, static_cast<std::int32_t>(state.range(0)), 20, 0};
    PlacementMap map(walls);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExpectedLanding(map, line));
    }
}

BENCHMARK(BM_HeatOfALargeMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LandingOfOneLine)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
