// The spawn checker in the window: marked lines, the counts in the status bar, the
// lines' tooltips, the problem list, and the check following edits and paths.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include "core/files/paths.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/problem_panel.h"
#include "ui/spawn_list_check.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/mark_painting.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// Line by line (from 0): fine; an unknown map; count 0; an unknown monster outside
// the map's 200 × 150 cells.
constexpr std::string_view kList =
    ";[N 北原]\r\n"
    "N 100 50 M 10 10 8\r\n"
    "X 100 50 M 10 10 8\r\n"
    "N 100 50 M 10 0 8\r\n"
    "N 300 50 Q 10 10 8\r\n";

// A window over the map "[N 北原]" and the monster "M".
struct CheckFixture : WindowFixture {
    CheckFixture() {
        WriteMap("N.MAP", 200, 150);
        WriteSettings(WriteGbkFile("MapInfo.txt", "[N 北原]\r\n"),
                      WriteGbkFile("Monster.txt", "M;1\r\n"),
                      Folder().Path() + std::string(1, kPathSeparator));
        // Shown, so that the status bar lays out its parts and tooltips can show.
        Open().show();
        if (!QTest::qWaitForWindowExposed(&Window())) {
            throw std::runtime_error("the window was not shown");
        }
    }

    QString Counts() { return Controls().Status.PartText(kProblemCountsPart); }

    // Clicks the status bar part that shows the counts.
    void ClickCounts() {
        StatusBar& status = Controls().Status;
        for (QLabel* part : status.findChildren<QLabel*>()) {
            if (part->text() == Counts()) {
                QTest::mouseClick(&status, Qt::LeftButton, {}, part->geometry().center());
                return;
            }
        }
        QFAIL("no status bar part shows the counts");
    }

    // The background of each marked line, by line number from 0.
    std::map<int, QColor> Marks() {
        std::map<int, QColor> marks;
        for (const QTextEdit::ExtraSelection& mark : Controls().SpawnList.extraSelections()) {
            marks[mark.cursor.blockNumber()] = mark.format.background().color();
        }
        return marks;
    }

    // The tooltip that resting the pointer on the line shows; "" for none.
    QString ToolTipOfLine(int line) {
        // A tooltip goes a moment after it is hidden.
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
            return QStringLiteral("a tooltip that does not go");
        }
        QPlainTextEdit& list = Controls().SpawnList;
        const QTextCursor at(list.document()->findBlockByNumber(line));
        const QPoint position = list.cursorRect(at).center();
        QHelpEvent rest(QEvent::ToolTip, position, list.viewport()->mapToGlobal(position));
        QApplication::sendEvent(list.viewport(), &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
};

// Holds each check at its start until the test opens it, or the check is asked to
// stop: a slow check, without a sleep.
class CheckGate {
public:
    void Hold(std::stop_token stop) {
        std::unique_lock lock(Mutex_);
        ++Held_;
        // The stop is polled: waiting on it would register a stop callback, whose removal
        // may deadlock with GCC 12's atomic waits on MinGW (GCC bug 106183).
        while (!Open_ && !stop.stop_requested()) {
            Opened_.wait_for(lock, std::chrono::milliseconds(1));
        }
        Stopped_ += stop.stop_requested() ? 1 : 0;
    }
    void Open() {
        const std::scoped_lock lock(Mutex_);
        Open_ = true;
        Opened_.notify_all();
    }
    int Held() {
        const std::scoped_lock lock(Mutex_);
        return Held_;
    }
    int Stopped() {
        const std::scoped_lock lock(Mutex_);
        return Stopped_;
    }

private:
    std::mutex Mutex_;
    std::condition_variable Opened_;
    bool Open_ = false;
    int Held_ = 0;
    int Stopped_ = 0;
};

const QColor kRed = kErrorLineMark;
const QColor kYellow = kWarningLineMark;

}  // namespace

