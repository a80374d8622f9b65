// Opening a server's 10,000-line monster-generation list for editing and saving
// it back: the text for the edit box, the bytes of an unchanged and of a
// one-line edit, and the whole round trip through a file on the disk (where the
// save flushes the file and its folder to the disk).
#include <benchmark/benchmark.h>

#include <string>

#include "core/files/file_reading.h"
#include "core/files/whole_file_write.h"
#include "core/spawns/spawn_file.h"
#include "tests/support/server_spawn_list.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

constexpr std::size_t kLines = 10000;

const std::string& ListBytes() {
    static const std::string bytes = testing::ServerSpawnListBytes(kLines);
    return bytes;
}

// The list's text with one spawn line in the middle changed.
std::string EditedText(const SpawnFile& file) {
    std::string text = file.Text();
    const std::size_t middle = text.find("\r\n", text.size() / 2) + 2;
    text.insert(middle, "0 1 1 鸡 1 1 1 0\r\n");
    return text;
}

void BM_OpenSpawnFile(benchmark::State& state) {
    for (auto _ : state) {
        const SpawnFile file(ListBytes());
        benchmark::DoNotOptimize(file.Text().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ListBytes().size()));
}
BENCHMARK(BM_OpenSpawnFile)->Unit(benchmark::kMillisecond);

void BM_SaveUnchanged(benchmark::State& state) {
    const SpawnFile file(ListBytes());
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.Bytes(file.Text()));
    }
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMillisecond);

void BM_SaveOneLineAdded(benchmark::State& state) {
    const SpawnFile file(ListBytes());
    const std::string text = EditedText(file);
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.Bytes(text));
    }
}
BENCHMARK(BM_SaveOneLineAdded)->Unit(benchmark::kMillisecond);

// A list that was never read from a file: every line is new.
void BM_SaveNewList(benchmark::State& state) {
    const std::string text = SpawnFile(ListBytes()).Text();
    const SpawnFile list;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.Bytes(text));
    }
}
BENCHMARK(BM_SaveNewList)->Unit(benchmark::kMillisecond);

void BM_OpenEditAndSaveOnDisk(benchmark::State& state) {
    const testing::TempFolder folder;
    const std::string path = folder.Write("MonGen.txt", ListBytes());
    for (auto _ : state) {
        const SpawnFile file(*ReadWholeFile(path));
        if (!WriteWholeFile(path, file.Bytes(EditedText(file))).Ok) {
            state.SkipWithError("the list could not be saved");
            return;
        }
        state.PauseTiming();
        folder.Write("MonGen.txt", ListBytes());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenEditAndSaveOnDisk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune

BENCHMARK_MAIN();
