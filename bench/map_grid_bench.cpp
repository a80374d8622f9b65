// Reading a map against reading its file's bytes alone, on maps of random
// passability. Each run also reports the heap bytes that one read holds at its
// peak, beside the file's and the image's sizes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <memory>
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
        path = folder.write(
            std::to_string(side) + ".MAP",
            tools::MapFileBytes(length, length, [&](int, int) { return random() % 2 == 0; }));
    }
    return path;
}

// The least any reader must do: the file's bytes into a buffer that is not even cleared first.
std::size_t ReadIntoRawBuffer(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY);
    const auto size = static_cast<std::size_t>(::lseek(file, 0, SEEK_END));
    const std::unique_ptr<char[]> buffer(new char[size]);
    std::size_t got = 0;
    for (ssize_t n; got < size && (n = ::pread(file, buffer.get() + got, size - got,
                                               static_cast<off_t>(got))) > 0;) {
        got += static_cast<std::size_t>(n);
    }
    ::close(file);
    benchmark::DoNotOptimize(buffer.get());
    return got;
}

template <typename Read>
void ReportPeakMemory(benchmark::State& state, Read read) {
    const auto fileBytes = static_cast<double>(ReadWholeFile(MapFile(int(state.range(0))))->size());
    const tools::AllocationMeter meter;
    const std::size_t resultBytes = read();
    state.counters["file_MB"] = fileBytes / 1e6;
    state.counters["result_MB"] = static_cast<double>(resultBytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(meter.peakBytes()) / 1e6;
}

void BM_ReadRawBytes(benchmark::State& state) {
    const std::string& path = MapFile(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadIntoRawBuffer(path));
    }
    ReportPeakMemory(state, [&] { return ReadIntoRawBuffer(path); });
}

void BM_ReadWholeFile(benchmark::State& state) {
    const std::string& path = MapFile(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadWholeFile(path));
    }
    ReportPeakMemory(state, [&] { return ReadWholeFile(path)->size(); });
}

void BM_LoadMapGrid(benchmark::State& state) {
    const std::string& path = MapFile(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadMapGrid(path));
    }
    ReportPeakMemory(state, [&] { return LoadMapGrid(path)->BmpBytes.size(); });
}

BENCHMARK(BM_ReadRawBytes)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWholeFile)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMapGrid)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
