// The server's world in the window: its layers drawn at their cells and toggled, the
// toggles kept in the settings, a gate followed by a double-click, the maps' flags,
// the list's lines checked against safe zones and gates, the other files' problems,
// unreadable files named, and include lines opened.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "core/config/settings.h"
#include "core/files/paths.h"
#include "tests/support/world_server.h"
#include "tests/ui/support/painted_marks.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/layer_toggles.h"
#include "ui/problem_panel.h"
#include "ui/spawn_list_check.h"
#include "ui/toolkit/edit_box.h"
#include "ui/world_markers.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

constexpr int kSixteenfold = 16;

// A window over the fixture server of world_server.h; its map list holds the maps of
// MapInfo.txt itself, rows kZero, kD021 and the second "0".
struct WorldWindow : WindowFixture {
    enum Row { kZero, kD021 };

    WorldWindow() : Server(WriteWorldServer(Folder())) {
        WriteSettings(Server.MapInfo, WriteGbkFile("Monster.txt", "鸡;1\r\n"),
                      JoinPath(Server.Server, "MAP") + std::string(1, kPathSeparator));
    }

    // Opens the window, shown so that tooltips can show.
    MainWindow& OpenShown() {
        Open().show();
        if (!QTest::qWaitForWindowExposed(&Window())) {
            throw std::runtime_error("the window was not shown");
        }
        return Window();
    }

    QAction& Toggle(WorldLayer layer) { return Window().findChild<LayerToggles*>()->Toggle(layer); }

    // Shows the map at ×16, where a cell is 16 pixels and a marker fits inside it.
    void ShowZoomedIn(int row) {
        ChooseItem(Controls().MapList, row);
        Canvas& canvas = Controls().MapCanvas;
        for (int notch = 1; canvas.Zoom() < kSixteenfold && notch < 10; ++notch) {
            const QPointF at(1, 1);
            QWheelEvent wheel(at, canvas.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&canvas, &wheel);
        }
    }

    // The painted pixel `dx`, `dy` from the centre of the cell at ×16.
    QRgb PixelAt(const QImage& painted, int x, int y, int dx = 0, int dy = 0) {
        return painted.pixel(x * kSixteenfold + kSixteenfold / 2 + dx,
                             y * kSixteenfold + kSixteenfold / 2 + dy);
    }

    QString Counts() { return Controls().Status.PartText(kProblemCountsPart); }

    // The tooltip of the pointer resting on the canvas pixel; "" for none.
    QString CanvasToolTip(QPoint pixel) {
        QToolTip::hideText();
        if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
            return QStringLiteral("a tooltip that does not go");
        }
        Canvas& canvas = Controls().MapCanvas;
        QHelpEvent rest(QEvent::ToolTip, pixel, canvas.mapToGlobal(pixel));
        QApplication::sendEvent(&canvas, &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    WorldServer Server;
};

bool Greenish(QRgb pixel) {
    return qGreen(pixel) > qRed(pixel) + 20 && qGreen(pixel) > qBlue(pixel) + 20;
}

bool Bluish(QRgb pixel) {
    return qBlue(pixel) > qRed(pixel) + 60 && qBlue(pixel) > qGreen(pixel);
}

}  // namespace

