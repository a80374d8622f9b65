// Re-checking a spawn list of 10,000 lines in the window's list box, as the window
// does once typing pauses: the lines taken from the box, checked on the check's thread
// against a server of one map, and, back on the window's thread, the lines with a
// problem marked. Every tenth, every or no line has a
// problem; the map's walls are read before the clock starts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/files/paths.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"
#include "ui/spawn_list_check.h"
#include "ui/toolkit/edit_box.h"

namespace kestrune {
namespace {

constexpr int kLines = 10'000;

// Lines on the 1000 × 1000 map "0"; a line with a problem names the unknown map "9".
std::string ListText(int problemEvery) {
    std::string text;
    for (int line = 0; line < kLines; ++line) {
        const bool bad = problemEvery != 0 && line % problemEvery == 0;
        text += (bad ? "9 " : "0 ") + std::to_string(line % 1000) + " " +
                std::to_string(line / 10) + " 鸡 5 3 10\r\n";
    }
    return text;
}

// Starts a check and waits for its marks.
void CheckAndWait(SpawnListCheck& check) {
    QEventLoop loop;
    QObject::connect(&check, &SpawnListCheck::Checked, &loop, &QEventLoop::quit);
    check.CheckNow();
    loop.exec();
}

void BM_RecheckListBox(benchmark::State& state) {
    const int problemEvery = static_cast<int>(state.range(0));
    testing::TempFolder folder;
    folder.Write("0.map", tools::MapFileBytes(
                              1000, 1000, [](int x, int y) { return (x * 7 + y * 3) % 5 == 0; }));
    QPlainTextEdit box;
    SetEditText(box, ListText(problemEvery));
    SpawnListCheck check(box);
    auto server = std::make_shared<ServerData>();
    const std::vector<std::string> maps = {"[0 比奇省]"};
    const std::vector<std::string> monsters = {"鸡"};
    server->SetMaps(maps, folder.Path() + kPathSeparator);
    server->SetMonsters(monsters);
    check.SetServer(server, nullptr);
    CheckAndWait(check);  // reads the map's walls
    for (auto _ : state) {
        CheckAndWait(check);
    }
    state.counters["marked_lines"] = static_cast<double>(check.MarkedLines().size());
}
BENCHMARK(BM_RecheckListBox)
    ->ArgName("problem_every")
    ->Arg(0)
    ->Arg(10)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune
