// The window's longest stall while it opens the spawn list of a real-size server and
// checks it: the longest time between two turns of its event loop, from the making of
// the window (its lists and the server's world read) through opening the 4,000 lines
// until the first check of them has marked its problems; 160 maps of about 90 MB are
// read for that check. The target: at most 50 ms. The time reported is that stall.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <string>

#include "bench/real_size_server.h"
#include "core/files/paths.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/spawn_document.h"
#include "ui/spawn_list_check.h"

namespace kestrune {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// A window over the real-size server, its spawn list written beside the lists.
struct ServerWindow : testing::WindowFixture {
    explicit ServerWindow(const RealSizeServer& server) {
        std::string monsters;
        for (const std::string& monster : server.Monsters) {
            monsters += monster + ";1\r\n";
        }
        WriteSettings(WriteGbkFile("MapInfo.txt", Joined(server.MapItems)),
                      WriteGbkFile("Monster.txt", monsters),
                      server.Folder.Path() + std::string(1, kPathSeparator));
        SpawnFile = WriteGbkFile("MonGen.txt", Joined(server.Lines));
    }

    std::string SpawnFile;
};

// The longest time between two turns of the event loop, in seconds, while `work` runs
// until it calls `done`.
template <class Work>
double LongestStall(Work&& work) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    QEventLoop loop;
    beat.start();
    work([&] { loop.quit(); });
    // What `work` did before the loop turned counts as one stall.
    longest = std::max(longest, clock.nsecsElapsed() - last);
    last = clock.nsecsElapsed();
    loop.exec();
    return static_cast<double>(longest) / 1e9;
}

void BM_LongestStallOpeningAndChecking(benchmark::State& state) {
    const RealSizeServer& server = RealSizeServer::Shared();
    for (auto _ : state) {
        ServerWindow window(server);
        const double stall = LongestStall([&](const std::function<void()>& done) {
            MainWindow& shown = window.Open();
            auto& document = *shown.findChild<SpawnDocument*>();
            auto& check = *shown.findChild<SpawnListCheck*>();
            // Once the file is in the list, its first check ends the run.
            QObject::connect(&document, &SpawnDocument::Opened, &check, [&check, done] {
                QObject::connect(&check, &SpawnListCheck::Checked, done);
            });
            // As a file dropped on the window, once its event loop turns.
            QTimer::singleShot(0, &document,
                               [&document, &window] { document.OpenDropped(window.SpawnFile); });
        });
        state.SetIterationTime(stall);
    }
}
BENCHMARK(BM_LongestStallOpeningAndChecking)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune
