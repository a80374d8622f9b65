// Placing spawns with the mouse, the range squares, and the area tool's corners.
#include <QTest>
#include <functional>

#include "core/files.h"
#include "core/map_grid.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/handlers/placement.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

constexpr std::string_view kMapInfo = "[N 北原]\r\n[K 南谷]\r\n";
enum Row { kNorth, kSouth };

const QRgb kPurple = qRgb(128, 0, 128);
const QRgb kWhite = qRgb(255, 255, 255);

// A window over two all-passable maps and the monster "M", as it opens.
struct PlacementFixture : WindowFixture {
    std::string northMap;

    PlacementFixture() {
        northMap = WriteMap("N.MAP", 200, 150);
        WriteMap("K.MAP", 60, 40);
        WriteSettings(WriteGbkFile("MapInfo.txt", kMapInfo), WriteGbkFile("Monster.txt", "M;1\r\n"),
                      folder().Path() + std::string(1, kPathSeparator));
        Open();
    }

    // Shows the map item "[N 北原]" and chooses the monster "M".
    MainWindow& Ready() {
        ChooseItem(*window().列表框2, kNorth);
        ChooseItem(*window().列表框1, 0);
        return window();
    }

    // The north map's picture with the given marks drawn on it by the canvas itself.
    QImage NorthWith(const std::function<void(Canvas&)>& marks) const {
        const std::optional<MapGrid> grid = LoadMapGrid(northMap);
        Canvas canvas;
        canvas.SetSize(grid->Width, grid->Height);
        canvas.SetPicture(grid->BmpBytes);
        marks(canvas);
        return canvas.picture();
    }
};

// The smallest rectangle holding every pixel in which the two pictures differ.
QRect DifferingArea(const QImage& picture, const QImage& other) {
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != other.pixel(x, y)) {
                area |= QRect(x, y, 1, 1);
            }
        }
    }
    return area;
}

