// Where the monsters land on the map: the heat, drawn once its toggle is on, following
// the list's lines, the spawns selected on the map or the list's selection, and gone
// with the toggle; and the monsters a square's line is expected never to place, in its
// tooltip.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>
#include <functional>
#include <string>

#include "core/files/paths.h"
#include "tests/ui/support/painted_marks.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/control_names.h"
#include "ui/heat_layer.h"
#include "ui/layer_toggles.h"
#include "ui/spawn_overlay.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// A window showing the open 100 × 80 map "[N 北原]", with two lines of five monsters
// each over the 21 × 21 cells around (10, 10) and (60, 50). The spawns' captions cover
// the top left of each square.
struct HeatWindow : WindowFixture {
    explicit HeatWindow(const std::function<bool(int x, int y)>& blocked = {}) {
        WriteMap("N.MAP", 100, 80, blocked);
        WriteSettings(WriteGbkFile("MapInfo.txt", "[N 北原]\r\n"),
                      WriteGbkFile("Monster.txt", "M;1\r\n"),
                      Folder().Path() + std::string(1, kPathSeparator));
        Open();
        ChooseItem(Controls().MapList, 0);
        SetEditText(Controls().SpawnList, "N 10 10 M 10 5 8\r\nN 60 50 M 10 5 8\r\n");
    }

    QAction& Toggle() { return Window().findChild<LayerToggles*>()->HeatToggle(); }
    HeatLayer& Heat() { return *Window().findChild<HeatLayer*>(); }
    QLabel& Scale() { return *Window().findChild<QLabel*>(names::kHeatLegend); }

    // The map as painted, a pixel per cell, once the next heat is shown.
    QImage PaintedAfterHeat(const std::function<void()>& change) {
        QSignalSpy shown(&Heat(), &HeatLayer::Shown);
        change();
        if (!shown.wait()) {
            return {};
        }
        return Painted(Controls().MapCanvas);
    }
};

bool Hot(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 150 && qBlue(pixel) < 150;
}

}  // namespace

class HeatLayerTest : public QObject {
    Q_OBJECT

private slots:
    void theHeatShowsWhereTheLinesMonstersLandAndFollowsTheSelection() {
        HeatWindow window;
        QImage painted = window.PaintedAfterHeat([&] { window.Toggle().setChecked(true); });
        QVERIFY(Hot(painted.pixel(19, 19)));
        QVERIFY(Hot(painted.pixel(69, 59)));
        QCOMPARE(painted.pixel(90, 10), kWhite);
        QVERIFY(!window.Scale().isHidden());
        QCOMPARE(
            window.Scale().toolTip(),
            QStringLiteral("刷怪热度：本图的 2 行刷怪，每格最多约 0.011 只；预计放不下 0.0 只"));

        // The first line selected: its heat alone.
        QPlainTextEdit& list = window.Controls().SpawnList;
        painted = window.PaintedAfterHeat([&] {
            QTextCursor first(list.document()->begin());
            first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            list.setTextCursor(first);
        });
        QVERIFY(Hot(painted.pixel(19, 19)));
        QCOMPARE(painted.pixel(69, 59), kWhite);
        QVERIFY(window.Scale().toolTip().contains(QStringLiteral("所选的 1 行")));

        // The second spawn selected on the map: its heat alone, before the list's selection.
        auto& overlay = *window.Window().findChild<SpawnOverlay*>();
        painted = window.PaintedAfterHeat(
            [&] { overlay.Select({list.document()->findBlockByNumber(1)}, false); });
        QVERIFY(Hot(painted.pixel(69, 59)));
        QCOMPARE(painted.pixel(19, 19), kWhite);
        painted = window.PaintedAfterHeat([&] { overlay.Select({}, false); });
        QVERIFY(Hot(painted.pixel(19, 19)));

        // An edit moves the heat with the line once typing pauses.
        painted = window.PaintedAfterHeat([&] {
            list.moveCursor(QTextCursor::End);
            SetEditText(list, "N 20 50 M 10 5 8\r\n");
        });
        QVERIFY(Hot(painted.pixel(29, 59)));
        QCOMPARE(painted.pixel(19, 19), kWhite);

        window.Toggle().setChecked(false);
        QCOMPARE(Painted(window.Controls().MapCanvas).pixel(29, 59), kWhite);
        QVERIFY(window.Scale().isHidden());
    }

    void aSquaresTooltipGivesTheMonstersExpectedNeverToBePlaced() {
        // A map of walls alone: the server places none of the line's monsters. (On an
        // open map the tooltip has no such word: see spawns_on_map_test.)
        HeatWindow window([](int, int) { return true; });
        SetEditText(window.Controls().SpawnList, "N 60 50 M 10 5 8\r\n");
        window.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window.Window()));
        Canvas& canvas = window.Controls().MapCanvas;
        const auto hint = [&](QPoint cell) {
            QHelpEvent rest(QEvent::ToolTip, cell, canvas.mapToGlobal(cell));
            QApplication::sendEvent(&canvas, &rest);
            return QToolTip::text();
        };
        QCOMPARE(hint({60, 50}),
                 QStringLiteral("M  数量 5  范围 10  时间 8  第 1 行  预计放不下 5.0 只"));
    }

    void aMapWithoutLinesIsCold() {
        HeatWindow window;
        SetEditText(window.Controls().SpawnList, "D2 10 10 M 10 5 8\r\n");
        const QImage painted = window.PaintedAfterHeat([&] { window.Toggle().setChecked(true); });
        QCOMPARE(painted.pixel(19, 19), kWhite);
        QVERIFY(window.Scale().toolTip().contains(QStringLiteral("本图的 0 行")));
    }
};

QTEST_MAIN(HeatLayerTest)
#include "heat_layer_test.moc"
