// Showing the chosen map, scrolling it, and the pointer position.
#include <QTest>

#include "core/files.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// Three maps on the list; "R404" has no file.
constexpr std::string_view kMapInfo =
    "[3 Town]\r\n"
    "[D021 Cave]\r\n"
    "[R404 Lost room]\r\n";

enum Row { kTown, kCave, kLost };

struct MapFixture : WindowFixture {
    MapFixture() {
        const std::string mapDir = folder().Path() + std::string(1, kPathSeparator);
        // A file name in other letter case, as servers have them.
        WriteMap("3.map", 700, 500, [](int x, int y) { return x < 10 && y < 10; });
        WriteMap("D021.MAP", 300, 200);
        WriteSettings(WriteGbkFile("MapInfo.txt", kMapInfo),
                      WriteGbkFile("Monster.txt", "鸡;1\r\n"), mapDir);
        ChooseItem(*Open().列表框1, 0);
    }
};

// What the screen shows of the map view.
struct MapView {
    QSize canvasSize;
    QPoint canvasPosition;
    QImage picture;
    int verticalMaximum;
    int horizontalMaximum;
    QString title;
    QString status;

    explicit MapView(MainWindow& window)
        : canvasSize(window.画板1->size()),
          canvasPosition(window.画板1->pos()),
          picture(window.画板1->picture()),
          verticalMaximum(window.纵向滚动条1->maximum()),
          horizontalMaximum(window.横向滚动条1->maximum()),
          title(window.windowTitle()),
          status(window.状态条1->PartText(3)) {}

    bool operator==(const MapView&) const = default;
};

}  // namespace

class MapViewTest : public QObject {
    Q_OBJECT

private slots:
    void choosingAMapShowsIt() {
        MapFixture fixture;
        MainWindow& window = fixture.window();
        AppendText(*window.编辑框7, ";[D021 Cave]\r\nD021 1 2 鸡 10 10 8\r\n");
        fixture.state.SpawnTotal = 30;
        ChooseItem(*window.列表框2, kTown);

        QCOMPARE(window.画板1->size(), QSize(700, 500));
        QCOMPARE(window.画板1->pos(), QPoint(1, 1));
        const QImage& picture = window.画板1->picture();
        QCOMPARE(picture.size(), QSize(700, 500));
        QCOMPARE(QColor(picture.pixel(9, 9)), QColor(Qt::black));
        QCOMPARE(QColor(picture.pixel(10, 10)), QColor(Qt::white));
        QCOMPARE(window.纵向滚动条1->maximum(), 60);
        QCOMPARE(window.横向滚动条1->maximum(), 167);
        QCOMPARE(Utf8(window.windowTitle()),
                 std::string("刷怪配置       [3 Town]       (700:500)"));
        QCOMPARE(Utf8(window.状态条1->PartText(3)),
                 std::string("[3 Town]      总计刷新怪物数量：0只"));

        const EditorState& state = fixture.state;
        QCOMPARE(state.CurrentMapFile, std::string("3"));
        QCOMPARE(state.CurrentMapName, std::string("3"));
        QCOMPARE(state.CurrentMapEntry, std::string("[3 Town]"));
        QCOMPARE(state.SpawnTotal, 0);
        QCOMPARE(EditText(*window.编辑框7), std::string(";[D021 Cave]\r\nD021 1 2 鸡 10 10 8\r\n"));
    }

    void aMapSmallerThanTheFrameStaysInItsCorner() {
        MapFixture fixture;
        MainWindow& window = fixture.window();
        ChooseItem(*window.列表框2, kCave);

        QCOMPARE(window.画板1->size(), QSize(300, 200));
        QCOMPARE(window.画板1->pos(), QPoint(1, 1));
        // Maxima of -240 and -233: nothing to scroll.
        for (const QScrollBar* bar : {window.纵向滚动条1, window.横向滚动条1}) {
            QCOMPARE(bar->minimum(), 1);
            QCOMPARE(bar->maximum(), 1);
            QCOMPARE(bar->value(), 1);
        }
        QCOMPARE(Utf8(window.windowTitle()),
                 std::string("刷怪配置       [D021 Cave]       (300:200)"));
    }

