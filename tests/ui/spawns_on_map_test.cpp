// The map as a view of the spawn list: every change of the list, typed or made on
// the map, shows on the canvas and in the total, and undoes the same way. Squares
// are checked on the painted pixels at corners computed here: a spawn at (x, y)
// with range r has its corners at x ± 2r, y ± 2r.
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <string>

#include "tests/ui/support/painted_marks.h"
#include "tests/ui/support/two_maps_window.h"
#include "ui/control_names.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// The square of a spawn of range 10 at (x, y), and where its caption stands.
QRect RangeTenAt(int x, int y) {
    return Corners(x - 20, y - 20, x + 20, y + 20);
}
QRect CaptionOf(int x, int y) {
    return CaptionArea({x - 10, y - 10});
}

// The spawn's square and caption are painted: the outline, plain or highlighted
// (the list's cursor may stand on its line), and the caption inside it from
// (x − 10, y − 10).
void CheckSpawn(Canvas& canvas, int x, int y) {
    const QImage painted = Painted(canvas);
    const QRgb pen = painted.pixel(x - 20, y - 20) == kRed ? kRed : kPurple;
    CheckOutline(painted, RangeTenAt(x, y), CaptionOf(x, y), pen);
    const QRect caption =
        PaintedWithin(painted, QRect(QPoint(x - 19, y - 19), QPoint(x + 19, y + 19)));
    QCOMPARE(caption.topLeft(), QPoint(x - 10, y - 10));
}

// Nothing is painted where the spawn's square would be.
void CheckNoSpawn(Canvas& canvas, int x, int y) {
    const QRect square = Square(RangeTenAt(x, y)) & QRect(0, 0, 200, 150);
    QCOMPARE(PaintedWithin(Painted(canvas), square), QRect());
}

std::string Total(WindowControls& controls) {
    return Utf8(controls.Status.PartText(kTotalPart));
}

// Types at the end of the list as the user does.
void TypeAtEnd(QPlainTextEdit& list, const char* text) {
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&list, text);
}

void ShiftDrag(Canvas& canvas, QPoint from, QPoint to) {
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::ShiftModifier, from);
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::ShiftModifier, to);
}

void RightClick(Canvas& canvas, QPoint at) {
    QTest::mouseClick(&canvas, Qt::RightButton, Qt::NoModifier, at);
}

}  // namespace

class SpawnsOnMapTest : public QObject {
    Q_OBJECT

private slots:
    void theMapFollowsEveryChangeOfTheList() {
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        Canvas& canvas = controls.MapCanvas;
        QPlainTextEdit& list = controls.SpawnList;

        PressCanvas(canvas, 100, 50);
        CheckSpawn(canvas, 100, 50);
        QCOMPARE(Total(controls), std::string("[N 北原]      总计刷新怪物数量：10只"));

        // A line typed by hand, with TABs and an eighth field, shows at once.
        TypeAtEnd(list, "n\t50  100\tM 10 3 8 x");
        CheckSpawn(canvas, 50, 100);
        QCOMPARE(Total(controls), std::string("[N 北原]      总计刷新怪物数量：13只"));

        // A typed line of another map, and a broken one, show nothing here.
        QTest::keyClick(&list, Qt::Key_Return);
        TypeAtEnd(list, "K 150 100 M 10 5 8");
        CheckNoSpawn(canvas, 150, 100);
        SetEditText(list, EditText(list) + "\r\nN 150 x M 10 5 8");
        CheckNoSpawn(canvas, 150, 100);
        QCOMPARE(Total(controls), std::string("[N 北原]      总计刷新怪物数量：13只"));

        // Cleared: no square and no monster left on the map.
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Yes);
        Click(controls.ClearButton);
        CheckNoSpawn(canvas, 100, 50);
        CheckNoSpawn(canvas, 50, 100);
        QCOMPARE(Total(controls), std::string("[N 北原]      总计刷新怪物数量：0只"));