class WorldLayersTest : public QObject {
    Q_OBJECT

private slots:
    void eachLayerIsDrawnAtItsCellsAndGoesWithItsToggle() {
        WorldWindow window;
        window.Open();
        window.ShowZoomedIn(WorldWindow::kZero);
        const QImage painted = Painted(window.Controls().MapCanvas);
        // Map 0: gates leave from (5, 5) and arrive at (4, 4); the merchant at (8, 8),
        // the guard at (12, 13) facing down, the start point at (20, 20), and all of
        // it safe, being a SAFE map.
        QCOMPARE(window.PixelAt(painted, 5, 5), kGateOutColour.rgb());
        QVERIFY(Bluish(window.PixelAt(painted, 4, 4, -4, 0)));
        QCOMPARE(window.PixelAt(painted, 8, 8), kNpcColour.rgb());
        QCOMPARE(window.PixelAt(painted, 12, 13, 0, -3), kGuardColour.rgb());
        QCOMPARE(window.PixelAt(painted, 12, 13, 0, 3), qRgb(255, 255, 255));  // its facing
        QCOMPARE(window.PixelAt(painted, 20, 20, 3, 3), kStartPointColour.rgb());
        QVERIFY(Greenish(window.PixelAt(painted, 25, 3)));
        // The merchant's name, right of its marker.
        QVERIFY(PaintedWithin(painted, QRect(9 * 16 + 2, 8 * 16, 40, 16)).width() > 10);

        // Each layer off, its cell shows the tinted map; the safe zones off, white.
        const QRgb safe = window.PixelAt(painted, 25, 3);
        const std::map<WorldLayer, std::pair<QPoint, QRgb>> cells = {
            {WorldLayer::Gates, {{5, 5}, safe}},
            {WorldLayer::Npcs, {{8, 8}, safe}},
            {WorldLayer::Guards, {{12, 13}, safe}},
            {WorldLayer::SafeZones, {{25, 3}, kWhite}}};
        for (const auto& [layer, cell] : cells) {
            window.Toggle(layer).setChecked(false);
            QCOMPARE(window.PixelAt(Painted(window.Controls().MapCanvas), cell.first.x(),
                                    cell.first.y(), 0, -3),
                     cell.second);
            window.Toggle(layer).setChecked(true);
        }
    }

    void aSafeZoneIsTintedAroundItsStartPointOnly() {
        WorldWindow window;
        window.Open();
        window.ShowZoomedIn(WorldWindow::kD021);
        const QImage painted = Painted(window.Controls().MapCanvas);
        // D021 is no SAFE map: its start point (5, 5) makes (3..7, 3..7) safe.
        QVERIFY(Greenish(window.PixelAt(painted, 3, 7)));
        QVERIFY(Greenish(window.PixelAt(painted, 7, 3)));
        QCOMPARE(window.PixelAt(painted, 2, 4), kWhite);
        QCOMPARE(window.PixelAt(painted, 8, 5), kWhite);
    }

    void aMineMapsWallsAreTinted() {
        WindowFixture fixture;
        fixture.WriteMap("M.MAP", 20, 20, [](int x, int) { return x < 5; });
        fixture.WriteMap("P.MAP", 20, 20, [](int x, int) { return x < 5; });
        fixture.WriteSettings(fixture.WriteGbkFile("MapInfo.txt", "[M 矿洞] MINE\r\n[P 平原]\r\n"),
                              fixture.WriteGbkFile("Monster.txt", "鸡;1\r\n"),
                              fixture.Folder().Path() + std::string(1, kPathSeparator));
        fixture.Open();
        ChooseItem(fixture.Controls().MapList, 0);
        QCOMPARE(Painted(fixture.Controls().MapCanvas).pixel(2, 2), kMineWall);
        fixture.Window().findChild<LayerToggles*>()->Toggle(WorldLayer::Mines).setChecked(false);
        QCOMPARE(Painted(fixture.Controls().MapCanvas).pixel(2, 2), qRgb(0, 0, 0));
        fixture.Window().findChild<LayerToggles*>()->Toggle(WorldLayer::Mines).setChecked(true);
        ChooseItem(fixture.Controls().MapList, 1);
        QCOMPARE(Painted(fixture.Controls().MapCanvas).pixel(2, 2), qRgb(0, 0, 0));
    }

    void theTogglesAreKeptInTheSettings() {
        WorldWindow window;
        window.Open();
        QVERIFY(window.Toggle(WorldLayer::Gates).isChecked());
        window.Toggle(WorldLayer::Gates).setChecked(false);
        window.Toggle(WorldLayer::Mines).setChecked(false);
        QCOMPARE(ReadSetting(kShowGatesKey), std::string("0"));

        window.Open();
        QVERIFY(!window.Toggle(WorldLayer::Gates).isChecked());
        QVERIFY(!window.Toggle(WorldLayer::Mines).isChecked());
        QVERIFY(window.Toggle(WorldLayer::Npcs).isChecked());
    }

