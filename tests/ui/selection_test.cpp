// The select tool on the map: selecting by click, Ctrl+click, band and Ctrl+A, and
// the edits of the selected spawns (Delete, the arrow keys, the batch edit panel,
// copy and paste, dragging an outline), each one step to undo, checked on the list's
// text, whose other bytes stay as they were.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "tests/ui/support/two_maps_window.h"
#include "ui/batch_edit_panel.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// Three spawns of map N (one TAB line with extra fields), one of map K, a comment.
constexpr char kList[] =
    "N\t100\t50\tM\t10\t1\t8\t0\t5\r\n"
    "; note\r\n"
    "N  30  40  G  2  2  9\r\n"
    "K 30 40 G 2 2 9\r\n"
    "N 150 120 M 3 3 60\r\n";

// The window shown and active with the list above, the select tool on and the map
// holding the keyboard focus.
struct SelectionWindow : TwoMapsWindow {
    SelectionWindow() {
        MainWindow& window = Ready();
        SetEditText(List(), kList);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Action("selectTool").trigger();
        Controls().MapCanvas.setFocus();
    }

    QAction& Action(const char* name) { return *Window().findChild<QAction*>(name); }
    QPlainTextEdit& List() { return Controls().SpawnList; }
    std::string Text() { return EditText(List()); }
    Canvas& Map() { return Controls().MapCanvas; }

    void Key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::keyClick(&Map(), key, keys);
    }
    void ClickAt(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mouseClick(&Map(), Qt::LeftButton, keys, at);
    }
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        QTest::mousePress(&Map(), Qt::LeftButton, keys, from);
        QTest::mouseRelease(&Map(), Qt::LeftButton, keys, to);
    }
    // Undoes once, and the list is as it was.
    void CheckOneUndoStep() {
        List().undo();
        QCOMPARE(Text(), std::string(kList));
    }
};

}  // namespace

class SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void aClickSelectsAndPlacesNothingAndDeleteRemovesTheSelectedLines() {
        SelectionWindow window;
        window.ClickAt({101, 51});
        window.ClickAt({150, 120}, Qt::ControlModifier);
        window.ClickAt({5, 5}, Qt::ControlModifier);  // nothing under it: the selection stays
        QCOMPARE(window.Text(), std::string(kList));
        window.Key(Qt::Key_Delete);
        QCOMPARE(window.Text(),
                 std::string("; note\r\nN  30  40  G  2  2  9\r\nK 30 40 G 2 2 9\r\n"));
        window.CheckOneUndoStep();

        // A click off the squares selects nothing; Ctrl+click takes one off again.
        window.ClickAt({150, 120});
        window.ClickAt({150, 120}, Qt::ControlModifier);
        window.Key(Qt::Key_Delete);
        QCOMPARE(window.Text(), std::string(kList));
    }

    void aBandSelectsTheCentresInsideItAndTheArrowsMoveThem() {
        SelectionWindow window;
        window.Drag({20, 30}, {120, 60});
        window.Key(Qt::Key_Right);
        QCOMPARE(window.Text(), std::string("N\t101\t50\tM\t10\t1\t8\t0\t5\r\n"
                                            "; note\r\n"
                                            "N  31  40  G  2  2  9\r\n"
                                            "K 30 40 G 2 2 9\r\n"
                                            "N 150 120 M 3 3 60\r\n"));
        window.CheckOneUndoStep();
        // Still selected after the undo's reading of the lines: Shift moves ten cells.
        window.Key(Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(window.Text(), std::string("N\t100\t40\tM\t10\t1\t8\t0\t5\r\n"
                                            "; note\r\n"
                                            "N  30  30  G  2  2  9\r\n"
                                            "K 30 40 G 2 2 9\r\n"
                                            "N 150 120 M 3 3 60\r\n"));
    }

    void theBatchEditSetsTheFieldsGivenOnEverySelectedLine() {
        SelectionWindow window;
        window.Action("selectAllSpawns").trigger();
        window.Action("editSelected").trigger();
        auto* panel = window.Window().findChild<BatchEditPanel*>();
        QVERIFY(panel->isVisible());
        panel->Monster().setText(QStringLiteral("鹿"));
        panel->Count().setText(QStringLiteral("12"));
        Click(panel->ApplyButton());
        QCOMPARE(window.Text(), std::string("N\t100\t50\t鹿\t10\t12\t8\t0\t5\r\n"
                                            "; note\r\n"
                                            "N  30  40  鹿  2  12  9\r\n"
                                            "K 30 40 G 2 2 9\r\n"
                                            "N 150 120 鹿 3 12 60\r\n"));
        window.CheckOneUndoStep();
        // Fields left empty change nothing: no step to undo, so the edit undone above
        // can still be redone.
        panel->Monster().clear();
        panel->Count().clear();
        Click(panel->ApplyButton());
        QVERIFY(window.List().document()->isRedoAvailable());
    }

    void copiedLinesPasteOntoTheShownMapAtThePointer() {
        SelectionWindow window;
        window.Drag({20, 30}, {120, 60});
        window.Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("N\t100\t50\tM\t10\t1\t8\t0\t5\r\nN  30  40  G  2  2  9\r\n"));
        ChooseItem(window.Controls().MapList, TwoMapsWindow::kSouth);
        MovePointer(window.Map(), 40, 20);
        window.Map().setFocus();
        window.Key(Qt::Key_V, Qt::ControlModifier);
        // After map K's last line, in their own form, as far apart as they were.
        QCOMPARE(window.Text(), std::string("N\t100\t50\tM\t10\t1\t8\t0\t5\r\n"
                                            "; note\r\n"
                                            "N  30  40  G  2  2  9\r\n"
                                            "K 30 40 G 2 2 9\r\n"
                                            "K\t40\t20\tM\t10\t1\t8\t0\t5\r\n"
                                            "K  -30  10  G  2  2  9\r\n"
                                            "N 150 120 M 3 3 60\r\n"));
        window.CheckOneUndoStep();
    }

    void draggingAnOutlineChangesTheRange() {
        SelectionWindow window;
        // The square of range 3 at (150, 120) reaches from 144 to 156.
        window.Drag({156, 121}, {170, 125});
        QCOMPARE(window.Text(), std::string("N\t100\t50\tM\t10\t1\t8\t0\t5\r\n"
                                            "; note\r\n"
                                            "N  30  40  G  2  2  9\r\n"
                                            "K 30 40 G 2 2 9\r\n"
                                            "N 150 120 M 10 3 60\r\n"));
        window.CheckOneUndoStep();
    }
};

QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