        // Undone and redone with the window's keys while the map has the focus.
        MainWindow& window = fixture.Window();
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        canvas.setFocus();
        const auto press = [&canvas](Qt::KeyboardModifiers keys, Qt::Key key) {
            QTest::keyClick(&canvas, key, keys);
        };
        press(Qt::ControlModifier, Qt::Key_Z);
        CheckSpawn(canvas, 100, 50);
        CheckSpawn(canvas, 50, 100);
        QCOMPARE(Total(controls), std::string("[N 北原]      总计刷新怪物数量：13只"));
        press(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        CheckNoSpawn(canvas, 100, 50);
        press(Qt::ControlModifier, Qt::Key_Z);
        press(Qt::ControlModifier, Qt::Key_Y);
        CheckNoSpawn(canvas, 100, 50);
        press(Qt::ControlModifier, Qt::Key_Z);
        CheckSpawn(canvas, 100, 50);

        // Moved with Shift and a drag, as far as the pointer went: only x and y of
        // its line change.
        ShiftDrag(canvas, {52, 101}, {32, 41});
        CheckNoSpawn(canvas, 50, 100);
        CheckSpawn(canvas, 30, 40);
        QVERIFY2(EditText(list).find("n\t30  40\tM 10 3 8 x") != std::string::npos,
                 EditText(list).c_str());
        list.undo();
        CheckSpawn(canvas, 50, 100);

        // Deleted from its menu: its line goes, and so does its square.
        fixture.Dialogs.MenuAnswers.push_back(0);
        RightClick(canvas, {100, 50});
        CheckNoSpawn(canvas, 100, 50);
        CheckSpawn(canvas, 50, 100);
        QVERIFY(EditText(list).find("N 100 50") == std::string::npos);
        QCOMPARE(Total(controls), std::string("[N 北原]      总计刷新怪物数量：3只"));
        QCOMPARE(fixture.Dialogs.Menus.size(), std::size_t{1});
    }

    void aClickIsOneStepToUndoAndNeverGluesLines() {
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        TypeAtEnd(controls.SpawnList, "; typed, no line break");
        PressCanvas(controls.MapCanvas, 100, 50);
        QCOMPARE(EditText(controls.SpawnList),
                 std::string("; typed, no line break\r\n;[N 北原]\r\nN 100 50 M 10 10 8\r\n"));
        // Header and spawn line go in one step, and come back in one.
        controls.SpawnList.undo();
        QCOMPARE(EditText(controls.SpawnList), std::string("; typed, no line break"));
        CheckNoSpawn(controls.MapCanvas, 100, 50);
        controls.SpawnList.redo();
        CheckSpawn(controls.MapCanvas, 100, 50);
    }

    void clicksWithAModifierPlaceNothing() {
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        for (const Qt::KeyboardModifier keys : {Qt::ShiftModifier, Qt::ControlModifier}) {
            QTest::mouseClick(&controls.MapCanvas, Qt::LeftButton, keys, QPoint(100, 50));
        }
        QCOMPARE(EditText(controls.SpawnList), std::string());
    }

    void theSmallestSquareUnderThePointerIsTheOneFoundAndHighlighted() {
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        // Ranges 20 and 8: squares from 60 to 140 and from 85 to 117 across.
        SetEditText(controls.SpawnList, "N 100 50 M 20 1 8\r\nN 101 51 G 8 2 8\r\n");
        MovePointer(controls.MapCanvas, 101, 51);
        const QImage painted = Painted(controls.MapCanvas);
        QCOMPARE(painted.pixel(117, 67), kRed);
        QCOMPARE(painted.pixel(140, 90), kPurple);  // the large one stays as it is
        MovePointer(controls.MapCanvas, 10, 140);
        QCOMPARE(Painted(controls.MapCanvas).pixel(117, 67), kPurple);

        // Its menu shows its line in the list.
        fixture.Dialogs.MenuAnswers.push_back(1);
        RightClick(controls.MapCanvas, {101, 51});
        QCOMPARE(controls.SpawnList.textCursor().blockNumber(), 1);
        // A menu closed without a choice changes nothing; off the squares there is no menu.
        RightClick(controls.MapCanvas, {101, 51});
        RightClick(controls.MapCanvas, {150, 120});
        QCOMPARE(fixture.Dialogs.Menus.size(), std::size_t{2});
        QCOMPARE(EditText(controls.SpawnList),
                 std::string("N 100 50 M 20 1 8\r\nN 101 51 G 8 2 8\r\n"));
    }

