// Showing the chosen map, scrolling it, and the pointer position.
#include <QTest>
#include <filesystem>

#include "core/files/paths.h"
#include "tests/ui/support/window_fixture.h"
#include "tools/map_file_writer.h"
#include "ui/toolkit/edit_box.h"
#include "ui/window_status.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// Three maps on the list; "R404" has no file.
constexpr std::string_view kMapInfo =
    "[3 Town]\r\n"
    "[D021 Cave]\r\n"
    "[R404 Lost room]\r\n";

// Row indexes into MapList, in kMapInfo's order: the town, the cave, and R404, the one entry for
// which no map file is written.
enum Row { kTown, kCave, kLost };

// Writes the town and cave maps into the test folder and settings naming the two GBK list files
// and that folder. It then opens the window and chooses the one monster, 鸡, so that a press on the
// canvas can place a spawn line.
struct MapFixture : WindowFixture {
    MapFixture() {
        // The folder path with one kPathSeparator on its end, the same form the folder picker
        // stores in paths_and_lists_test.
        const std::string mapDir = Folder().Path() + std::string(1, kPathSeparator);
        // A file name in other letter case, as servers have them.
        WriteMap("3.map", 700, 500, [](int x, int y) { return x < 10 && y < 10; });
        // No predicate: the cave is 300 × 200 cells, smaller than the 533 × 440 frame in both
        // directions.
        WriteMap("D021.MAP", 300, 200);
        WriteSettings(WriteGbkFile("MapInfo.txt", kMapInfo),
                      WriteGbkFile("Monster.txt", "鸡;1\r\n"), mapDir);
        // Open reads the settings just written, so it must follow WriteSettings; the monster list
        // has an item to choose only after it.
        Open();
        ChooseItem(Controls().MonsterList, 0);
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

    // Copies each visible property once, at construction, so a MapView taken before an action can
    // be compared with one taken after it.
    MapView(const MainWindow& window, WindowControls& controls)
        : canvasSize(controls.MapCanvas.size()),
          canvasPosition(controls.MapCanvas.pos()),
          picture(controls.MapCanvas.Picture()),
          verticalMaximum(controls.VerticalScroll.maximum()),
          horizontalMaximum(controls.HorizontalScroll.maximum()),
          title(window.windowTitle()),
          status(controls.Status.PartText(kTotalPart)) {}

    // Defaulted, so equality compares every field, the picture's pixels included;
    // aReloadKeepsTheShownMap relies on this to check that nothing on screen changed.
    bool operator==(const MapView&) const = default;
};

}  // namespace

class MapViewTest : public QObject {
    Q_OBJECT

private slots:
    // Places a spawn on the cave at cell (1, 2), then switches to the town: the town is shown in
    // full while the spawn list keeps the cave's line.
    void choosingAMapShowsIt() {
        MapFixture fixture;
        MainWindow& window = fixture.Window();
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kCave);
        PressCanvas(controls.MapCanvas, 1, 2);
        const std::string list = EditText(controls.SpawnList);
        ChooseItem(controls.MapList, kTown);

