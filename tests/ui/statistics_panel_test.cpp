// The statistics panel: its tables of the list's maps and monsters, sorted by value,
// following edits, a map chosen and a monster's maps shown by a click, and the tables
// exported as CSV.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

#include "core/files/file_reading.h"
#include "core/files/paths.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/control_names.h"
#include "ui/statistics_panel.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// Tab indices, used both to pick a table and to switch the panel's tab widget, so they follow the
// tabs' order: maps first, monsters second.
constexpr int kMaps = 0;
constexpr int kMonsters = 1;

// A window over the open maps "[N 北原]" (100 × 60) and "[K 南谷]" (40 × 20), with
// the monsters M and Q spawned on them.
struct StatisticsWindow : WindowFixture {
    // Two maps with areas 100 × 60 = 6000 and 40 × 20 = 800 cells.
    StatisticsWindow() {
        WriteMap("N.MAP", 100, 60);
        WriteMap("K.MAP", 40, 20);
        WriteSettings(WriteGbkFile("MapInfo.txt", "[N 北原]\r\n[K 南谷]\r\n"),
                      WriteGbkFile("Monster.txt", "M;1\r\nQ;1\r\n"),
                      Folder().Path() + std::string(1, kPathSeparator));
        // The list is set only after Open, so the panel counts these three lines: N has M ×5 and Q
        // ×3, and K has M ×12.
        Open();
        SetEditText(Controls().SpawnList,
                    "N 10 10 M 0 5 60\r\nN 20 20 Q 0 3 30\r\nK 5 5 M 0 12 10\r\n");
    }

    // These helpers dereference findChild unchecked, so a panel, table or button that is not found
    // crashes the test rather than failing it.
    StatisticsPanel& Panel() { return *Window().findChild<StatisticsPanel*>(); }
    QTableView& Table(int tab) {
        return *Panel().findChild<QTableView*>(tab == kMaps ? names::kMapStatistics
                                                            : names::kMonsterStatistics);
    }
    QPushButton& Button(const char* name) { return *Panel().findChild<QPushButton*>(name); }

    // Waits for the statistics that `change` brings.
    bool ShownAfter(const std::function<void()>& change) {
        // The spy is attached before the change runs. wait() counts only a Shown that arrives in
        // the event loop after change returns, and gives false on timeout.
        QSignalSpy shown(&Panel(), &StatisticsPanel::Shown);
        change();
        return shown.wait();
    }

    // The table's texts as shown: rows apart by " / ", cells by spaces.
    QString Rows(int tab) {
        // The view's own model is read, so rows come in the order the table currently shows.
        const QAbstractItemModel& model = *Table(tab).model();
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column) {
                cells.push_back(model.index(row, column).data().toString());
            }
            rows.push_back(cells.join(' '));
        }
        return rows.join(QStringLiteral(" / "));
    }

    void ClickRow(int tab, int row) {
        QTableView& table = Table(tab);
        // visualRect is in viewport coordinates, so the click goes to the viewport, at the centre
        // of the row's first cell.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          table.visualRect(table.model()->index(row, 0)).center());
    }
};

}  // namespace

class StatisticsPanelTest : public QObject {
    Q_OBJECT

private slots:
    void theTablesHoldTheListsMapsAndMonstersAndFollowEdits() {
        StatisticsWindow window;
        QVERIFY(window.ShownAfter([&] { window.Panel().OpenAction().trigger(); }));
        // N: 2 lines, 5 + 3 = 8 monsters, area 6000. K: 1 line, 12 monsters, area 800.
        QCOMPARE(window.Rows(kMaps),
                 QStringLiteral("N 2 8 11.0 6000 1.33 0.0 / K 1 12 72.0 800 15.00 0.0"));
        // M: 5 + 12 = 17, on 2 maps and in 2 lines.
        QCOMPARE(window.Rows(kMonsters), QStringLiteral("M 17 2 2 / Q 3 1 1"));

        // By value, not by text: 8 before 12.
        window.Table(kMaps).sortByColumn(2, Qt::AscendingOrder);
        QVERIFY(window.Rows(kMaps).startsWith('N'));
        window.Table(kMaps).sortByColumn(2, Qt::DescendingOrder);
        QVERIFY(window.Rows(kMaps).startsWith('K'));

        // One appended line must refresh the tables. Q becomes 3 + 1 = 4, now on both maps.
        QVERIFY(window.ShownAfter(
            [&] { AppendText(window.Controls().SpawnList, "K 6 6 Q 0 1 60\r\n"); }));
        QCOMPARE(window.Rows(kMonsters), QStringLiteral("M 17 2 2 / Q 4 2 2"));
    }

    void aClickOnAMapChoosesItAndOnAMonsterShowsItsMaps() {
        StatisticsWindow window;
        QVERIFY(window.ShownAfter([&] { window.Panel().OpenAction().trigger(); }));
        // Row 1 is K in the unsorted order shown above.
        window.ClickRow(kMaps, 1);
        QCOMPARE(window.State().CurrentMapEntry, std::string("[K 南谷]"));

        window.ClickRow(kMonsters, 1);  // Q, on N alone
        QVERIFY(window.Rows(kMaps).startsWith('N'));
        QVERIFY(!window.Rows(kMaps).contains('K'));
        // A monster's filter shows the show-all button, and clearing the filter hides it again.
        QPushButton& showAll = window.Button(names::kShowAllMaps);
        QVERIFY(!showAll.isHidden());
        QTest::mouseClick(&showAll, Qt::LeftButton);
        QVERIFY(window.Rows(kMaps).contains('K'));
        QVERIFY(showAll.isHidden());
    }

    void aTableIsExportedAsShownOrTheFailureIsSaid() {
        StatisticsWindow window;
        QVERIFY(window.ShownAfter([&] { window.Panel().OpenAction().trigger(); }));
        // Ascending by total puts Q (3) before M (17). The CSV must keep that order, with a UTF-8
        // byte order mark and CRLF line ends.
        window.Table(kMonsters).sortByColumn(1, Qt::AscendingOrder);
        window.Panel().findChild<QTabWidget*>()->setCurrentIndex(kMonsters);
        const std::string path = window.Folder().Path() + kPathSeparator + "怪物.csv";
        window.Dialogs.FileAnswers.push_back(path);
        QPushButton* save = &window.Button(names::kExportStatistics);
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(ReadFileBytes(path).Value, std::string("\xEF\xBB\xBF"
                                                        "怪物,总数,地图数,刷怪行\r\n"
                                                        "Q,3,1,1\r\n"
                                                        "M,17,2,2\r\n"));
        QCOMPARE(window.Dialogs.FileRequests.back().InitialName, std::string("怪物统计.csv"));

        // The path puts a file under the CSV just written, a regular file, so the write fails.
        // Only this second export may leave a message.
        window.Dialogs.FileAnswers.push_back(JoinPath(path, "no-folder.csv"));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(window.Dialogs.Messages.size(), std::size_t(1));
        QVERIFY(window.Dialogs.Messages[0].Text.starts_with("统计没有导出："));
    }
};

QTEST_MAIN(StatisticsPanelTest)
#include "statistics_panel_test.moc"
