// Reading a map against reading its file's bytes alone, on square maps of random
// passability. Each benchmark also reports the heap memory that one read takes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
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

// The least any reader must do: the file's bytes into a buffer that is not even
// cleared first. Gives the number of bytes read.
std::size_t ReadIntoRawBuffer(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY);
    const off_t end = file < 0 ? -1 : ::lseek(file, 0, SEEK_END);
    std::size_t got = 0;
    if (end > 0) {
        const auto size = static_cast<std::size_t>(end);
        const std::unique_ptr<char[]> buffer(new char[size]);
        for (ssize_t n; got < size && (n = ::pread(file, buffer.get() + got, size - got,
                                                   static_cast<off_t>(got))) > 0;) {
            got += static_cast<std::size_t>(n);
        }
        benchmark::DoNotOptimize(buffer.get());
    }
    if (file >= 0) {
        ::close(file);
    }
    return got;
}

std::size_t FileBytes(const std::string& path) {
    return std::filesystem::file_size(path);
}

// Times `read` on the map file of the benchmark's side length, after one checked
// call that also measures memory: the most heap bytes held at once, and how many of
// them were neither the file's bytes nor the image that `read` reports it made.
template <typename Read>
void MeasureRead(benchmark::State& state, Read read) {
    const std::string& path = MapFile(static_cast<int>(state.range(0)));
    const tools::AllocationMeter meter;
    const std::optional<std::size_t> imageBytes = read(path);
    const std::size_t peak = meter.PeakBytes();
    if (!imageBytes) {
        state.SkipWithError("the map file could not be read");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(read(path));
    }
    const auto fileBytes = FileBytes(path);
    state.counters["file_MB"] = static_cast<double>(fileBytes) / 1e6;
    state.counters["image_MB"] = static_cast<double>(*imageBytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["other_KB"] =
        (static_cast<double>(peak) - static_cast<double>(fileBytes + *imageBytes)) / 1e3;
}

void BM_ReadRawBytes(benchmark::State& state) {
    MeasureRead(state, [](const std::string& path) -> std::optional<std::size_t> {
        return ReadIntoRawBuffer(path) == FileBytes(path) ? std::optional<std::size_t>(0)
                                                          : std::nullopt;
    });
}

void BM_ReadWholeFile(benchmark::State& state) {
    MeasureRead(state, [](const std::string& path) -> std::optional<std::size_t> {
        return ReadWholeFile(path) ? std::optional<std::size_t>(0) : std::nullopt;
    });
}

void BM_LoadMapGrid(benchmark::State& state) {
    MeasureRead(state, [](const std::string& path) -> std::optional<std::size_t> {
        const auto grid = LoadMapGrid(path);
        return grid ? std::optional(grid->BmpBytes.size()) : std::nullopt;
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

BENCHMARK(BM_ReadRawBytes)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeFile)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMapGrid)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapGridFromBytes)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