// left, top, right and bottom as a QRect's two corners, kept as given (also swapped).
QRect Corners(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void DrawCorners(Canvas& canvas, const QRect& corners) {
    canvas.DrawRectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
}

}  // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void firstClickWritesHeaderAndSpawnLineDrawsSquareAndCaptionAndShowsTotal() {
        PlacementFixture fixture;
        MainWindow& window = fixture.Ready();
        PressCanvas(*window.画板1, 100, 50);

        QCOMPARE(EditText(*window.编辑框7), std::string(";[N 北原]\r\nN 100 50 M 10 10 8\r\n"));
        QCOMPARE(fixture.state.SpawnTotal, 10);
        QCOMPARE(Utf8(window.状态条1->PartText(3)),
                 std::string("[N 北原]      总计刷新怪物数量：10只"));

        const QImage& picture = window.画板1->picture();
        const QImage square =
            fixture.NorthWith([](Canvas& canvas) { canvas.DrawRectangle(80, 30, 120, 70); });
        for (const QPoint corner :
             {QPoint(80, 30), QPoint(120, 30), QPoint(80, 70), QPoint(120, 70)}) {
            QCOMPARE(picture.pixel(corner), kPurple);
        }
        for (const QPoint outside :
             {QPoint(79, 30), QPoint(80, 29), QPoint(121, 70), QPoint(120, 71)}) {
            QCOMPARE(picture.pixel(outside), kWhite);
        }
        // The caption is all that the square leaves out: two lines from (90, 40) on.
        const QRect caption = DifferingArea(picture, square);
        QCOMPARE(caption.topLeft(), QPoint(90, 40));
        QVERIFY(caption.height() >= 2 * 9);
        QCOMPARE(picture, fixture.NorthWith([](Canvas& canvas) {
            canvas.DrawRectangle(80, 30, 120, 70);
            canvas.WriteTextAt(90, 40, "M\r\n10只");
        }));
    }

    void clicksPlaceWithTheFieldsAsTyped_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QRect>("corners");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("total");
        QTest::newRow("near the top-left corner")
            << "10"
            << "10" << QPoint(3, 4) << Corners(-17, -16, 23, 24) << "N 3 4 M 10 10 8\r\n"
            << 10;
        QTest::newRow("range 0") << "0"
                                 << "10" << QPoint(100, 50) << Corners(100, 50, 100, 50)
                                 << "N 100 50 M 0 10 8\r\n"
                                 << 10;
        QTest::newRow("fractional count")
            << "10"
            << "2.9" << QPoint(100, 50) << Corners(80, 30, 120, 70) << "N 100 50 M 10 2.9 8\r\n"
            << 2;
        QTest::newRow("empty range and count")
            << ""
            << "" << QPoint(100, 50) << Corners(100, 50, 100, 50) << "N 100 50 M   8\r\n"
            << 0;
    }

    void clicksPlaceWithTheFieldsAsTyped() {
        QFETCH(QString, range);
        QFETCH(QString, count);
        QFETCH(QPoint, click);
        QFETCH(QRect, corners);
        QFETCH(QString, line);
        QFETCH(int, total);
        PlacementFixture fixture;
        MainWindow& window = fixture.Ready();
        window.编辑框4->setText(range);
        window.编辑框5->setText(count);
        PressCanvas(*window.画板1, click.x(), click.y());

        QCOMPARE(EditText(*window.编辑框7), ";[N 北原]\r\n" + Utf8(line));
        QCOMPARE(fixture.state.SpawnTotal, total);
        QCOMPARE(MarkerCaption(window), "M\r\n" + Utf8(count) + "只");
        QCOMPARE(window.画板1->picture(), fixture.NorthWith([&](Canvas& canvas) {
            DrawCorners(canvas, corners);
            canvas.WriteTextAt(click.x() - 10, click.y() - 10, MarkerCaption(window));
        }));
    }

    void aSecondClickOnTheSameCellPlacesItAgain() {
        PlacementFixture fixture;
        MainWindow& window = fixture.Ready();
        PressCanvas(*window.画板1, 100, 50);
        const QImage once = window.画板1->picture();
        PressCanvas(*window.画板1, 100, 50);

        QCOMPARE(EditText(*window.编辑框7),
                 std::string(";[N 北原]\r\nN 100 50 M 10 10 8\r\nN 100 50 M 10 10 8\r\n"));
        QCOMPARE(fixture.state.SpawnTotal, 20);
        QCOMPARE(Utf8(window.状态条1->PartText(3)),
                 std::string("[N 北原]      总计刷新怪物数量：20只"));
        QCOMPARE(window.画板1->picture(), once);
    }

    void marksStayUntilANewMapIsShown() {
        PlacementFixture fixture;
        MainWindow& window = fixture.Ready();
        PressCanvas(*window.画板1, 100, 50);
        PressCanvas(*window.画板1, 30, 120);
        QCOMPARE(window.画板1->picture(), fixture.NorthWith([](Canvas& canvas) {
            canvas.DrawRectangle(80, 30, 120, 70);
            canvas.WriteTextAt(90, 40, "M\r\n10只");
            canvas.DrawRectangle(10, 100, 50, 140);
            canvas.WriteTextAt(20, 110, "M\r\n10只");
        }));

        ChooseItem(*window.列表框2, kSouth);
        PressCanvas(*window.画板1, 30, 20);
        ChooseItem(*window.列表框2, kNorth);
        QCOMPARE(window.画板1->picture(), fixture.NorthWith([](Canvas&) {}));
        // Back on the first map item, its header line comes again; the list keeps every line.
        PressCanvas(*window.画板1, 100, 50);
        QCOMPARE(EditText(*window.编辑框7),
                 std::string(";[N 北原]\r\nN 100 50 M 10 10 8\r\nN 30 120 M 10 10 8\r\n"
                             ";[K 南谷]\r\nK 30 20 M 10 10 8\r\n"
                             ";[N 北原]\r\nN 100 50 M 10 10 8\r\n"));
    }

    void withoutAMapAClickChangesNothing() {
        PlacementFixture fixture;
        MainWindow& window = fixture.window();
        ChooseItem(*window.列表框1, 0);
        const QImage blank = window.画板1->picture();
        const QString status = window.状态条1->PartText(3);
        PressCanvas(*window.画板1, 100, 50);

        QCOMPARE(EditText(*window.编辑框7), std::string());
        QCOMPARE(window.画板1->picture(), blank);
        QCOMPARE(window.状态条1->PartText(3), status);
        QCOMPARE(fixture.state.SpawnTotal, 0);
    }

    void withoutAMonsterOnlyTheFirstClickWritesTheHeaderLine() {
        PlacementFixture fixture;
        MainWindow& window = fixture.window();
        ChooseItem(*window.列表框2, kNorth);
        const QImage map = window.画板1->picture();
        const QString status = window.状态条1->PartText(3);
        PressCanvas(*window.画板1, 100, 50);
        PressCanvas(*window.画板1, 100, 50);

        QCOMPARE(EditText(*window.编辑框7), std::string(";[N 北原]\r\n"));
        QCOMPARE(window.画板1->picture(), map);
        QCOMPARE(window.状态条1->PartText(3), status);
        QCOMPARE(fixture.state.SpawnTotal, 0);
    }

    void rangeSquares_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QRect>("corners");
        QTest::newRow("range 10") << "10" << QPointF(100, 50) << Corners(80, 30, 120, 70);
        QTest::newRow("range 0: a point") << "0" << QPointF(100, 50) << Corners(100, 50, 100, 50);
        QTest::newRow("empty range: a point") << "" << QPointF(7, 9) << Corners(7, 9, 7, 9);
        QTest::newRow("not a number: a point") << "x" << QPointF(7, 9) << Corners(7, 9, 7, 9);
        QTest::newRow("negative range: swapped")
            << "-5" << QPointF(100, 50) << Corners(110, 60, 90, 40);
        // -0.4 and 10.4 truncate toward zero, to 0 and 10.
        QTest::newRow("fractional range") << "2.7" << QPointF(5, 5) << Corners(0, 0, 10, 10);
        QTest::newRow("fractional centre")
            << "2.7" << QPointF(10.5, 20.25) << Corners(5, 14, 15, 25);
        // -0.7 truncates to 0, which is on the canvas.
        QTest::newRow("centre left of the canvas")
            << "2.7" << QPointF(-6.1, 3) << Corners(-11, -2, 0, 8);
    }

    void rangeSquares() {
        QFETCH(QString, range);
        QFETCH(QPointF, centre);
        QFETCH(QRect, corners);
        PlacementFixture fixture;
        MainWindow& window = fixture.Ready();
        window.编辑框4->setText(range);
        DrawRangeSquare(window, centre.x(), centre.y());
        QCOMPARE(window.画板1->picture(),
                 fixture.NorthWith([&](Canvas& canvas) { DrawCorners(canvas, corners); }));
    }

    void areaToolDrawsTwoSquaresAndNothingElse_data() {
        QTest::addColumn<QStringList>("fields");  // 编辑框8 to 编辑框11
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        QTest::newRow("as the window opens")
            << QStringList{"000", "000", "000", "000"} << Corners(-20, -20, 20, 20)
            << Corners(-20, -20, 20, 20);
        QTest::newRow("two points") << QStringList{"100", "50", "150.5", "120"}
                                    << Corners(80, 30, 120, 70) << Corners(130, 100, 170, 140);
    }

    void areaToolDrawsTwoSquaresAndNothingElse() {
        QFETCH(QStringList, fields);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        PlacementFixture fixture;
        MainWindow& window = fixture.Ready();
        const QString status = window.状态条1->PartText(3);
        const std::string header = fixture.state.LastHeaderEntry;
        NumberField* const corners[] = {window.编辑框8, window.编辑框9, window.编辑框10,
                                        window.编辑框11};
        for (int i = 0; i < 4; ++i) {
            corners[i]->setText(fields[i]);
        }
        Click(*window.按钮7);

        QCOMPARE(window.画板1->picture(), fixture.NorthWith([&](Canvas& canvas) {
            DrawCorners(canvas, first);
            DrawCorners(canvas, second);
        }));
        QCOMPARE(EditText(*window.编辑框7), std::string());
        QCOMPARE(window.状态条1->PartText(3), status);
        QCOMPARE(fixture.state.SpawnTotal, 0);
        QCOMPARE(fixture.state.LastHeaderEntry, header);
    }

    void areaToolDrawsWithoutAMap() {
        PlacementFixture fixture;
        MainWindow& window = fixture.window();
        const QImage blank = window.画板1->picture();
        Click(*window.按钮7);
        const QRect square = DifferingArea(window.画板1->picture(), blank);
        QCOMPARE(square, QRect(QPoint(0, 0), QPoint(20, 20)));
    }

    void cornerArrowsStepWithinTheBounds_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("after");
        const auto row = [](const char* name, const char* field, const char* before, int step,
                            const char* after) {
            QTest::newRow(name) << QString::fromUtf8(field) << before << step << after;
        };
        row("up from 000", "编辑框8", "000", 1, "1");
        row("down from 000", "编辑框9", "000", -1, "000");
        row("up from empty", "编辑框10", "", 1, "1");
        row("up to the upper bound", "编辑框11", "1999", 1, "2000");
        row("up at the upper bound", "编辑框8", "2000", 1, "2000");
        row("down from the upper bound", "编辑框9", "2000", -1, "1999");
        row("down to the lower bound", "编辑框10", "1", -1, "0");
        row("half below the upper bound passes it", "编辑框11", "1999.5", 1, "2000.5");
        row("half above the lower bound passes it", "编辑框8", "0.5", -1, "-0.5");
        row("within the tolerance of 2000", "编辑框9", "1999.99999995", 1, "1999.99999995");
        row("within the tolerance of 0", "编辑框10", "0.00000005", -1, "0.00000005");
        row("just beyond the tolerance of 0", "编辑框11", "0.0000002", -1, "-0.9999998");
        row("typed above the bound: no step up", "编辑框8", "2500", 1, "2500");
        row("typed above the bound: steps down", "编辑框9", "2500", -1, "2499");
        row("typed below the bound: no step down", "编辑框10", "-3", -1, "-3");
        row("typed below the bound: steps up", "编辑框11", "-3", 1, "-2");
    }

    void cornerArrowsStepWithinTheBounds() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, step);
        QFETCH(QString, after);
        PlacementFixture fixture;
        MainWindow& window = fixture.window();
        auto* pressed = window.findChild<NumberField*>(field);
        QVERIFY(pressed != nullptr);
        pressed->setText(before);
        PressSpinArrow(*pressed, step);

        QCOMPARE(pressed->text(), after);
        for (const NumberField* other :
             {window.编辑框8, window.编辑框9, window.编辑框10, window.编辑框11}) {
            if (other != pressed) {
                QCOMPARE(other->text(), QStringLiteral("000"));
            }
        }
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
