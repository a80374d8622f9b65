// The server's own walls in the map view and the squares in which the servers pick
// a spawn's cells, both behind the toggle 按服务器阻挡显示.
#include <QCheckBox>
#include <QTest>
#include <stdexcept>

#include "core/files/paths.h"
#include "tests/ui/support/painted_marks.h"
#include "tests/ui/support/window_fixture.h"
#include "tools/map_file_writer.h"
#include "ui/control_names.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/mark_painting.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);

// Cells of the 60 × 40 map "N": the back layer walls the columns below 5, the front
// layer rows 10 to 12 from column 2 to 50.
bool BackWall(int x, int /*y*/) {
    return x < 5;
}
bool FrontWall(int x, int y) {
    return x >= 2 && x <= 50 && y >= 10 && y <= 12;
}

// A window over the map "N" ("[N 北原]") and the monster "M".
struct WallsFixture : WindowFixture {
    explicit WallsFixture(int width = 60, int height = 40) {
        Folder().Write("N.MAP",
                       tools::MapFileBytes(static_cast<std::uint16_t>(width),
                                           static_cast<std::uint16_t>(height),
                                           tools::kTwelveByteRecords, BackWall, FrontWall));
        WriteSettings(WriteGbkFile("MapInfo.txt", "[N 北原]\r\n"),
                      WriteGbkFile("Monster.txt", "M;1\r\n"),
                      Folder().Path() + std::string(1, kPathSeparator));
        Open();
        ChooseItem(Controls().MapList, 0);
    }

    QCheckBox& Toggle() {
        auto* toggle = Window().findChild<QCheckBox*>(QString::fromUtf8(names::kServerWalls));
        if (toggle == nullptr) {
            throw std::logic_error("no control named serverWalls");
        }
        return *toggle;
    }
};

}  // namespace

class ServerWallsTest : public QObject {
    Q_OBJECT

private slots:
    void theToggleSitsOverTheFrameAndStartsOn() {
        WallsFixture fixture;
        QCheckBox& toggle = fixture.Toggle();
        QCOMPARE(toggle.text(), QStringLiteral("按服务器阻挡显示"));
        QCOMPARE(toggle.geometry(), QRect(135, 431, 125, 16));
        QVERIFY(toggle.isChecked());
    }

    void frontLayerWallsShowGreyWhileTheToggleIsOn() {
        WallsFixture fixture;
        WindowControls& controls = fixture.Controls();
        const struct {
            QPoint cell;
            QRgb on;
            QRgb off;
        } cells[] = {
            {{10, 11}, kGrey, kWhite},   // front layer only: the server refuses it
            {{3, 11}, kBlack, kBlack},   // both layers: black as before
            {{3, 20}, kBlack, kBlack},   // back layer only
            {{10, 20}, kWhite, kWhite},  // open
            {{51, 11}, kWhite, kWhite},  // just past the front walls
        };
        const QImage on = Painted(controls.MapCanvas);
        fixture.Toggle().setChecked(false);
        const QImage off = Painted(controls.MapCanvas);
        for (const auto& cell : cells) {
            QCOMPARE(on.pixel(cell.cell), cell.on);
            QCOMPARE(off.pixel(cell.cell), cell.off);
        }
        // The map's own picture stays black and white.
        QCOMPARE(controls.MapCanvas.Picture().pixel(10, 11), kWhite);
        fixture.Toggle().setChecked(true);
        QCOMPARE(Painted(controls.MapCanvas), on);
    }

    void theAreaToolsSquaresStayPurpleOnGrey() {
        WallsFixture fixture;
        WindowControls& controls = fixture.Controls();
        controls.RangeField.SetText("5");
        for (NumberField* x : {&controls.Corner1X, &controls.Corner2X}) {
            x->SetText("30");
        }
        for (NumberField* y : {&controls.Corner1Y, &controls.Corner2Y}) {
            y->SetText("1");
        }
        Click(controls.DrawAreaButton);
        // The square's bottom edge runs along row 11, through the front walls, clear of
        // the caption at its top, whose width the font decides.
        const QImage painted = Painted(controls.MapCanvas);
        QCOMPARE(painted.pixel(30, 11), kPurple);
        QCOMPARE(painted.pixel(19, 11), kGrey);
    }

    void theServersSquareLiesInsideEachSpawnsSquare_data() {
        QTest::addColumn<QString>("range");
        QTest::addColumn<QRect>("serverSquare");  // empty: none drawn
        QTest::newRow("range 20: 20 to each side")
            << "20" << QRect(QPoint(80, 30), QPoint(120, 70));
        QTest::newRow("range 0: the centre alone, already marked") << "0" << QRect();
        QTest::newRow("fraction: the server reads 0") << "2.7" << QRect();
        QTest::newRow("negative range") << "-30" << QRect();
    }

    void theServersSquareLiesInsideEachSpawnsSquare() {
        QFETCH(QString, range);
        QFETCH(QRect, serverSquare);
        WallsFixture fixture(200, 150);
        WindowControls& controls = fixture.Controls();
        SetEditText(controls.SpawnList, "N 100 50 M " + Utf8(range) + " 1 8\r\n");
        const QImage on = Painted(controls.MapCanvas);
        fixture.Toggle().setChecked(false);
        const QImage off = Painted(controls.MapCanvas);

        // Only the server's square comes and goes with the toggle (the map's walls lie
        // outside this area).
        QCOMPARE(DifferingArea(on, off, QRect(60, 20, 140, 130)), serverSquare);
        if (!serverSquare.isEmpty()) {
            const QPoint rightEdge(serverSquare.right(), 50);
            QCOMPARE(on.pixel(rightEdge), kMarkPurpleFaint.rgb());
            QCOMPARE(off.pixel(rightEdge), kWhite);
            QCOMPARE(on.pixel(rightEdge + QPoint(1, 0)), kWhite);
            QCOMPARE(on.pixel(serverSquare.bottomLeft()), kMarkPurpleFaint.rgb());
            // The spawn under the pointer has its server's square highlighted too.
            fixture.Toggle().setChecked(true);
            MovePointer(controls.MapCanvas, 130, 50);
            QCOMPARE(Painted(controls.MapCanvas).pixel(rightEdge), kMarkHighlightFaint.rgb());
        }
    }
};

QTEST_MAIN(ServerWallsTest)
#include "server_walls_test.moc"