    void aStacksMenuNamesEachSpawnAndActsOnTheChosenOne() {
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        const std::string list =
            "N 100 50 A 10 1 8\r\nN 30 40 D 10 1 8\r\nN 100 50 B 2 2 8\r\nN 100 50 C 10 3 8\r\n";
        SetEditText(controls.SpawnList, list);
        // The pointer's tooltip lists every spawn of the cell.
        fixture.Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.Window()));
        QHelpEvent rest(QEvent::ToolTip, QPoint(101, 51),
                        controls.MapCanvas.mapToGlobal(QPoint(101, 51)));
        QApplication::sendEvent(&controls.MapCanvas, &rest);
        QCOMPARE(QToolTip::text(), QStringLiteral("A  数量 1  范围 10  时间 8  第 1 行\n"
                                                  "B  数量 2  范围 2  时间 8  第 3 行\n"
                                                  "C  数量 3  范围 10  时间 8  第 4 行"));
        // Aimed at B's small square, the menu names all three of the cell, in line order.
        fixture.Dialogs.MenuAnswers.push_back(6);  // 删除 C
        RightClick(controls.MapCanvas, {101, 51});
        std::vector<std::string> items;
        for (const char* spawn : {"A 1只（第 1 行）", "B 2只（第 3 行）", "C 3只（第 4 行）"}) {
            for (const char* action : {"删除 ", "在刷怪文件中显示 ", "选择 "}) {
                items.push_back(std::string(action) + spawn);
            }
        }
        QCOMPARE(fixture.Dialogs.Menus.at(0), items);
        QCOMPARE(EditText(controls.SpawnList),
                 std::string("N 100 50 A 10 1 8\r\nN 30 40 D 10 1 8\r\nN 100 50 B 2 2 8\r\n"));
        controls.SpawnList.undo();
        QCOMPARE(EditText(controls.SpawnList), list);
        fixture.Dialogs.MenuAnswers.push_back(4);  // 在刷怪文件中显示 B
        RightClick(controls.MapCanvas, {100, 50});
        QCOMPARE(controls.SpawnList.textCursor().blockNumber(), 2);
        // A lone spawn is named too.
        fixture.Dialogs.MenuAnswers.push_back(std::nullopt);
        RightClick(controls.MapCanvas, {30, 40});
        QCOMPARE(fixture.Dialogs.Menus.at(2).at(0), std::string("删除 D 1只（第 2 行）"));
    }

    void theCursorsLineShowsItsMapAndHighlightsItsSpawn() {
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        SetEditText(controls.SpawnList, "N 100 50 M 10 1 8\r\nk 30 20 M 10 1 8\r\n");
        QTextCursor cursor(controls.SpawnList.document()->findBlockByNumber(1));
        controls.SpawnList.setTextCursor(cursor);

        QCOMPARE(controls.MapList.currentRow(), int(TwoMapsWindow::kSouth));
        QCOMPARE(controls.MapCanvas.size(), QSize(60, 40));
        CheckOutline(Painted(controls.MapCanvas), RangeTenAt(30, 20), CaptionOf(30, 20), kRed);
        QCOMPARE(Total(controls), std::string("[K 南谷]      总计刷新怪物数量：1只"));
    }

    void theCursorsLineScrollsItsSpawnIntoView() {
        TwoMapsWindow fixture;
        fixture.WriteMap("N.MAP", 1000, 900);
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        SetEditText(controls.SpawnList, "; far away\r\nN 800 700 M 10 1 8\r\n");
        controls.SpawnList.setTextCursor(
            QTextCursor(controls.SpawnList.document()->findBlockByNumber(1)));
        const QRect seen(-controls.MapCanvas.x(), -controls.MapCanvas.y(),
                         controls.Viewport.width(), controls.Viewport.height());
        QVERIFY(seen.contains(800, 700));
    }

    void theToggleShowsOnlyTheChosenMonstersSpawns() {
        TwoMapsWindow fixture;
        fixture.Ready();
        WindowControls& controls = fixture.Controls();
        SetEditText(controls.SpawnList, "N 50 50 M 10 1 8\r\nN 150 100 G 10 2 8\r\n");
        auto* toggle =
            fixture.Window().findChild<QCheckBox*>(QString::fromUtf8(names::kOnlyChosenMonster));
        QVERIFY(toggle != nullptr);
        toggle->setChecked(true);
        CheckSpawn(controls.MapCanvas, 50, 50);
        CheckNoSpawn(controls.MapCanvas, 150, 100);
        ChooseItem(controls.MonsterList, 1);
        CheckNoSpawn(controls.MapCanvas, 50, 50);
        CheckSpawn(controls.MapCanvas, 150, 100);
        // The total still counts every spawn of the map.
        QCOMPARE(Total(controls), std::string("[N 北原]      总计刷新怪物数量：3只"));
        toggle->setChecked(false);
        CheckSpawn(controls.MapCanvas, 50, 50);
    }
};

QTEST_MAIN(SpawnsOnMapTest)
#include "spawns_on_map_test.moc"
