// Opening a very long spawn file in the window: from the open command until the list
// can be edited (the text in the list box, its spawns read for the map and the first
// check of its lines done), and the memory the process holds afterwards.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <fstream>
#include <string>

#include "tests/support/server_spawn_list.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/toolkit/edit_box.h"

namespace kestrune {
namespace {

// Longer than the pause after which the list's lines are checked.
constexpr int kCheckPauseMilliseconds = 200;

// The memory the process holds now, in MB (Linux; 0 elsewhere).
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::stod(line.substr(6)) / 1024;
        }
    }
    return 0;
}

void BM_OpenLongList(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    double megabytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            testing::WindowFixture fixture;
            const std::string path =
                fixture.Folder().Write("MonGen.txt", testing::ServerSpawnListBytes(lines));
            // A server that knows some of the list's maps and monsters: the check marks
            // many lines.
            fixture.WriteSettings(
                fixture.WriteGbkFile("MapInfo.txt", "[0 比奇省]\r\n[3 盟重省]\r\n"),
                fixture.WriteGbkFile("Monster.txt", "鸡;1\r\n鹿;1\r\n"), "");
            fixture.Open().show();
            QCoreApplication::processEvents();
            const double before = ResidentMegabytes();
            fixture.Dialogs.FileAnswers.push_back(path);
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            testing::Click(fixture.Controls().OpenButton);
            QCoreApplication::processEvents();
            const auto opened = std::chrono::steady_clock::now();
            // The check of the lines runs once typing pauses: it is part of the wait.
            QTest::qWait(kCheckPauseMilliseconds);
            QCoreApplication::processEvents();
            state.PauseTiming();
            state.counters["open_ms"] =
                std::chrono::duration<double, std::milli>(opened - start).count();
            megabytes = ResidentMegabytes() - before;
            state.counters["process_MB"] = ResidentMegabytes();
            if (fixture.Controls().SpawnList.document()->blockCount() < int(lines)) {
                state.SkipWithError("the list was not opened");
            }
        }
        state.ResumeTiming();
    }
    state.counters["held_MB"] = megabytes;
}
BENCHMARK(BM_OpenLongList)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune
