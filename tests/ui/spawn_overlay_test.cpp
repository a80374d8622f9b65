// What an edit of the list marks for repainting on the map: the window repaints only
// that area, so a square that the edit takes away must lie inside it, or it would stay
// on the screen.
#include <QPlainTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>

#include "core/spawns/editing_session.h"
#include "core/spawns/spawn_marks.h"
#include "ui/spawn_overlay.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;

namespace {

using Edit = std::function<void(QTextBlock line)>;

// The cells of the first line's square: 10 cells of range reach 20 to each side.
const QRect kOldSquare(QPoint(80, 80), QPoint(120, 120));

}  // namespace

Q_DECLARE_METATYPE(Edit)

class SpawnOverlayTest : public QObject {
    Q_OBJECT

private slots:
    void anEditMarksTheOldSquareForRepainting_data() {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("delete the line") << Edit([](QTextBlock line) { RemoveLine(line); });
        QTest::newRow("change x") << Edit(
            [](QTextBlock line) { ReplaceLine(line, "0 150 100 鸡 10 10 8"); });
        QTest::newRow("change the map")
            << Edit([](QTextBlock line) { ReplaceLine(line, "3 100 100 鸡 10 10 8"); });
        QTest::newRow("comment the line out")
            << Edit([](QTextBlock line) { ReplaceLine(line, ";0 100 100 鸡 10 10 8"); });
    }

    void anEditMarksTheOldSquareForRepainting() {
        QFETCH(Edit, edit);
        // The list box's own layout: without one, a document reports no changes.
        QTextDocument list;
        list.setDocumentLayout(new QPlainTextDocumentLayout(&list));
        list.setPlainText(QStringLiteral("0 100 100 鸡 10 10 8\n0 300 300 鸡 5 1 8"));
        EditingSession session;
        session.ShowMap("[0 比奇省]", {"0", "0"});
        SpawnOverlay overlay(list, session);
        overlay.FollowShownMap();
        QCOMPARE(overlay.Total(), 11);
        overlay.TakeChangedArea();

        edit(list.firstBlock());
        const QRect changed = overlay.TakeChangedArea();
        QVERIFY2(changed.contains(kOldSquare), qPrintable(QStringLiteral("changed area %1,%2 %3x%4")
                                                              .arg(changed.x())
                                                              .arg(changed.y())
                                                              .arg(changed.width())
                                                              .arg(changed.height())));
    }
};

QTEST_MAIN(SpawnOverlayTest)
#include "spawn_overlay_test.moc"
