// The statistics of a real-size server, beside the floor of reading its maps: 4,000
// spawn lines over 160 maps of about 90 MB, as kestrune-cli stats and the window's
// statistics panel make them (the target: at most 1.5 times the floor). The floor
// reads the flag byte of each record of each map that the lines name, once.
//
// The machine is shared: compare them side by side, in turn, best of many rounds:
//   statistics_bench --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
//                    --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/map_read_floor.h"
#include "bench/real_size_server.h"
#include "core/spawns/spawn_statistics.h"

namespace kestrune {
namespace {

const RealSizeServer& TheServer() {
    return RealSizeServer::Shared();
}

void BM_MapReadFloor(benchmark::State& state) {
    const RealSizeServer& server = TheServer();
    for (auto _ : state) {
        for (const std::string& path : server.MapFiles) {
            benchmark::DoNotOptimize(ReadFlagBytes(path));
        }
    }
    state.counters["maps_MB"] = static_cast<double>(server.Bytes) / 1e6;
}

// The first statistics of the server: its maps read, the lines added up.
void BM_Statistics(benchmark::State& state) {
    const RealSizeServer& server = TheServer();
    for (auto _ : state) {
        ServerData data = server.Data();
        benchmark::DoNotOptimize(SpawnStatisticsOf(server.Lines, data));
    }
    state.counters["lines"] = RealSizeServer::kLines;
}

// The statistics again, with the maps' walls already read: the work beyond the reading.
void BM_StatisticsWithWallsRead(benchmark::State& state) {
    const RealSizeServer& server = TheServer();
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
