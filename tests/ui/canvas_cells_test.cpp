// Cells at every screen scale: Qt hands the pointer to the canvas in whole logical
// pixels, rounded from the screen's device pixels; every device pixel the canvas
// paints as a cell must give that cell when clicked, and every cell must have one.
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <set>
#include <utility>

#include "core/map/map_grid.h"
#include "tools/map_file_writer.h"
#include "ui/toolkit/canvas.h"

using namespace kestrune;

namespace {

constexpr int kCellsAcross = 7;
constexpr int kCellsDown = 5;

// Blocks of cells alternate black and white, a block as wide as what one pixel shows.
MonoImage Checkerboard(int block) {
    const std::string file = tools::MapFileBytes(kCellsAcross, kCellsDown, [block](int x, int y) {
        return (x / block + y / block) % 2 == 1;
    });
    return std::move(MapGridFromBytes(file).value().Picture);
}

// Where Qt puts a pointer on device pixel `device`: its logical position, rounded
// (a half up), as the X server's events reach a window scaled by QT_SCALE_FACTOR.
int LogicalPixel(int device, double ratio) {
    return static_cast<int>(std::floor(device / ratio + 0.5));
}

// A left-button press and release at the position (QTest takes (0, 0) for the middle).
void Press(QWidget& widget, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
}

}  // namespace

class CanvasCellsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPaintedDevicePixelGivesItsCell_data() {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("zoom");
        for (const double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            for (const double zoom : {0.25, 0.5, 1.0, 2.0, 3.0, 6.0}) {
                QTest::addRow("ratio %g zoom %g", ratio, zoom) << ratio << zoom;
            }
        }
    }

    void everyPaintedDevicePixelGivesItsCell() {
        QFETCH(double, ratio);
        QFETCH(double, zoom);
        const int block = zoom < 1 ? qRound(1 / zoom) : 1;
        Canvas canvas;
        canvas.SetZoom(zoom);
        canvas.SetSize(kCellsAcross, kCellsDown);
        canvas.SetPicture(Checkerboard(block));
        QImage painted((QSizeF(canvas.size()) * ratio).toSize(), QImage::Format_RGB32);
        painted.setDevicePixelRatio(ratio);
        painted.fill(Qt::red);
        canvas.render(&painted);

        QSignalSpy pressed(&canvas, &Canvas::LeftButtonPressed);
        std::set<std::pair<int, int>> clicked;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const QPoint at(LogicalPixel(x, ratio), LogicalPixel(y, ratio));
                if (!canvas.rect().contains(at)) {
                    continue;  // Qt gives this pixel to the frame around the canvas
                }
                Press(canvas, at);
                const QList<QVariant> cell = pressed.takeLast();
                const int cellX = cell[0].toInt();
                const int cellY = cell[1].toInt();
                // Within the canvas every pixel shows the map, and the cell it shows.
                QVERIFY(cellX >= 0 && cellX < kCellsAcross && cellY >= 0 && cellY < kCellsDown);
                const bool black = (cellX / block + cellY / block) % 2 == 1;
                QCOMPARE(painted.pixel(x, y), black ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
                clicked.insert({cellX, cellY});
            }
        }
        // The first cell of every block of cells a pixel shows can be clicked, the last
        // row and column included.
        const int blocks =
            ((kCellsAcross + block - 1) / block) * ((kCellsDown + block - 1) / block);
        QCOMPARE(static_cast<int>(clicked.size()), blocks);
        QVERIFY(
            clicked.count({(kCellsAcross - 1) / block * block, (kCellsDown - 1) / block * block}));
    }
};

QTEST_MAIN(CanvasCellsTest)
#include "canvas_cells_test.moc"