        QCOMPARE(controls.MapCanvas.size(), QSize(700, 500));
        // (1, 1), just inside the frame, is where a freshly chosen map sits with both bars at
        // their start.
        QCOMPARE(controls.MapCanvas.pos(), QPoint(1, 1));
        const QImage& picture = controls.MapCanvas.Picture();
        QCOMPARE(picture.size(), QSize(700, 500));
        QCOMPARE(QColor(picture.pixel(9, 9)), QColor(Qt::black));
        QCOMPARE(QColor(picture.pixel(10, 10)), QColor(Qt::white));
        // Each maximum is the map's size minus the frame's: 500 − 440 = 60 vertically, 700 − 533 =
        // 167 horizontally.
        QCOMPARE(controls.VerticalScroll.maximum(), 60);
        QCOMPARE(controls.HorizontalScroll.maximum(), 167);
        // The trailing * appears here, after a spawn was placed; it is absent in
        // aMapSmallerThanTheFrameStaysInItsCorner, where none was.
        QCOMPARE(ShownTitle(window), std::string("刷怪配置       [3 Town]       (700:500)*"));
        QCOMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                 std::string("[3 Town]      总计刷新怪物数量：0只"));

        const EditorState& state = fixture.State();
        // File and name both hold the code without its extension, although the file on disk is the
        // lower-case "3.map".
        QCOMPARE(state.CurrentMapFile, std::string("3"));
        QCOMPARE(state.CurrentMapName, std::string("3"));
        QCOMPARE(state.CurrentMapEntry, std::string("[3 Town]"));
        // The total counts only lines of the shown map, so the cave's line adds nothing while the
        // town is shown.
        QCOMPARE(fixture.Total(), 0);
        // The list keeps the lines placed on the other map.
        QCOMPARE(EditText(controls.SpawnList), list);
        QCOMPARE(list, std::string(";[D021 Cave]\r\nD021 1 2 鸡 10 10 8\r\n"));
    }

    void aMapSmallerThanTheFrameStaysInItsCorner() {
        MapFixture fixture;
        MainWindow& window = fixture.Window();
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kCave);

        // The canvas takes the map's own size; it does not stretch to fill the 533 × 440 frame.
        QCOMPARE(controls.MapCanvas.size(), QSize(300, 200));
        QCOMPARE(controls.MapCanvas.pos(), QPoint(1, 1));
        // Maxima of -240 and -233: nothing to scroll.
        for (const QScrollBar* bar : {&controls.VerticalScroll, &controls.HorizontalScroll}) {
            // Minimum, maximum and value all sit at 1, so neither bar can move.
            QCOMPARE(bar->minimum(), 1);
            QCOMPARE(bar->maximum(), 1);
            QCOMPARE(bar->value(), 1);
        }
        // No * here: no spawn was placed in this test.
        QCOMPARE(ShownTitle(window), std::string("刷怪配置       [D021 Cave]       (300:200)"));
    }

    void aSmallMapAfterScrollingFollowsItsBarsBackToTheCorner() {
        MapFixture fixture;
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kTown);
        controls.VerticalScroll.setValue(40);
        controls.HorizontalScroll.setValue(100);
        ChooseItem(controls.MapList, kCave);
        // The bars fall back to their minimum, 1, and the canvas follows them.
        QCOMPARE(controls.VerticalScroll.value(), 1);
        QCOMPARE(controls.HorizontalScroll.value(), 1);
        // The canvas position is the negated bar values, as
        // scrollingMovesTheCanvasAndPositionsStayCells shows (167, 60 gives (−167, −60)); bars at
        // 1 give (−1, −1), not the (1, 1) seen after a first choice.
        QCOMPARE(controls.MapCanvas.pos(), QPoint(-1, -1));
    }

    void aMapThatCannotBeShownShowsWhyInsteadOfAnotherMap() {
        MapFixture fixture;
        MainWindow& window = fixture.Window();
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kTown);
        // Two presses on the town add two lines, bringing the total to 20 before the lost room is
        // chosen.
        PressCanvas(controls.MapCanvas, 20, 20);
        PressCanvas(controls.MapCanvas, 30, 30);
        const QString title = window.windowTitle();
        // R404 is listed but has no file, so choosing it is refused.
        ChooseItem(controls.MapList, kLost);

        // No picture of the town under the lost room's name; the reason, in Chinese.
        QVERIFY(controls.MapCanvas.Picture().isNull());
        const std::string lostPath = fixture.Folder().File("R404.MAP");
        // The refused path is R404.MAP, upper case, inside the folder named in the settings.
        QCOMPARE(Utf8(controls.MapCanvas.Refusal()), "找不到地图文件：" + lostPath);
        QCOMPARE(window.windowTitle(), title);
        // File and name are cleared, but the entry stays the town's, so the total still counts the
        // town's two lines.
        QCOMPARE(fixture.State().CurrentMapFile, std::string());
        QCOMPARE(fixture.State().CurrentMapName, std::string());
        QCOMPARE(fixture.State().CurrentMapEntry, std::string("[3 Town]"));
        QCOMPARE(fixture.Total(), 20);
        // No spawn line for the map that is not shown.
        PressCanvas(controls.MapCanvas, 100, 50);
        QVERIFY(EditText(controls.SpawnList).find("R404") == std::string::npos);
        // A map shown again takes the reason away.
        ChooseItem(controls.MapList, kCave);
        // Choosing a readable map clears the refusal and brings back a picture of that map.
        QCOMPARE(controls.MapCanvas.Refusal(), QString());
        QCOMPARE(controls.MapCanvas.Picture().size(), QSize(300, 200));
    }

    void eachRefusalSaysWhy_data() {
        QTest::addColumn<QByteArray>("file");  // the bytes of R404.MAP; empty: a sparse file
        QTest::addColumn<QString>("reason");
        // Refusals are matched with startsWith, so a reason may stop before the file path that
        // follows it.
        QTest::newRow("not a map") << QByteArray("not a map at all") << "不是地图文件：";
        QTest::newRow("a 65535 × 65535 header on a large sparse file")
            << QByteArray() << "地图太大（65535 × 65535）：最大 16384 × 16384";
    }

    void eachRefusalSaysWhy() {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        MapFixture fixture;
        const std::string path = fixture.Folder().File("R404.MAP");
        if (file.isEmpty()) {
            // The header claims 65535 × 65535 cells and the file is as long as that.
            std::string header =
                tools::MapFileBytes(1, 1, [](int, int) { return false; }).substr(0, 52);
            // The first 52 bytes of a 1 × 1 map file serve as the header; overwriting its first
            // four bytes with 0xFF is what gives this row its 65535 × 65535 header.
            header[0] = header[1] = header[2] = header[3] = '\xFF';
            fixture.Folder().Write("R404.MAP", header);
            // ULL keeps the arithmetic in 64 bits, since 65535 × 65535 = 4 294 836 225 is already
            // past int's range. The length, 51 538 034 752 bytes, agrees with the header, leaving
            // the size limit as the reason this row expects.
            std::filesystem::resize_file(PathFromText(path), 52 + 65535ULL * 65535ULL * 12ULL);
        } else {
            // Any other row's bytes become the whole file.
            fixture.Folder().Write("R404.MAP", file.toStdString());
        }
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kLost);
        // QVERIFY2 prints the actual refusal when the prefix does not match.
        QVERIFY2(controls.MapCanvas.Refusal().startsWith(reason),
                 qPrintable(controls.MapCanvas.Refusal()));
        QVERIFY(controls.MapCanvas.Picture().isNull());
    }

    // A header that names another record kind than the file's size fits: the map
    // is read with the kind that fits, and the status bar says so.
    void aMapReadByItsSizeSaysSoInTheStatusBar() {
        MapFixture fixture;
        const auto none = [](int, int) { return false; };
        // Neither predicate marks any cell; the map is 4 × 3 cells.
        fixture.Folder().Write("R404.MAP", tools::MapFileBytes(4, 3, {2, 36}, none, none));
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kLost);
        // The 4 × 3 size passed to MapFileBytes survives the change of record kind.
        QCOMPARE(controls.MapCanvas.MapSize(), QSize(4, 3));
        const QString total = controls.Status.PartText(kTotalPart);
        QVERIFY2(total.contains(QStringLiteral("按文件大小读作 36 字节记录（文件头标明 14 字节）")),
                 qPrintable(total));
        ChooseItem(controls.MapList, kTown);
        // Choosing a map that is read normally drops the note from the status bar.
        QVERIFY(!controls.Status.PartText(kTotalPart).contains(QStringLiteral("按文件大小")));
    }

    void aLargeMapIsShown() {
        MapFixture fixture;
        // Rewritten after Open, so choosing the town reads this 6000 × 6000 file, not the 700 ×
        // 500 one from the fixture.
        fixture.WriteMap("3.map", 6000, 6000, [](int x, int y) { return x == y; });
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kTown);
        QCOMPARE(controls.MapCanvas.Picture().size(), QSize(6000, 6000));
        // Only the diagonal is marked: (5999, 5999) is black and its neighbour (5998, 5999) is
        // white.
        QCOMPARE(QColor(controls.MapCanvas.Picture().pixel(5999, 5999)), QColor(Qt::black));
        QCOMPARE(QColor(controls.MapCanvas.Picture().pixel(5998, 5999)), QColor(Qt::white));
        // 6000 − 533 = 5467: the same map-minus-frame rule as the town's 167.
        QCOMPARE(controls.HorizontalScroll.maximum(), 6000 - 533);
    }

    void aMissingFirstMapLetsNoClickPlaceASpawn() {
        MapFixture fixture;
        MainWindow& window = fixture.Window();
        WindowControls& controls = fixture.Controls();
        // A monster is chosen, so the empty spawn list below is due to the missing map alone.
        QCOMPARE(fixture.State().CurrentMonster, std::string("鸡"));
        ChooseItem(controls.MapList, kLost);
        PressCanvas(controls.MapCanvas, 100, 50);
        QCOMPARE(EditText(controls.SpawnList), std::string());
        // No map has been shown yet, so the title still reads Kestrune.
        QCOMPARE(ShownTitle(window), std::string("Kestrune"));
    }

    void aReloadKeepsTheShownMap() {
        MapFixture fixture;
        MainWindow& window = fixture.Window();
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kTown);
        const MapView before(window, controls);
        const EditorState state = fixture.State();
        Click(controls.BrowseMapInfoButton);  // cancelled: the lists are read again

        // The whole snapshot, picture included, is unchanged by the reload.
        QVERIFY(MapView(window, controls) == before);
        QCOMPARE(fixture.State().CurrentMapFile, state.CurrentMapFile);
        QCOMPARE(fixture.State().CurrentMapName, state.CurrentMapName);
        QCOMPARE(fixture.State().CurrentMapEntry, state.CurrentMapEntry);
        // Refilling the list leaves no row chosen, yet the shown map and the state stay the
        // town's.
        QCOMPARE(controls.MapList.currentRow(), -1);
        ChooseItem(controls.MapList, kCave);  // the refilled list still chooses maps
        QCOMPARE(controls.MapCanvas.size(), QSize(300, 200));
    }

    void scrollingMovesTheCanvasAndPositionsStayCells() {
        MapFixture fixture;
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kTown);
        controls.VerticalScroll.setValue(60);
        controls.HorizontalScroll.setValue(167);
        // Bars at their maxima put the canvas at their negated values.
        QCOMPARE(controls.MapCanvas.pos(), QPoint(-167, -60));
        // The canvas's far corner meets the frame's far corner.
        QCOMPARE(controls.MapCanvas.geometry().bottomRight(),
                 controls.Viewport.rect().bottomRight());
        MovePointer(controls.MapCanvas, 37, 120);
        // The label gives cells on the canvas, not positions in the frame, so scrolling does not
        // shift it.
        QCOMPARE(controls.PointerLabel.text(), QStringLiteral("37 120"));
        QCOMPARE(controls.MapCanvas.size(), QSize(700, 500));
    }

    void aLargerFrameScrollsLess() {
        MapFixture fixture;
        WindowControls& controls = fixture.Controls();
        ChooseItem(controls.MapList, kTown);
        fixture.ResizeLayout({818 + 90, 688 + 30});
        // 700 × 500 cells in a frame of 533 + 60 by 440 + 20 pixels.
        QCOMPARE(controls.HorizontalScroll.maximum(), 700 - 593);
        QCOMPARE(controls.VerticalScroll.maximum(), 500 - 460);
    }

    void pointerAndScrollBarsWorkBeforeAnyMap() {
        WindowFixture fixture;
        fixture.Open();
        WindowControls& controls = fixture.Controls();
        // Before any pointer move the label shows 000 000; after one it shows plain numbers
        // without zero padding.
        QCOMPARE(controls.PointerLabel.text(), QStringLiteral("000 000"));
        MovePointer(controls.MapCanvas, 5, 270);
        QCOMPARE(controls.PointerLabel.text(), QStringLiteral("5 270"));
        QCOMPARE(controls.VerticalScroll.maximum(), 400);
        QCOMPARE(controls.HorizontalScroll.maximum(), 300);
        controls.VerticalScroll.setValue(400);
        // With no map the canvas still scrolls: the bar at 400 moves it to y = −400, while x stays
        // at 1.
        QCOMPARE(controls.MapCanvas.pos(), QPoint(1, -400));
        QCOMPARE(controls.MapCanvas.size(), QSize(303, 271));
    }
};

// QTEST_MAIN supplies main(), creating the application and running each private slot as a test;
// MapViewTest is declared in this .cpp, so its moc output is included right after.
QTEST_MAIN(MapViewTest)
#include "map_view_test.moc"
