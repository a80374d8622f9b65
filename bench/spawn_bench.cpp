// The spawn list as an admin keeps it, 10,000 lines of which 1,000 are on the shown
// 1000 × 1000 map: placing spawns one after another through the real click handler,
// typing in the list, repainting the map with its squares, saving the list, and
// working with many spawns at once (selecting by a band, moving 100 selected spawns
// by a key press, a batch edit of 100 lines). A click must cost the same however long
// the list has grown: the benchmark reports the first and the last thousand clicks.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QTextCursor>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/files/paths.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/batch_edit_panel.h"
#include "ui/toolkit/edit_box.h"

namespace kestrune {
namespace {

constexpr int kMapSide = 1000;
constexpr int kClicks = 10000;
constexpr int kBatch = 1000;

// Batches are timed in processor time of the whole process: the machine is shared,
// and the wall clock counts the time that other programs take.
struct ProcessClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ProcessClock, duration>;

    static time_point now() {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};
using Clock = ProcessClock;

constexpr int kListLines = 10000;
constexpr int kLinesOnMap = 1000;

// 10,000 spawn lines: 9,000 on other maps, and 1,000 on map "0" spread over it
// (or, for `inView`, all within the 533 × 440 cells that the frame shows first).
std::string LongList(bool inView) {
    std::string list;
    for (int i = 0; i < kListLines; ++i) {
        const bool onMap = i % (kListLines / kLinesOnMap) == 0;
        const int x = inView ? 20 + (i * 7) % 490 : (i * 37) % kMapSide;
        const int y = inView ? 20 + (i * 13) % 400 : (i * 91) % kMapSide;
        list += (onMap ? "0 " : "D" + std::to_string(i % 50) + " ") + std::to_string(x) + " " +
                std::to_string(y) + " 鸡 10 10 8\r\n";
    }
    return list;
}

// A window showing a 1000 × 1000 map with a monster chosen and the long list, as the
// user leaves it before placing spawns.
struct SpawnSession : testing::WindowFixture {
    explicit SpawnSession(bool shown, bool inView = false) {
        WriteMap("0.MAP", kMapSide, kMapSide);
        WriteSettings(WriteGbkFile("MapInfo.txt", "[0 比奇省]\r\n"),
                      WriteGbkFile("Monster.txt", "鸡;1\r\n"),
                      Folder().Path() + std::string(1, kPathSeparator));
        MainWindow& window = Open();
        if (shown) {
            window.show();
        }
        SetEditText(Controls().SpawnList, LongList(inView));
        testing::ChooseItem(Controls().MapList, 0);
        testing::ChooseItem(Controls().MonsterList, 0);
        QCoreApplication::processEvents();
    }

    // Click `i` of the session, spread over the map; with a shown window the screen
    // is brought up to date after it, as the event loop does between two clicks.
    void Click(int i, bool shown) {
        testing::PressCanvas(Controls().MapCanvas, (i * 37) % kMapSide, (i * 91) % kMapSide);
        if (shown) {
            QCoreApplication::processEvents();
        }
    }
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// One iteration is a whole session of 10,000 clicks on a fresh window.
void BM_PlaceSpawns(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    double first = 0;
    double last = 0;
    std::optional<SpawnSession> session;
    for (auto _ : state) {
        // The previous session goes and the next one is made off the clock.
        state.PauseTiming();
        session.reset();
        session.emplace(shown);
        state.ResumeTiming();
        Clock::time_point batchStart = Clock::now();
        for (int i = 0; i < kClicks; ++i) {
            session->Click(i, shown);
            if (i == kBatch - 1) {
                first += Milliseconds(Clock::now() - batchStart);
            } else if (i == kClicks - kBatch - 1) {
                batchStart = Clock::now();
            }
        }
        last += Milliseconds(Clock::now() - batchStart);
        if (session->Total() != (kClicks + kLinesOnMap) * 10) {
            state.SkipWithError("a click placed no spawn");
            return;
        }
    }
    session.reset();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["first_1000_cpu_ms"] = first / iterations;
    state.counters["last_1000_cpu_ms"] = last / iterations;
    state.counters["last_to_first"] = last / first;
}
// The handler's own work on a hidden window, and with the screen redrawn after each
// click (a shown session is slower, so it runs once).
BENCHMARK(BM_PlaceSpawns)->ArgName("shown")->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaceSpawns)->ArgName("shown")->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Saving the list of 10,000 spawn lines to a new file each time.
void BM_SaveTenThousandLines(benchmark::State& state) {
    SpawnSession session(false);
    for (int i = 0; i < kClicks; ++i) {
        session.Click(i, false);
    }
    const std::string path = session.Folder().File("spawns.txt");
    for (auto _ : state) {
        session.Dialogs.FileAnswers.push_back(path);
        testing::Click(session.Controls().SaveButton);
    }
    if (!session.Dialogs.Messages.empty()) {
        state.SkipWithError("the save failed");
        return;
    }
    state.counters["file_KB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e3;
}
BENCHMARK(BM_SaveTenThousandLines)->Unit(benchmark::kMillisecond);

// One keystroke in the middle of the long list, typed or taken back in turn: the
// line is read again and the map's squares and total follow.
void BM_KeystrokeInList(benchmark::State& state) {
    SpawnSession session(false);
    QPlainTextEdit& list = session.Controls().SpawnList;
    list.setFocus();
    list.setTextCursor(QTextCursor(list.document()->findBlockByNumber(kListLines / 2)));
    list.moveCursor(QTextCursor::EndOfBlock);
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(&list, typed ? Qt::Key_Backspace : Qt::Key_5);
        typed = !typed;
    }
}
BENCHMARK(BM_KeystrokeInList)->Unit(benchmark::kMillisecond);

// Repainting the whole frame of the map with 1,000 squares and captions in it.
void BM_RepaintFullView(benchmark::State& state) {
    SpawnSession session(false, true);
    Canvas& canvas = session.Controls().MapCanvas;
    const QRect view(0, 0, 533, 440);
    QImage frame(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        canvas.render(&frame, QPoint(), QRegion(view));
    }
    if (session.Total() != kLinesOnMap * 10) {
        state.SkipWithError("the squares are not on the map");
    }
}
BENCHMARK(BM_RepaintFullView)->Unit(benchmark::kMillisecond);

// The band that selects the spawns of LongList(false) whose centres lie within
// 0..kBandSide on both axes, and how many those are.
constexpr int kBandSide = 316;
int SpawnsInBand() {
    int inside = 0;
    for (int i = 0; i < kListLines; i += kListLines / kLinesOnMap) {
        inside += (i * 37) % kMapSide <= kBandSide && (i * 91) % kMapSide <= kBandSide ? 1 : 0;
    }
    return inside;
}

// A shown, active window with the select tool on and the map holding the keys; each
// action is timed until the screen is up to date, as the event loop leaves it.
struct SelectSession : SpawnSession {
    SelectSession() : SpawnSession(true) {
        QApplication::setActiveWindow(&Window());
        if (!QTest::qWaitForWindowActive(&Window())) {
            throw std::runtime_error("the window did not become active");
        }
        Action("selectTool").trigger();
        Controls().MapCanvas.setFocus();
        QCoreApplication::processEvents();
    }