    void aSmallMapAfterScrollingFollowsItsBarsBackToTheCorner() {
        MapFixture fixture;
        MainWindow& window = fixture.window();
        ChooseItem(*window.列表框2, kTown);
        window.纵向滚动条1->setValue(40);
        window.横向滚动条1->setValue(100);
        ChooseItem(*window.列表框2, kCave);
        // The bars fall back to their minimum, 1, and the canvas follows them.
        QCOMPARE(window.纵向滚动条1->value(), 1);
        QCOMPARE(window.横向滚动条1->value(), 1);
        QCOMPARE(window.画板1->pos(), QPoint(-1, -1));
    }

    void aMissingMapChangesNothingOnScreen() {
        MapFixture fixture;
        MainWindow& window = fixture.window();
        ChooseItem(*window.列表框2, kTown);
        fixture.state.SpawnTotal = 20;
        const MapView before(window);
        ChooseItem(*window.列表框2, kLost);

        QVERIFY(MapView(window) == before);
        QCOMPARE(fixture.state.CurrentMapFile, std::string());
        QCOMPARE(fixture.state.CurrentMapName, std::string());
        QCOMPARE(fixture.state.CurrentMapEntry, std::string("[3 Town]"));
        QCOMPARE(fixture.state.SpawnTotal, 20);
        // No spawn line for the map that is not shown.
        PressCanvas(*window.画板1, 100, 50);
        QVERIFY(EditText(*window.编辑框7).find("R404") == std::string::npos);
    }

    void aMissingFirstMapLetsNoClickPlaceASpawn() {
        MapFixture fixture;
        MainWindow& window = fixture.window();
        QCOMPARE(fixture.state.CurrentMonster, std::string("鸡"));
        ChooseItem(*window.列表框2, kLost);
        PressCanvas(*window.画板1, 100, 50);
        QCOMPARE(EditText(*window.编辑框7), std::string());
        QCOMPARE(window.windowTitle(), QStringLiteral("Kestrune"));
    }

    void aReloadKeepsTheShownMap() {
        MapFixture fixture;
        MainWindow& window = fixture.window();
        ChooseItem(*window.列表框2, kTown);
        const MapView before(window);
        const EditorState state = fixture.state;
        Click(*window.按钮4);  // cancelled: the lists are read again

        QVERIFY(MapView(window) == before);
        QCOMPARE(fixture.state.CurrentMapFile, state.CurrentMapFile);
        QCOMPARE(fixture.state.CurrentMapName, state.CurrentMapName);
        QCOMPARE(fixture.state.CurrentMapEntry, state.CurrentMapEntry);
        QCOMPARE(window.列表框2->currentRow(), -1);
        ChooseItem(*window.列表框2, kCave);  // the refilled list still chooses maps
        QCOMPARE(window.画板1->size(), QSize(300, 200));
    }

    void scrollingMovesTheCanvasAndPositionsStayCells() {
        MapFixture fixture;
        MainWindow& window = fixture.window();
        ChooseItem(*window.列表框2, kTown);
        window.纵向滚动条1->setValue(60);
        window.横向滚动条1->setValue(167);
        QCOMPARE(window.画板1->pos(), QPoint(-167, -60));
        // The canvas's far corner meets the frame's far corner.
        QCOMPARE(window.画板1->geometry().bottomRight(), window.外形框1->rect().bottomRight());
        MovePointer(*window.画板1, 37, 120);
        QCOMPARE(window.标签7->text(), QStringLiteral("37 120"));
        QCOMPARE(window.画板1->size(), QSize(700, 500));
    }

    void pointerAndScrollBarsWorkBeforeAnyMap() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        QCOMPARE(window.标签7->text(), QStringLiteral("000 000"));
        MovePointer(*window.画板1, 5, 270);
        QCOMPARE(window.标签7->text(), QStringLiteral("5 270"));
        QCOMPARE(window.纵向滚动条1->maximum(), 400);
        QCOMPARE(window.横向滚动条1->maximum(), 300);
        window.纵向滚动条1->setValue(400);
        QCOMPARE(window.画板1->pos(), QPoint(1, -400));
        QCOMPARE(window.画板1->size(), QSize(303, 271));
    }
};

QTEST_MAIN(MapViewTest)
#include "map_view_test.moc"
