// Placing spawns with the mouse, the range squares, and the area tool's corners.
#include <QTest>
#include <algorithm>

#include "core/files/paths.h"
#include "tests/ui/support/painted_marks.h"
#include "tests/ui/support/two_maps_window.h"
#include "ui/control_names.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/mark_painting.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

using PlacementFixture = TwoMapsWindow;
constexpr auto kNorth = TwoMapsWindow::kNorth;
constexpr auto kSouth = TwoMapsWindow::kSouth;

}  // namespace

// Each slot builds its own TwoMapsWindow, so no spawn, header or field text carries over from one
// test to the next. Tests that skip Ready() see the window as it first opens, and the no-map cases
// depend on that.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    // With the fields as they open, a click writes range 10 and count 10. The square spans twice
    // the range each way, so centre (100, 50) gives corners (80, 30) and (120, 70).
    void firstClickWritesHeaderAndSpawnLineDrawsSquareAndCaptionAndShowsTotal() {
        PlacementFixture fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        PressCanvas(controls.MapCanvas, 100, 50);

        // The map's header line goes before its first spawn, and each line ends in \r\n.
        QCOMPARE(EditText(controls.SpawnList), std::string(";[N 北原]\r\nN 100 50 M 10 10 8\r\n"));
        QCOMPARE(fixture.Total(), 10);
        QCOMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                 std::string("[N 北原]      总计刷新怪物数量：10只"));

        const QImage& picture = Painted(controls.MapCanvas);
        // All four corners lie on the outline, and one pixel further out on either axis stays
        // white. The outline therefore runs from 80 to 120 with both ends included, 41 pixels.
        for (const QPoint corner :
             {QPoint(80, 30), QPoint(120, 30), QPoint(80, 70), QPoint(120, 70)}) {
            QCOMPARE(picture.pixel(corner), kPurple);
        }
        for (const QPoint outside :
             {QPoint(79, 30), QPoint(80, 29), QPoint(121, 70), QPoint(120, 71)}) {
            QCOMPARE(picture.pixel(outside), kWhite);
        }
        // Inside the square, only the caption is painted: two lines from (90, 40) on.
        const QRect caption = PaintedWithin(picture, QRect(QPoint(81, 31), QPoint(119, 69)));
        QCOMPARE(caption.topLeft(), QPoint(90, 40));
        // Each of the two caption lines is taken to be at least nine pixels tall.
        QVERIFY(caption.height() >= 2 * 9);
    }

    // Each row gives the typed range and count, the click, the expected square and spawn line, and
    // the total that results.
    void clicksPlaceWithTheFieldsAsTyped_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<QRect>("corners");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("total");
        // Near the top-left the square runs off the canvas: 3 - 20 = -17 and 4 - 20 = -16, so only
        // part of its outline can be seen.
        QTest::newRow("near the top-left corner")
            << "10"
            << "10" << QPoint(3, 4) << Corners(-17, -16, 23, 24) << "N 3 4 M 10 10 8\r\n"
            << 10;
        // Range 0 shrinks the square to its centre pixel, yet a caption is still painted there.
        QTest::newRow("range 0") << "0"
                                 << "10" << QPoint(100, 50) << Corners(100, 50, 100, 50)
                                 << "N 100 50 M 0 10 8\r\n"
                                 << 10;
        // The count is written to the line as typed, 2.9, but the total takes only its whole part,
        // 2.
        QTest::newRow("fractional count")
            << "10"
            << "2.9" << QPoint(100, 50) << Corners(80, 30, 120, 70) << "N 100 50 M 10 2.9 8\r\n"
            << 2;
    }

    void aLineWithEmptyFieldsIsWrittenButShowsNothing() {
        PlacementFixture fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        controls.RangeField.SetText("");
        controls.CountField.SetText("");
        PressCanvas(controls.MapCanvas, 100, 50);

        // Five fields as the servers read the line: it is no spawn, on the map or in the total.
        QCOMPARE(EditText(controls.SpawnList), std::string(";[N 北原]\r\nN 100 50 M   8\r\n"));
        QCOMPARE(fixture.Total(), 0);
        // No pixel anywhere on the 200 by 150 canvas is painted, so the painted bounds come out as
        // an empty rectangle.
        QCOMPARE(PaintedWithin(Painted(controls.MapCanvas), QRect(0, 0, 200, 150)), QRect());
    }

    void clicksPlaceWithTheFieldsAsTyped() {
        QFETCH(QString, range);
        QFETCH(QString, count);
        QFETCH(QPoint, click);
        QFETCH(QRect, corners);
        QFETCH(QString, line);
        QFETCH(int, total);
        PlacementFixture fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        controls.RangeField.SetText(range);
        controls.CountField.SetText(count);
        PressCanvas(controls.MapCanvas, click.x(), click.y());

        QCOMPARE(EditText(controls.SpawnList), ";[N 北原]\r\n" + Utf8(line));
        QCOMPARE(fixture.Total(), total);
        // The caption sits ten pixels up and left of the click, so (3, 4) gives (-7, -6).
        const QPoint captionAt = click - QPoint(10, 10);
        CheckOutline(Painted(controls.MapCanvas), corners, CaptionArea(captionAt));
        // The caption starts where it is written.
        const QRect caption = PaintedWithin(Painted(controls.MapCanvas),
                                            CaptionArea(captionAt) & QRect(0, 0, 200, 150));
        QVERIFY(!caption.isEmpty());
        // A caption above the canvas is cut off at the top edge, so its first painted row is
        // checked against the y clamped to 0. For (-7, -6) it must start by row 1.
        QVERIFY(caption.top() <= std::max(captionAt.y(), 0) + 1);
    }

    void aSecondClickOnTheSameCellPlacesItAgain() {
        PlacementFixture fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        PressCanvas(controls.MapCanvas, 100, 50);
        // A repeated click on the same cell is not merged: it adds a second line and the total
        // doubles to 20.
        PressCanvas(controls.MapCanvas, 100, 50);

        QCOMPARE(EditText(controls.SpawnList),
                 std::string(";[N 北原]\r\nN 100 50 M 10 10 8\r\nN 100 50 M 10 10 8\r\n"));
        QCOMPARE(fixture.Total(), 20);
        QCOMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                 std::string("[N 北原]      总计刷新怪物数量：20只"));
        // One square over the other, and the stack's one caption.
        CheckOutline(Painted(controls.MapCanvas), Corners(80, 30, 120, 70), CaptionArea({90, 40}));
    }

    void eachMapShowsItsOwnSpawnsFromTheList() {
        PlacementFixture fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        PressCanvas(controls.MapCanvas, 100, 50);
        // (30, 120) gives the square (10, 100) to (50, 140), with its caption at (20, 110).
        PressCanvas(controls.MapCanvas, 30, 120);
        const QImage& marked = Painted(controls.MapCanvas);
        CheckOutline(marked, Corners(80, 30, 120, 70), CaptionArea({90, 40}));
        CheckOutline(marked, Corners(10, 100, 50, 140), CaptionArea({20, 110}));

        // Choosing the south map and clicking writes that map's own header before its spawn.
        ChooseItem(controls.MapList, kSouth);
        PressCanvas(controls.MapCanvas, 30, 20);
        const QImage south = Painted(controls.MapCanvas);
        CheckOutline(south, Corners(10, 0, 50, 40), CaptionArea({20, 10}));
        ChooseItem(controls.MapList, kNorth);
        // Shown again, the north map shows its spawns from the list again.
        QCOMPARE(Painted(controls.MapCanvas), marked);
        // Back on the first map item, its header line comes again; the list keeps every line.
        PressCanvas(controls.MapCanvas, 100, 50);
        // The last header in the list is the south one, so the new north spawn gets a fresh north
        // header. It goes at the end, not after the earlier north lines.
        QCOMPARE(EditText(controls.SpawnList),
                 std::string(";[N 北原]\r\nN 100 50 M 10 10 8\r\nN 30 120 M 10 10 8\r\n"
                             ";[K 南谷]\r\nK 30 20 M 10 10 8\r\n"
                             ";[N 北原]\r\nN 100 50 M 10 10 8\r\n"));
    }

    void inAnOpenedFileAClickGoesAfterItsMapsLastLineInItsForm() {
        PlacementFixture fixture;
        WindowControls& controls = fixture.Controls();
        // The file mixes a tab-separated line, a line ending in a bare \n, and a south section
        // under its own header.
        const std::string path = fixture.Folder().Write(
            "MonGen.txt",
            "n\t1\t2\tG\t3\t1\t8\t0\t7\r\nN 5 5 G 1 1 1\n;[K 南谷]\r\nK 1 1 G 1 1 1\r\n");
        // The path is queued before Open is clicked, so it is ready when the window asks the
        // dialogs for a file.
        fixture.Dialogs.FileAnswers.push_back(path);
        Click(controls.OpenButton);
        fixture.Ready();
        PressCanvas(controls.MapCanvas, 100, 50);
        // The spawn goes after the north map's last line and before the south header, with no
        // extra header. The bare \n before it now reads \r\n.
        QCOMPARE(EditText(controls.SpawnList),
                 std::string("n\t1\t2\tG\t3\t1\t8\t0\t7\r\nN 5 5 G 1 1 1\r\nN 100 50 M 10 10 8\r\n"
                             ";[K 南谷]\r\nK 1 1 G 1 1 1\r\n"));
        QCOMPARE(fixture.Total(), 12);
        controls.SpawnList.undo();
        // One undo takes back only the added spawn line, and the line before it keeps its \r\n.
        QCOMPARE(EditText(controls.SpawnList),
                 std::string("n\t1\t2\tG\t3\t1\t8\t0\t7\r\nN 5 5 G 1 1 1\r\n"
                             ";[K 南谷]\r\nK 1 1 G 1 1 1\r\n"));
    }

    void aClickThatPlacesNothingAddsNothingAndSaysWhatIsMissing() {
        PlacementFixture fixture;
        WindowControls& controls = fixture.Controls();
        // Only a monster is chosen and no map is shown, which the status text checked below
        // requires.
        ChooseItem(controls.MonsterList, 0);
        const QImage blank = Painted(controls.MapCanvas);
        PressCanvas(controls.MapCanvas, 100, 50);
        QCOMPARE(EditText(controls.SpawnList), std::string());
        QCOMPARE(Painted(controls.MapCanvas), blank);
        // The total's status part names what is missing instead of a total.
        QVERIFY(controls.Status.PartText(kTotalPart).contains(QStringLiteral("没有显示地图")));

        QCOMPARE(fixture.Total(), 0);

        // A map but no monster: not even the header that is due.
        PlacementFixture noMonster;
        WindowControls& window = noMonster.Controls();
        // A map is chosen here, but the monster list is never touched.
        ChooseItem(window.MapList, kNorth);
        const QImage map = Painted(window.MapCanvas);
        PressCanvas(window.MapCanvas, 100, 50);
        QCOMPARE(EditText(window.SpawnList), std::string());
        QCOMPARE(Painted(window.MapCanvas), map);
        // This time the status names the missing monster.
        QVERIFY(window.Status.PartText(kTotalPart).contains(QStringLiteral("没有选择怪物")));
    }

    void rangeSquares_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QPointF>("centre");
        QTest::addColumn<QRect>("corners");
        QTest::newRow("range 10") << "10" << QPointF(100, 50) << Corners(80, 30, 120, 70);
        QTest::newRow("range 0: a point") << "0" << QPointF(100, 50) << Corners(100, 50, 100, 50);
        QTest::newRow("empty range: a point") << "" << QPointF(7, 9) << Corners(7, 9, 7, 9);
        QTest::newRow("not a number: a point") << "x" << QPointF(7, 9) << Corners(7, 9, 7, 9);
        // A negative range gives a negative half-side of -10, so the first corner lands at (110,
        // 60) and the second at (90, 40).
        QTest::newRow("negative range: swapped")
            << "-5" << QPointF(100, 50) << Corners(110, 60, 90, 40);
        // -0.4 and 10.4 truncate toward zero, to 0 and 10.
        QTest::newRow("fractional range") << "2.7" << QPointF(5, 5) << Corners(0, 0, 10, 10);
        // The half-side is 5.4. 10.5 ± 5.4 gives 5.1 and 15.9, and 20.25 ± 5.4 gives 14.85 and
        // 25.65; these truncate to 5, 15, 14 and 25.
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
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        controls.RangeField.SetText(range);
        // The area tool draws the square around each of its two cells: here the same one.
        const QString x = QString::number(centre.x());
        const QString y = QString::number(centre.y());
        // Both corners get the same point, so the two squares coincide and one outline check
        // covers both.
        for (NumberField* field : {&controls.Corner1X, &controls.Corner2X}) {
            field->SetText(x);
        }
        for (NumberField* field : {&controls.Corner1Y, &controls.Corner2Y}) {
            field->SetText(y);
        }
        Click(controls.DrawAreaButton);
        // With its caption at its top-left corner.
        const QRect caption(Square(corners).topLeft(), CaptionSize("区域"));
        CheckOutline(Painted(controls.MapCanvas), corners, caption);
        // The painted bounds must equal the square and its caption together, clipped to the
        // canvas, so nothing else is drawn.
        QCOMPARE(PaintedWithin(Painted(controls.MapCanvas), QRect(0, 0, 200, 150)),
                 (Square(corners) | caption) & QRect(0, 0, 200, 150));
    }

    void areaToolDrawsTwoSquaresAndNothingElse_data() {
        QTest::addColumn<QStringList>("fields");  // 编辑框8 to 编辑框11
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        // "000" reads as 0, so both squares centre on the origin with the window's default range:
        // corners ±20.
        QTest::newRow("as the window opens")
            << QStringList{"000", "000", "000", "000"} << Corners(-20, -20, 20, 20)
            << Corners(-20, -20, 20, 20);
        // 150.5 ± 20 gives 130.5 and 170.5, which truncate to 130 and 170.
        QTest::newRow("two points") << QStringList{"100", "50", "150.5", "120"}
                                    << Corners(80, 30, 120, 70) << Corners(130, 100, 170, 140);
    }

    void areaToolDrawsTwoSquaresAndNothingElse() {
        QFETCH(QStringList, fields);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        PlacementFixture fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        // The status, the list and the last header are saved before drawing, to show that the area
        // tool leaves all three as they were.
        const QString status = controls.Status.PartText(kTotalPart);
        const std::string header = fixture.State().LastHeaderEntry;
        NumberField* const corners[] = {&controls.Corner1X, &controls.Corner1Y, &controls.Corner2X,
                                        &controls.Corner2Y};
        for (int i = 0; i < 4; ++i) {
            corners[i]->SetText(fields[i]);
        }
        Click(controls.DrawAreaButton);

        for (const QRect& square : {first, second}) {
            CheckOutline(Painted(controls.MapCanvas), square,
                         QRect(Square(square).topLeft(), CaptionSize("区域")));
        }
        QCOMPARE(EditText(controls.SpawnList), std::string());
        QCOMPARE(controls.Status.PartText(kTotalPart), status);
        QCOMPARE(fixture.Total(), 0);
        QCOMPARE(fixture.State().LastHeaderEntry, header);
    }

    void areaToolDrawsWithoutAMap() {
        PlacementFixture fixture;
        WindowControls& controls = fixture.Controls();
        const QImage blank = Painted(controls.MapCanvas);
        Click(controls.DrawAreaButton);
        // Without a map the square still appears. Around (0, 0), only its part from (0, 0) to (20,
        // 20) changes pixels on the canvas.
        const QRect square = DifferingArea(Painted(controls.MapCanvas), blank);
        QCOMPARE(square, QRect(QPoint(0, 0), QPoint(20, 20)));
    }

    // Arrows step by 1 between 0 and 2000. A step is refused only when the value already sits at
    // or past the bound in that direction. The tolerance around a bound is more than 5e-8 and less
    // than 2e-7.
    void cornerArrowsStepWithinTheBounds_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("after");
        const auto row = [](const char* name, const char* field, const char* before, int step,
                            const char* after) {
            QTest::newRow(name) << QString::fromUtf8(field) << before << step << after;
        };
        row("up from 000", names::kCorner1X, "000", 1, "1");
        // A refused step leaves the text as typed, so "000" stays "000" instead of becoming "0".
        row("down from 000", names::kCorner1Y, "000", -1, "000");
        // Empty text steps as if it held 0.
        row("up from empty", names::kCorner2X, "", 1, "1");
        row("up to the upper bound", names::kCorner2Y, "1999", 1, "2000");
        row("up at the upper bound", names::kCorner1X, "2000", 1, "2000");
        row("down from the upper bound", names::kCorner1Y, "2000", -1, "1999");
        row("down to the lower bound", names::kCorner2X, "1", -1, "0");
        // A value inside the bounds is not clamped: 1999.5 steps past 2000 to 2000.5, and 0.5
        // steps down to -0.5.
        row("half below the upper bound passes it", names::kCorner2Y, "1999.5", 1, "2000.5");
        row("half above the lower bound passes it", names::kCorner1X, "0.5", -1, "-0.5");
        row("within the tolerance of 2000", names::kCorner1Y, "1999.99999995", 1, "1999.99999995");
        row("within the tolerance of 0", names::kCorner2X, "0.00000005", -1, "0.00000005");
        // 0.0000002 is outside the tolerance, so it steps: 0.0000002 - 1 = -0.9999998.
        row("just beyond the tolerance of 0", names::kCorner2Y, "0.0000002", -1, "-0.9999998");
        row("typed above the bound: no step up", names::kCorner1X, "2500", 1, "2500");
        row("typed above the bound: steps down", names::kCorner1Y, "2500", -1, "2499");
        row("typed below the bound: no step down", names::kCorner2X, "-3", -1, "-3");
        row("typed below the bound: steps up", names::kCorner2Y, "-3", 1, "-2");
    }

    void cornerArrowsStepWithinTheBounds() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, step);
        QFETCH(QString, after);
        PlacementFixture fixture;
        MainWindow& window = fixture.Window();
        WindowControls& controls = fixture.Controls();
        // The field is found by its object name from names::, so a renamed field fails here rather
        // than being skipped.
        auto* pressed = window.findChild<NumberField*>(field);
        QVERIFY(pressed != nullptr);
        pressed->SetText(before);
        PressSpinArrow(*pressed, step);

        QCOMPARE(pressed->text(), after);
        // Only the pressed field changes; the other three keep the "000" they open with.
        for (const NumberField* other :
             {&controls.Corner1X, &controls.Corner1Y, &controls.Corner2X, &controls.Corner2Y}) {
            if (other != pressed) {
                QCOMPARE(other->text(), QStringLiteral("000"));
            }
        }
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
