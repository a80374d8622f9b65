// Reading a map against the floor that no reader can go below: mapping the file into
// memory, populated, and reading each record's flag byte once. Square maps of random
// passability; each benchmark also reports the heap memory that one read takes.
//
// The machine is shared: compare the two side by side, in turn, best of many rounds:
//   map_grid_bench --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true
//                  --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "core/files.h"
#include "core/map_grid.h"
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

// The floor: the file mapped, populated, and the flag byte of each 12-byte record
// read once. Gives the number of records whose flag has the wall bit, or nothing
// when the file cannot be mapped.
std::optional<std::size_t> ReadFlagBytes(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY);
    struct stat status {};
    if (file < 0 || ::fstat(file, &status) != 0) {
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    ::close(file);
    if (mapping == MAP_FAILED) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const unsigned char*>(mapping);
    std::size_t walls = 0;
    for (std::size_t at = tools::kMapHeaderSize + 1; at < size; at += tools::kMapCellSize) {
        walls += bytes[at] >> 7;
    }
    ::munmap(mapping, size);
    return walls;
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