class SpawnCheckTest : public QObject {
    Q_OBJECT

private slots:
    void badLinesAreMarkedCountedAndExplained() {
        CheckFixture fixture;
        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 0  警告 0"));
        SetEditText(fixture.Controls().SpawnList, kList);

        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 3  警告 1"));
        QCOMPARE(fixture.Marks(), (std::map<int, QColor>{{2, kRed}, {3, kYellow}, {4, kRed}}));
        QCOMPARE(fixture.ToolTipOfLine(2), QStringLiteral("错误：地图不在 MapInfo 文件中"));
        QCOMPARE(fixture.ToolTipOfLine(3), QStringLiteral("警告：数量为 0：不刷怪"));
        QCOMPARE(fixture.ToolTipOfLine(4),
                 QStringLiteral("错误：怪物不在怪物列表中\n错误：坐标在地图之外"));
        QCOMPARE(fixture.ToolTipOfLine(1), QString());
        // The marks are no part of the text.
        QCOMPARE(EditText(fixture.Controls().SpawnList), std::string(kList));
    }

    void theCountsOpenThePanelOfEveryProblemSortableFilteredAndLeadingToItsLine() {
        CheckFixture fixture;
        QPlainTextEdit& list = fixture.Controls().SpawnList;
        std::string lines(kList);
        for (int i = 0; i < 25; ++i) {
            lines += "X 1 1 M 1 1 1\r\n";
        }
        SetEditText(list, lines);
        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 28  警告 1"));
        fixture.ClickCounts();
        auto* panel = fixture.Window().findChild<ProblemPanel*>();
        QVERIFY(panel->isVisible());
        QTableWidget& table = panel->Table();
        QCOMPARE(table.rowCount(), 29);  // every one, not the first 20
        const auto row = [&](int at) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column) {
                cells.push_back(table.item(at, column)->text());
            }
            return cells.join(QLatin1Char('|'));
        };
        QCOMPARE(row(0), QStringLiteral("刷怪文件|3|X|M|错误|unknown-map|地图不在 MapInfo 文件中"));
        QCOMPARE(row(3), QStringLiteral("刷怪文件|5|N|Q|错误|outside-map|坐标在地图之外"));

        // Sorted by line, last first; filtered to the warnings.
        table.sortItems(1, Qt::DescendingOrder);
        QCOMPARE(table.item(0, 1)->text(), QStringLiteral("30"));
        panel->LevelFilter().setCurrentIndex(2);
        std::vector<int> shown;
        for (int at = 0; at < table.rowCount(); ++at) {
            if (!table.isRowHidden(at)) {
                shown.push_back(table.item(at, 1)->text().toInt());
            }
        }
        QCOMPARE(shown, std::vector<int>{4});

        // Choosing a row moves the cursor to its line.
        panel->LevelFilter().setCurrentIndex(0);
        for (int at = 0; at < table.rowCount(); ++at) {
            if (table.item(at, 1)->text() == QStringLiteral("5")) {
                QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                                  table.visualItemRect(table.item(at, 0)).center());
            }
        }
        QCOMPARE(list.textCursor().blockNumber(), 4);
    }

    void aPlacedSpawnWithAProblemNamesItInTheStatusBar() {
        CheckFixture fixture;
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, 0);
        ChooseItem(controls.MonsterList, 0);
        controls.CountField.SetText(QStringLiteral("0"));
        PressCanvas(controls.MapCanvas, 100, 50);
        QTRY_COMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                     std::string("新刷怪点（第 2 行）  警告：数量为 0：不刷怪"));
    }

    void f8AndShiftF8GoRoundTheProblemLinesAndTheirSquaresAreOutlined() {
        CheckFixture fixture;
        QPlainTextEdit& list = fixture.Controls().SpawnList;
        ChooseItem(fixture.Controls().MapList, 0);
        SetEditText(list, kList);
        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 3  警告 1"));
        list.moveCursor(QTextCursor::Start);
        QAction& next = *fixture.Window().findChild<QAction*>("nextProblem");
        QAction& previous = *fixture.Window().findChild<QAction*>("previousProblem");
        std::vector<int> visited;
        for (QAction* step : {&next, &next, &next, &next, &previous}) {
            step->trigger();
            visited.push_back(list.textCursor().blockNumber());
        }
        QCOMPARE(visited, (std::vector<int>{2, 3, 4, 2, 4}));

        // The square of line 4 (count 0, a warning) has a yellow outline, one cell
        // outside its own (80 to 120 across).
        const QImage painted = Painted(fixture.Controls().MapCanvas);
        QCOMPARE(QColor(painted.pixel(79, 50)), kMarkWarning);
        QCOMPARE(QColor(painted.pixel(121, 71)), kMarkWarning);
    }

    void theCheckFollowsEditsAfterAPauseAndLeavesTheUndoStepsAlone() {
        CheckFixture fixture;
        QPlainTextEdit& list = fixture.Controls().SpawnList;
        SetEditText(list, "N 1 1 M 1 1 1\r\n");
        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 0  警告 0"));
        AppendText(list, "N 1 1 M 1 1 0\r\n");
        // Not while the user is still typing: the check waits for a pause.
        QCOMPARE(fixture.Counts(), QStringLiteral("错误 0  警告 0"));

        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 1  警告 0"));
        QCOMPARE(fixture.Marks(), (std::map<int, QColor>{{1, kRed}}));
        // The line typed in front of the marked one moves its mark along at once.
        QTextCursor(list.document()->begin()).insertText(QStringLiteral("N 2 2 M 2 2 2\r\n"));
        QCOMPARE(fixture.Marks(), (std::map<int, QColor>{{2, kRed}}));
        // Two undo steps take back the two edits: marking added none of its own.
        list.undo();
        list.undo();
        QCOMPARE(EditText(list), std::string("N 1 1 M 1 1 1\r\n"));
        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 0  警告 0"));
        QCOMPARE(fixture.Marks(), (std::map<int, QColor>{}));
    }

    void anEditWhileACheckRunsStopsItAndTheNewestTextsProblemsAreShown() {
        CheckFixture fixture;
        QPlainTextEdit& list = fixture.Controls().SpawnList;
        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 0  警告 0"));
        auto& check = *fixture.Window().findChild<SpawnListCheck*>();
        CheckGate gate;
        check.SetCheckStartHook([&gate](std::stop_token stop) { gate.Hold(stop); });
        std::vector<QString> shown;
        connect(&check, &SpawnListCheck::Checked, this, [&] { shown.push_back(fixture.Counts()); });

        SetEditText(list, kList);
        QTRY_COMPARE(gate.Held(), 1);
        // The window edits while the check runs.
        AppendText(list, "N 1 1 M 1 0 1\r\n");  // count 0
        QTRY_COMPARE(gate.Stopped(), 1);
        QTRY_COMPARE(gate.Held(), 2);
        gate.Open();

        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 3  警告 2"));
        QCOMPARE(shown, std::vector<QString>{QStringLiteral("错误 3  警告 2")});
        QCOMPARE(fixture.Marks(),
                 (std::map<int, QColor>{{2, kRed}, {3, kYellow}, {4, kRed}, {5, kYellow}}));
    }

    void theCheckFollowsTheListsAndTheMapFolder() {
        CheckFixture fixture;
        SetEditText(fixture.Controls().SpawnList,
                    "N 300 50 M 10 10 8\r\n"  // outside the map's cells
                    "K 1 1 M 1 1 1\r\n");     // a map that MapInfo.txt does not list
        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 2  警告 0"));

        fixture.Dialogs.FileAnswers.push_back(
            fixture.WriteGbkFile("MapInfo2.txt", "[N 北原]\r\n[K 南谷]\r\n"));
        Click(fixture.Controls().BrowseMapInfoButton);
        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 1  警告 0"));

        // Without a map folder no map file is read, so no cell lies outside.
        fixture.Controls().MapFolderPath.setText(QString());
        QTRY_COMPARE(fixture.Counts(), QStringLiteral("错误 0  警告 0"));
    }
};

QTEST_MAIN(SpawnCheckTest)
#include "spawn_check_test.moc"