    void aDoubleClickOnAGateFollowsItAndAClickThereStillPlacesASpawn() {
        WorldWindow window;
        window.Open();
        ChooseItem(window.Controls().MonsterList, 0);
        window.ShowZoomedIn(WorldWindow::kZero);
        Canvas& canvas = window.Controls().MapCanvas;
        const QPoint gate(5 * 16 + 8, 5 * 16 + 8);
        PressCanvas(canvas, gate.x(), gate.y());
        QTest::mouseDClick(&canvas, Qt::LeftButton, {}, gate);

        QCOMPARE(window.Controls().MapList.currentRow(), int(WorldWindow::kD021));
        QCOMPARE(window.State().CurrentMapName, std::string("D021"));
        QCOMPARE(EditText(window.Controls().SpawnList), std::string());

        // One click on the gate waits for a second one, then places its spawn.
        ChooseItem(window.Controls().MapList, WorldWindow::kZero);
        PressCanvas(canvas, gate.x(), gate.y());
        QCOMPARE(EditText(window.Controls().SpawnList), std::string());
        QTRY_VERIFY(EditText(window.Controls().SpawnList).find("0 5 5 ") != std::string::npos);
    }

    // The maps of the file that MapInfo includes come after its own, as the server
    // reads them, once however often the world is read.
    void theMapListHoldsTheMapsOfIncludedFiles() {
        WorldWindow window;
        window.OpenShown();
        QListWidget& maps = window.Controls().MapList;
        QCOMPARE(maps.count(), 4);
        QVERIFY2(maps.item(3)->text().startsWith(QStringLiteral("[D022")),
                 qPrintable(maps.item(3)->text()));
        ChooseItem(maps, 3);
        QCOMPARE(window.Controls().MapCanvas.MapSize(), QSize(10, 8));  // D021's file
        window.Dialogs.FileAnswers.push_back(window.Server.MapInfo);
        Click(window.Controls().BrowseMapInfoButton);
        QCOMPARE(maps.count(), 4);
    }

    void itemsAndFlagsHaveTooltipsAndTheStatusBarNamesFlagsAndFiles() {
        WorldWindow window;
        window.OpenShown();
        QListWidget& maps = window.Controls().MapList;
        QCOMPARE(maps.item(WorldWindow::kZero)->toolTip(),
                 QStringLiteral("地图属性：SAFE MUSIC(3)"));
        QCOMPARE(maps.item(WorldWindow::kD021)->toolTip(),
                 QStringLiteral("地图属性：FIGHT；服务器忽略：SHOP NOTHORSE"));
        window.ShowZoomedIn(WorldWindow::kZero);
        QCOMPARE(Utf8(window.Controls().Status.PartText(kTotalPart)),
                 std::string("[0 比奇省 0]  SAFE MUSIC(3)      总计刷新怪物数量：0只"));
        QCOMPARE(window.CanvasToolTip(QPoint(5 * 16 + 8, 5 * 16 + 8)),
                 QStringLiteral("传送门：通往 D021 (2, 2)（双击前往）"));
        QCOMPARE(window.CanvasToolTip(QPoint(12 * 16 + 8, 13 * 16 + 8)),
                 QStringLiteral("守卫：大刀卫士 (12, 13)，朝向下"));
        QCOMPARE(window.CanvasToolTip(QPoint(25 * 16 + 8, 3 * 16 + 8)), QString());
        // MapInfo, its include, StartPoint, Merchant, Npcs, GuardList and the setup
        // file were read; the second include names no file.
        QCOMPARE(Utf8(window.Controls().Status.PartText(kWorldFilesPart)), std::string("文件 7/8"));
    }