    QAction& Action(const char* name) { return *Window().findChild<QAction*>(name); }

    // The edit changes the list, and one undo takes all of it back.
    template <typename Edit>
    void CheckOneUndoStep(benchmark::State& state, Edit edit) {
        QPlainTextEdit& list = Controls().SpawnList;
        const std::string before = EditText(list);
        edit();
        const bool changed = EditText(list) != before;
        list.undo();
        if (!changed || EditText(list) != before) {
            state.SkipWithError("the edit was no single step to undo");
        }
    }

    void SelectBand() {
        Canvas& canvas = Controls().MapCanvas;
        QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
        QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(kBandSide, kBandSide));
        QCoreApplication::processEvents();
    }
};

void ReportSelected(benchmark::State& state) {
    state.counters["selected"] = SpawnsInBand();
    state.counters["limit_ms"] = 20;
}

// Selecting the spawns of a band over a tenth of the map, about 100 of the 1,000.
void BM_SelectByBand(benchmark::State& state) {
    SelectSession session;
    for (auto _ : state) {
        session.SelectBand();
    }
    ReportSelected(state);
}
BENCHMARK(BM_SelectByBand)->Unit(benchmark::kMillisecond);

// Moving the selected spawns by one cell with an arrow key, right and left in turn:
// one step to undo, each line read again and the map redrawn.
void BM_MoveSelectedByKey(benchmark::State& state) {
    SelectSession session;
    session.SelectBand();
    Canvas& canvas = session.Controls().MapCanvas;
    bool right = true;
    for (auto _ : state) {
        QTest::keyClick(&canvas, right ? Qt::Key_Right : Qt::Key_Left);
        QCoreApplication::processEvents();
        right = !right;
    }
    session.CheckOneUndoStep(state, [&] { QTest::keyClick(&canvas, Qt::Key_Right); });
    ReportSelected(state);
}
BENCHMARK(BM_MoveSelectedByKey)->Unit(benchmark::kMillisecond);

// Setting the count of the selected spawns in the batch edit panel, 5 and 6 in turn.
void BM_BatchEditSelected(benchmark::State& state) {
    SelectSession session;
    session.SelectBand();
    session.Action("editSelected").trigger();
    auto* panel = session.Window().findChild<BatchEditPanel*>();
    bool five = true;
    for (auto _ : state) {
        panel->Count().setText(five ? QStringLiteral("5") : QStringLiteral("6"));
        testing::Click(panel->ApplyButton());
        QCoreApplication::processEvents();
        five = !five;
    }
    session.CheckOneUndoStep(state, [&] {
        panel->Count().setText(QStringLiteral("7"));
        testing::Click(panel->ApplyButton());
    });
    ReportSelected(state);
}
BENCHMARK(BM_BatchEditSelected)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrune
