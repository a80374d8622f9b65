// Fitting the map to the window (Ctrl+9), and captions below ×1: the squares stay, the
// captions, which keep their size in pixels, would cover the map and are left out.
#include <QCheckBox>
#include <QTest>

#include "tests/ui/support/painted_marks.h"
#include "tests/ui/support/two_maps_window.h"
#include "ui/control_names.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

class MapFitTest : public QObject {
    Q_OBJECT

private slots:
    void ctrl9PicksTheLargestStepThatShowsTheWholeMap_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("zoom");
        // In the 533 × 440 frame, 531 × 438 inside its border.
        QTest::newRow("larger than the frame") << 1000 << 900 << 0.25;
        QTest::newRow("wide") << 1000 << 100 << 0.5;
        QTest::newRow("as large as the room") << 531 << 438 << 1.0;
        QTest::newRow("one cell more") << 532 << 438 << 0.5;
        QTest::newRow("small") << 60 << 40 << 8.0;
    }

    void ctrl9PicksTheLargestStepThatShowsTheWholeMap() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, zoom);
        TwoMapsWindow fixture;
        fixture.WriteMap("N.MAP", width, height);
        MainWindow& window = fixture.Ready();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Canvas& canvas = fixture.Controls().MapCanvas;
        QTest::keyClick(&window, Qt::Key_9, Qt::ControlModifier);
        QCOMPARE(canvas.Zoom(), zoom);
        // All of it in sight.
        const QRect seen = fixture.Controls().Viewport.rect();
        QVERIFY(seen.contains(canvas.geometry()));
    }

    void belowX1TheSquaresStayAndTheCaptionsGo() {
        TwoMapsWindow fixture;
        MainWindow& window = fixture.Ready();
        WindowControls& controls = fixture.Controls();
        window.findChild<QCheckBox*>(QString::fromUtf8(names::kServerWalls))->setChecked(false);
        SetEditText(controls.SpawnList, "N 100 80 M 10 1 8\r\n");
        // The area tool's square around cell (40, 40), from (20, 20), captioned "区域".
        for (NumberField* field :
             {&controls.Corner1X, &controls.Corner1Y, &controls.Corner2X, &controls.Corner2Y}) {
            field->SetText(QStringLiteral("40"));
        }
        Click(controls.DrawAreaButton);
        const auto painted = [&](const QRect& cells) {
            const double zoom = controls.MapCanvas.Zoom();
            return PaintedWithin(Painted(controls.MapCanvas),
                                 QRect(cells.topLeft() * zoom, cells.size() * zoom));
        };
        // At ×1 each caption lies inside its square (the spawn's from (80, 60)).
        const QRect inSpawn(91, 71, 19, 19);
        const QRect inArea(21, 21, 19, 19);
        QVERIFY(!painted(inSpawn).isEmpty());
        QVERIFY(!painted(inArea).isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (int step = 0; step < 2; ++step) {
            QTest::keyClick(&window, Qt::Key_Minus, Qt::ControlModifier);
        }
        QCOMPARE(controls.MapCanvas.Zoom(), 0.25);
        QVERIFY(painted(inSpawn.adjusted(1, 1, -1, -1)).isEmpty());
        QVERIFY(painted(inArea.adjusted(1, 1, -1, -1)).isEmpty());
        // The squares' corners are still there.
        const QImage picture = Painted(controls.MapCanvas);
        QCOMPARE(picture.pixel(QPoint(80, 60) / 4), kPurple);
        QCOMPARE(picture.pixel(QPoint(20, 20) / 4), kPurple);
    }
};

QTEST_MAIN(MapFitTest)
#include "map_fit_test.moc"