    void linesInASafeZoneOrOnAGateAreMarkedAndOtherFilesProblemsListed() {
        WorldWindow window;
        window.OpenShown();
        QPlainTextEdit& list = window.Controls().SpawnList;
        SetEditText(list,
                    "0 20 22 鸡 5 3 1\r\n"
                    "D021 6 6 鸡 3 1 1\r\n"
                    "D021 8 2 鸡 0 1 1\r\n"
                    "D021 8 2 鸡 2 1 1\r\n");
        QTRY_COMPARE(window.Counts(), QStringLiteral("错误 0  警告 3  其他文件 13"));
        std::map<int, QColor> marks;
        for (const QTextEdit::ExtraSelection& mark : list.extraSelections()) {
            marks[mark.cursor.blockNumber()] = mark.format.background().color();
        }
        QCOMPARE(marks, (std::map<int, QColor>{
                            {0, kWarningLineMark}, {1, kWarningLineMark}, {2, kWarningLineMark}}));

        const int cursorLine = list.textCursor().blockNumber();
        StatusBar& status = window.Controls().Status;
        for (QLabel* part : status.findChildren<QLabel*>()) {
            if (part->text() == window.Counts()) {
                QTest::mouseClick(&status, Qt::LeftButton, {}, part->geometry().center());
            }
        }
        QTableWidget& table = window.Window().findChild<ProblemPanel*>()->Table();
        QCOMPARE(table.rowCount(), 16);
        std::vector<std::string> rows;
        for (int at = 0; at < table.rowCount(); ++at) {
            rows.push_back(Utf8(table.item(at, 0)->text() + " " + table.item(at, 1)->text() + " " +
                                table.item(at, 6)->text()));
        }
        QCOMPARE(rows.at(0), std::string("刷怪文件 1 刷怪中心在安全区内或在安全地图（SAFE）上"));
        QCOMPARE(rows.at(2), std::string("刷怪文件 3 范围为 0 的刷怪点在地图连接的起点上"));
        QVERIFY(std::ranges::count(
                    rows, std::string("MapInfo.txt 9 地图连接的坐标不是整数：服务器读作 0")) == 1);
        QVERIFY(std::ranges::count(
                    rows, std::string("sub.txt 2 地图连接的起点或终点是服务器的阻挡")) == 1);
        // A problem of another file moves nothing in the list.
        for (int at = 3; at < table.rowCount(); ++at) {
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                              table.visualItemRect(table.item(at, 0)).center());
        }
        QCOMPARE(list.textCursor().blockNumber(), cursorLine);
    }

    void aFileThatCannotBeReadIsNamed() {
        WorldWindow window;
        std::filesystem::remove(PathFromText(window.Server.Npcs));
        const std::string npcs = JoinPath(window.Server.Envir, "Npcs.txt");
        std::filesystem::create_directory(PathFromText(npcs));
        window.Open();

        QCOMPARE(window.Dialogs.Messages.size(), std::size_t(1));
        QVERIFY(window.Dialogs.Messages[0].Text.find(npcs) != std::string::npos);
        QCOMPARE(window.Dialogs.Messages[0].Style, MessageStyle::OkWarning);
        // The other files' layers still show.
        window.ShowZoomedIn(WorldWindow::kZero);
        QCOMPARE(window.PixelAt(Painted(window.Controls().MapCanvas), 8, 8), kNpcColour.rgb());
    }

    void ctrlClickOnAnIncludeLineOpensItsFile() {
        WorldWindow window;
        window.Open();
        QPlainTextEdit& list = window.Controls().SpawnList;
        SetEditText(list, "loadgen lost.txt\r\nloadgen EXTRA.txt\r\n");
        const auto ctrlClick = [&list](int line) {
            const QTextCursor at(list.document()->findBlockByNumber(line));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                              list.cursorRect(at).center());
        };
        ctrlClick(0);
        QCOMPARE(window.Dialogs.Messages.size(), std::size_t(1));
        QVERIFY(window.Dialogs.Messages[0].Text.find("lost.txt") != std::string::npos);

        window.Dialogs.MessageAnswers.push_back(MessageAnswer::Discard);
        ctrlClick(1);
        QCOMPARE(window.Dialogs.Messages.size(), std::size_t(2));  // the unsaved changes
        QCOMPARE(EditText(list), std::string("D021 8 2 鸡 0 1 1\r\n"));
    }
};

QTEST_MAIN(WorldLayersTest)
#include "world_layers_test.moc"
