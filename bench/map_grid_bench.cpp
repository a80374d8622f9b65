// Reading a map, alone and with its walls as the view reads it, against the floor
// that no reader can go below (see map_read_floor.h). Square maps of random
// passability; each benchmark also reports the heap memory that one read takes.
//
// The machine is shared: compare them side by side, in turn, best of many rounds:
//   map_grid_bench --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
//                  --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "bench/map_read_floor.h"
#include "core/files/file_reading.h"
#include "core/map/map_grid.h"
#include "tests/support/temp_folder.h"
#include "tools/allocation_meter.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

// One square map file of random passability per side length, made on first use.
const std::string& MapFile(int side) {
    static testing::TempFolder folder;
    static std::map<int, std::string> paths;
    auto& path = paths[side];
    if (path.empty()) {
        std::mt19937 random(static_cast<unsigned>(side));
        const auto length = static_cast<std::uint16_t>(side);
        path = folder.Write(
            std::to_string(side) + ".MAP",
            tools::MapFileBytes(length, length, [&](int, int) { return random() % 2 == 0; }));
    }
    return path;
}

// Times `read` on the map file of the benchmark's side length, after one checked
// call that also measures memory: the most heap bytes held at once, and how many of
// them were not the picture that `read` reports it made.
template <typename Read>
void MeasureRead(benchmark::State& state, Read read) {
    const std::string& path = MapFile(static_cast<int>(state.range(0)));
    const tools::AllocationMeter meter;
    const std::optional<std::size_t> pictureBytes = read(path);
    const std::size_t peak = meter.PeakBytes();
    if (!pictureBytes) {
        state.SkipWithError("the map file could not be read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(read(path));
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    state.counters["picture_MB"] = static_cast<double>(*pictureBytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["beyond_picture_KB"] =
        (static_cast<double>(peak) - static_cast<double>(*pictureBytes)) / 1e3;
}

void BM_MapReadFloor(benchmark::State& state) {
    MeasureRead(state, [](const std::string& path) -> std::optional<std::size_t> {
        return ReadFlagBytes(path) ? std::optional<std::size_t>(0) : std::nullopt;
    });
}

void BM_LoadMapGrid(benchmark::State& state) {
    MeasureRead(state, [](const std::string& path) -> std::optional<std::size_t> {
        const auto grid = LoadMapGrid(path);
        return grid ? std::optional(grid->BmpBytes().size()) : std::nullopt;
    });
}

// The view's read: the picture and the server's walls from one pass.
void BM_LoadMapWithWalls(benchmark::State& state) {
    MeasureRead(state, [](const std::string& path) -> std::optional<std::size_t> {
        const MapWithWalls map = LoadMapWithWalls(path);
        return map.Load.Grid ? std::optional(map.Load.Grid->BmpBytes().size()) : std::nullopt;
    });
}

// The reader's own work, on file bytes already in memory.
void BM_MapGridFromBytes(benchmark::State& state) {
    const auto file = ReadWholeFile(MapFile(static_cast<int>(state.range(0))));
    if (!file || !MapGridFromBytes(*file)) {
        state.SkipWithError("the map file could not be read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(MapGridFromBytes(*file));
    }
    state.counters["time_per_cell"] = benchmark::Counter(
        static_cast<double>(state.range(0) * state.range(0)),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_MapReadFloor)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMapGrid)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMapWithWalls)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapGridFromBytes)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
