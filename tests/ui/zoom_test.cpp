// Zooming and panning the map: every zoom step works in cells, small maps lie in the
// frame's corner, the cell under the pointer stays put, and squares scale while
// captions keep their size.
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "tests/ui/support/painted_marks.h"
#include "tests/ui/support/two_maps_window.h"
#include "ui/control_names.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// The zoom steps from ×1/4 up, as pixels per cell; ×1 is step 2.
constexpr double kSteps[] = {0.25, 0.5, 1, 2, 3, 4, 6, 8, 12, 16};
// Index of ×1 in kSteps; ZoomToStep counts its notches from here, so it assumes the canvas starts
// unzoomed.
constexpr int kUnzoomed = 2;

// One notch is 120 units of vertical angle delta. The modifiers choose the effect: Ctrl zooms,
// Shift pans across and no modifier pans down, as the pan test expects.
void Wheel(Canvas& canvas, QPoint pixel, int notches, Qt::KeyboardModifiers keys) {
    const QPointF at(pixel);
    QWheelEvent wheel(at, canvas.mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      keys, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
}

// Zooms from ×1 to the step with Ctrl + wheel at the canvas's top-left pixel.
void ZoomToStep(Canvas& canvas, int step) {
    // One notch moves one step. Step 0 gives −2, two notches out; step 9 gives 7 notches in.
    const int notches = step - kUnzoomed;
    for (int i = 0; i < std::abs(notches); ++i) {
        // Frame pixel (1, 1) is converted to canvas coordinates for each notch, because the canvas
        // may move as it grows.
        Wheel(canvas, canvas.mapFromParent(QPoint(1, 1)), notches > 0 ? 1 : -1,
              Qt::ControlModifier);
    }
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    // One data row per zoom step, labelled by its scale.
    void everyPixelOfACellGivesThatCell_data() {
        QTest::addColumn<int>("step");
        for (int step = 0; step < int(std::size(kSteps)); ++step) {
            QTest::addRow("zoom %g", kSteps[step]) << step;
        }
    }

    void everyPixelOfACellGivesThatCell() {
        QFETCH(int, step);
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        Canvas& canvas = controls.MapCanvas;
        ZoomToStep(canvas, step);
        const double zoom = kSteps[step];
        // The canvas is the fixture's 200 × 150 cells times the zoom, rounded up. At ×1/4 that is
        // 50 × ceil(37.5) = 38 pixels.
        QCOMPARE(canvas.size(), QSize(int(std::ceil(200 * zoom)), int(std::ceil(150 * zoom))));

        // Cell (36, 20) covers pixels 36z … 37z − 1 across; at ×1/4 a pixel covers 4 cells.
        const int first = int(36 * zoom);
        // At ×3 cell 36 spans pixels 108 to 110. At ×1/4 both bounds are 9: int(9.25) − 1 = 8 is
        // below 9, so max keeps a single pixel.
        const int last = std::max(first, int(37 * zoom) - 1);
        for (const int x : {first, last}) {
            MovePointer(canvas, x, int(20 * zoom));
            QCOMPARE(controls.PointerLabel.text(), QStringLiteral("36 20"));
        }
        // A press on the last pixel must still place a spawn in cell 36 20, not in the next cell.
        PressCanvas(canvas, last, int(20 * zoom));
        QVERIFY2(EditText(controls.SpawnList).find("N 36 20 M") != std::string::npos,
                 EditText(controls.SpawnList).c_str());
        // × is two bytes in UTF-8, so the first two bytes hold exactly the sign.
        QCOMPARE(Utf8(controls.Status.PartText(kZoomPart)).substr(0, 2), std::string("×"));
        // The title gives the map's size in cells at every zoom.
        QVERIFY(ShownTitle(fixture.Window()).ends_with("(200:150)*"));
    }

    // Steps at or below ×1 put 4, 2 or 1 cells into each pixel.
    void upToOneEachPixelShowsTheFirstCellItCovers_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("cellsPerPixel");
        QTest::newRow("zoom 1/4") << 0 << 4;
        QTest::newRow("zoom 1/2") << 1 << 2;
        QTest::newRow("zoom 1") << kUnzoomed << 1;
    }

    void upToOneEachPixelShowsTheFirstCellItCovers() {
        QFETCH(int, step);
        QFETCH(int, cellsPerPixel);
        TwoMapsWindow fixture;
        // Neighbouring cells differ, and the width is no multiple of 4 or 8.
        const auto blocked = [](int x, int y) { return (x * 7 + y * 13) % 11 < 4; };
        fixture.WriteMap("N.MAP", 203, 150, blocked);
        fixture.Ready();
        Canvas& canvas = fixture.Controls().MapCanvas;
        ZoomToStep(canvas, step);
        QImage painted = Painted(canvas);
        // The size is rounded up. At ×1/4, 203 × 150 cells give (203 + 3) / 4 = 51 by (150 + 3) /
        // 4 = 38 pixels.
        QCOMPARE(painted.size(), QSize((203 + cellsPerPixel - 1) / cellsPerPixel,
                                       (150 + cellsPerPixel - 1) / cellsPerPixel));
        // A repaint of part of the canvas, from a pixel inside it, shows the same.
        const QRect part(13, 7, 20, 20);
        // Green marks pixels the partial render did not draw; such pixels match neither black nor
        // white and fail.
        painted.fill(Qt::green);
        // Renders only the part's region, at the part's own offset, so the canvas paints from a
        // point that is not its origin.
        canvas.render(&painted, part.topLeft(), QRegion(part));
        for (int y = part.top(); y <= part.bottom(); ++y) {
            for (int x = part.left(); x <= part.right(); ++x) {
                // Pixel x shows cell x × cellsPerPixel. At ×1/4, pixel (13, 7) shows cell (52,
                // 28).
                const bool wall = blocked(x * cellsPerPixel, y * cellsPerPixel);
                QVERIFY2(painted.pixel(x, y) == (wall ? qRgb(0, 0, 0) : kWhite),
                         qPrintable(QStringLiteral("pixel %1 %2").arg(x).arg(y)));
            }
        }
    }

    void aSmallMapLiesInTheFramesCornerAtEveryStep() {
        for (int step = 0; step < int(std::size(kSteps)); ++step) {
            TwoMapsWindow fixture;
            fixture.Ready();
            WindowControls& controls = fixture.Controls();
            ChooseItem(controls.MapList, TwoMapsWindow::kSouth);  // 60 × 40 cells
            ZoomToStep(controls.MapCanvas, step);
            // 60 × 40 cells are smaller than the 533 × 440 frame up to ×8.
            if (kSteps[step] <= 8) {
                // 60 × 40 cells at ×8 take 480 × 320 pixels, still inside the frame, so the canvas
                // stays at (1, 1). At ×12 the width of 720 exceeds the frame, so those steps are
                // not checked.
                QCOMPARE(controls.MapCanvas.pos(), QPoint(1, 1));
            }
        }
    }

    // The wheel goes to the viewport outside the canvas and must still zoom one step, here from
    // ×1/4 to ×1/2.
    void ctrlWheelZoomsAlsoWhereASmallMapLeavesTheFrameEmpty() {
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        ZoomToStep(controls.MapCanvas, 0);  // 200 × 150 cells take 50 × 38 pixels
        // Outside the 50 × 38 canvas at (1, 1), so only the viewport can receive the event.
        const QPoint empty(300, 300);
        QVERIFY(!controls.MapCanvas.geometry().contains(empty));
        const QPointF at(empty);
        QWheelEvent wheel(at, controls.Viewport.mapToGlobal(at), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&controls.Viewport, &wheel);
        QCOMPARE(controls.MapCanvas.Zoom(), 0.5);
    }

    void theCellUnderThePointerStaysWhenZooming() {
        TwoMapsWindow fixture;
        // A 1000 × 900 map is larger than the frame, so the canvas must scroll to keep the cell in
        // place.
        fixture.WriteMap("N.MAP", 1000, 900);
        fixture.Ready();
        Canvas& canvas = fixture.Controls().MapCanvas;
        const QPoint inFrame(200, 150);
        // Recomputed after each zoom because the canvas's position changes; the frame point is
        // taken relative to the canvas.
        const auto cellAt = [&] { return canvas.CellAt(QPointF(inFrame - canvas.pos())); };
        const QPoint before = cellAt();
        Wheel(canvas, inFrame - canvas.pos(), 1, Qt::ControlModifier);  // ×2
        QCOMPARE(canvas.Zoom(), 2.0);
        // Allows one cell of drift from rounding.
        QVERIFY((cellAt() - before).manhattanLength() <= 1);
        // Two notches from ×2 pass through ×3 to ×4.
        Wheel(canvas, inFrame - canvas.pos(), 2, Qt::ControlModifier);  // ×4
        QCOMPARE(canvas.Zoom(), 4.0);
        QVERIFY((cellAt() - before).manhattanLength() <= 1);
    }

    void squaresScaleAndCaptionsKeepTheirSize() {
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        // Without the server's inner squares, only the caption lies inside the square.
        fixture.Window()
            .findChild<QCheckBox*>(QString::fromUtf8(names::kServerWalls))
            ->setChecked(false);
        // Per the comments below, this spawn's square runs from cell (30, 20) to cell (70, 60) and
        // its caption starts at cell (40, 30). At ×1 the search rectangle lies just inside the
        // square, so it finds only the caption.
        SetEditText(controls.SpawnList, "N 50 40 M 10 1 8\r\n");
        const QRect captionAtOne =
            PaintedWithin(Painted(controls.MapCanvas), QRect(QPoint(31, 21), QPoint(69, 59)));
        QCOMPARE(captionAtOne.topLeft(), QPoint(40, 30));
        // Step 3 is ×2.
        ZoomToStep(controls.MapCanvas, 3);  // ×2
        const QImage painted = Painted(controls.MapCanvas);
        // The square from cell (30, 20) to cell (70, 60), each cell 2 × 2 pixels.
        QCOMPARE(painted.pixel(60, 40), kPurple);
        QCOMPARE(painted.pixel(140, 120), kPurple);
        QCOMPARE(painted.pixel(59, 39), kWhite);
        // The caption starts at cell (40, 30) and is as tall as at ×1.
        const QRect caption = PaintedWithin(painted, QRect(QPoint(61, 41), QPoint(139, 119)));
        // The caption's corner scales with the cells, (40, 30) × 2 = (80, 60), while its height
        // stays as at ×1.
        QCOMPARE(caption.topLeft(), QPoint(80, 60));
        QCOMPARE(caption.height(), captionAtOne.height());
    }

    void theWheelAndTheMiddleButtonPan() {
        TwoMapsWindow fixture;
        fixture.WriteMap("N.MAP", 1000, 900);
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        Canvas& canvas = controls.MapCanvas;
        Wheel(canvas, {10, 10}, -2, Qt::NoModifier);
        // Read as a starting value of 1 plus two notches of three 10-pixel steps each.
        QCOMPARE(controls.VerticalScroll.value(), 1 + 2 * 3 * 10);
        Wheel(canvas, {10, 10}, -1, Qt::ShiftModifier);
        // Shift turns the wheel into a horizontal pan of the same 30 pixels per notch.
        QCOMPARE(controls.HorizontalScroll.value(), 1 + 3 * 10);
        const QPoint start = canvas.mapFromParent(QPoint(300, 200));
        QTest::mousePress(&canvas, Qt::MiddleButton, Qt::NoModifier, start);
        QMouseEvent drag(QEvent::MouseMove, QPointF(start - QPoint(40, 25)),
                         canvas.mapToGlobal(QPointF(start - QPoint(40, 25))), Qt::NoButton,
                         Qt::MiddleButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &drag);
        QTest::mouseRelease(&canvas, Qt::MiddleButton, Qt::NoModifier, start - QPoint(40, 25));
        // Dragging the map left and up by (40, 25) scrolls forward by the same pixels: 31 + 40
        // across and 61 + 25 down.
        QCOMPARE(controls.HorizontalScroll.value(), 31 + 40);
        QCOMPARE(controls.VerticalScroll.value(), 61 + 25);
        // The canvas's position is the negated scroll values.
        QCOMPARE(canvas.pos(), QPoint(-71, -86));
        // Nothing was placed by the middle button.
        QCOMPARE(EditText(controls.SpawnList), std::string());
    }

    void theKeysZoomInStepsAndBack() {
        TwoMapsWindow fixture;
        MainWindow& window = fixture.Ready();
        window.show();
        // Key clicks reach the focused canvas only once the window is active.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Canvas& canvas = fixture.Controls().MapCanvas;
        canvas.setFocus();
        // Ctrl+= and Ctrl++ both step in, ×1 to ×2 to ×3. Ctrl+- steps back, and Ctrl+0 returns to
        // ×1.
        QTest::keyClick(&canvas, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(canvas.Zoom(), 2.0);
        QTest::keyClick(&canvas, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(canvas.Zoom(), 3.0);
        QTest::keyClick(&canvas, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(canvas.Zoom(), 2.0);
        QCOMPARE(Utf8(fixture.Controls().Status.PartText(kZoomPart)), std::string("×2"));
        QTest::keyClick(&canvas, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(canvas.Zoom(), 1.0);
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(&canvas, Qt::Key_Minus, Qt::ControlModifier);
        }
        // Five steps out from ×1 go past the two steps below it, and the zoom stops at ×1/4.
        QCOMPARE(canvas.Zoom(), 0.25);  // the smallest step holds
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
