// The adapter over Qt: edit-box content with CR LF, the spin fields, scroll bars
// that stay at their minimum, list boxes, the canvas and the file-dialog filter.
#include <QSignalSpy>
#include <QTest>

#include "core/map/map_grid.h"
#include "tools/map_file_writer.h"
#include "ui/toolkit/canvas.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/number_field.h"
#include "ui/toolkit/qt_dialogs.h"
#include "ui/toolkit/scroll_bar.h"

using namespace kestrune;

namespace {

// Same values as the colour constants in painted_marks.h, declared locally because that header is
// not included here.
const QRgb kPurple = qRgb(128, 0, 128);
const QRgb kWhite = qRgb(255, 255, 255);

// The BMP bytes of an all-passable map, as the map reader gives them.
// The picture of an all-passable map.
MonoImage WhitePicture(int width, int height) {
    // The map bytes are written and then parsed with MapGridFromBytes, so the picture is the one
    // the real reader produces. value() throws if parsing fails.
    const std::string file =
        tools::MapFileBytes(static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height),
                            [](int, int) { return false; });
    return std::move(MapGridFromBytes(file).value().Picture);
}

// Pixels of the picture that are not white.
int MarkedPixels(const QImage& picture) {
    int marked = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Counting, rather than stopping at the first mark, lets the tests assert exactly zero
            // marked pixels.
            marked += picture.pixel(x, y) != kWhite ? 1 : 0;
        }
    }
    return marked;
}

}  // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

private slots:
    void multiLineContentReadsWithCrLf_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("read");
        // Each row pairs the text that is set with the text expected back. A lone LF or CR becomes
        // CR LF: "a\nb\rc" reads back as "a\r\nb\r\nc". A no-break space comes back unchanged.
        QTest::newRow("CR LF") << "a\r\nb\r\n"
                               << "a\r\nb\r\n";
        QTest::newRow("lone LF and CR") << "a\nb\rc"
                                        << "a\r\nb\r\nc";
        QTest::newRow("no-break space kept")
            << QString::fromUtf8("鸡\u00a0王") << QString::fromUtf8("鸡\u00a0王");
        QTest::newRow("empty") << ""
                               << "";
    }

    void multiLineContentReadsWithCrLf() {
        QFETCH(QString, set);
        QFETCH(QString, read);
        QPlainTextEdit box;
        SetEditText(box, set.toStdString());
        // The test goes only through SetEditText and EditText, so the line separators the box uses
        // internally never show.
        QCOMPARE(QString::fromStdString(EditText(box)), read);
    }

    void appendedTextFollowsTypedText() {
        QPlainTextEdit box;
        box.setFocus();
        QTest::keyClicks(&box, "typed");
        // Shift+Return inserts a line separator within the paragraph, not a new paragraph. It must
        // still read back as CR LF.
        QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);  // a line break of its own kind
        // The appended lines go after the typed text. The typed break becomes the CR LF that
        // follows "typed".
        AppendText(box, ";[0 Town]\r\n");
        AppendText(box, "0 100 50 鸡 10 10 8\r\n");
        QCOMPARE(EditText(box), std::string("typed\r\n;[0 Town]\r\n0 100 50 鸡 10 10 8\r\n"));
    }

    void reportingFieldsOnlyReportOneStepPerPress() {
        // Arrow keys on a ReportOnly field only emit SpinPressed, with +1 or -1, and leave "000"
        // as it was. PageUp counts as a single step up.
        NumberField field(1, 3000, NumberField::Arrows::ReportOnly);
        field.SetText("000");
        QSignalSpy pressed(&field, &NumberField::SpinPressed);
        QTest::keyClick(&field, Qt::Key_Up);
        QTest::keyClick(&field, Qt::Key_Down);
        QTest::keyClick(&field, Qt::Key_PageUp);
        QCOMPARE(pressed.size(), 3);
        QCOMPARE(pressed[0][0].toInt(), 1);
        QCOMPARE(pressed[1][0].toInt(), -1);
        QCOMPARE(pressed[2][0].toInt(), 1);
        QCOMPARE(field.text(), QStringLiteral("000"));
    }

    void numberFieldsTakeNumericCharactersAndKeepTheirText() {
        // The cursor goes to the end before typing. "x" is dropped and "-", "1", "." and "5" are
        // kept, so the text reads "000-1.5" with no range check against 0..400.
        NumberField field(0, 400, NumberField::Arrows::StepWithinLimits);
        field.SetText("000");
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_End);
        QTest::keyClicks(&field, "x-1.5");
        QCOMPARE(field.text(), QStringLiteral("000-1.5"));
        field.clearFocus();  // editing ends: no correction or reformatting
        QCOMPARE(field.text(), QStringLiteral("000-1.5"));
    }

    void scrollMaximum_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("minimumAfter");
        QTest::addColumn<int>("maximumAfter");
        QTest::addColumn<int>("positionAfter");
        QTest::addColumn<int>("changesReported");
        // Columns: position before, new maximum, then the expected minimum, maximum, position and
        // number of valueChanged signals. A maximum below the minimum of 1 collapses the range to
        // 1..1. Position 50 then moves to 1 with one signal, while position 1 stays put with none.
        QTest::newRow("above the position") << 50 << 167 << 1 << 167 << 50 << 0;
        QTest::newRow("below the position") << 50 << 20 << 1 << 20 << 20 << 1;
        QTest::newRow("below the minimum") << 1 << -240 << 1 << 1 << 1 << 0;
        QTest::newRow("below the minimum, scrolled before") << 50 << -240 << 1 << 1 << 1 << 1;
    }

    void scrollMaximum() {
        QFETCH(int, position);
        QFETCH(int, maximum);
        QScrollBar bar(Qt::Vertical);
        // The position is set before the spy attaches, so only the changes SetScrollMaximum makes
        // are counted.
        bar.setRange(1, 400);
        bar.setValue(position);
        QSignalSpy changed(&bar, &QScrollBar::valueChanged);
        SetScrollMaximum(bar, maximum);
        QTEST(bar.minimum(), "minimumAfter");
        QTEST(bar.maximum(), "maximumAfter");
        QTEST(bar.value(), "positionAfter");
        QTEST(static_cast<int>(changed.size()), "changesReported");
    }

    void listsFillWithoutSelectionEvents() {
        QListWidget list;
        // The single currentRowChanged signal comes from setCurrentRow(1). AddItem and ClearItems
        // must select nothing, and ItemText is empty whenever no row is current.
        QSignalSpy selected(&list, &QListWidget::currentRowChanged);
        AddItem(list, "[0 比奇省]");
        AddItem(list, "[1 沃玛森林]");
        QCOMPARE(ItemText(list), std::string());
        list.setCurrentRow(1);
        QCOMPARE(ItemText(list), std::string("[1 沃玛森林]"));
        QCOMPARE(selected.size(), 1);
        ClearItems(list);
        AddItem(list, "[2 毒蛇山谷]");
        QCOMPARE(selected.size(), 1);
        QCOMPARE(list.count(), 1);
        QCOMPARE(ItemText(list), std::string());
    }

    void canvasShowsTheMapPictureAtItsSize() {
        Canvas canvas;
        canvas.SetSize(40, 30);
        // The test expects the widget and its stored picture both to be 40×30 and unmarked, with
        // both corner pixels of the grab white.
        canvas.SetPicture(WhitePicture(40, 30));
        QCOMPARE(canvas.size(), QSize(40, 30));
        QCOMPARE(canvas.Picture().size(), QSize(40, 30));
        QCOMPARE(MarkedPixels(canvas.Picture()), 0);
        const QImage shown = canvas.grab().toImage();
        QCOMPARE(shown.pixel(0, 0), kWhite);
        QCOMPARE(shown.pixel(39, 29), kWhite);
    }

    void rectanglesCoverBothCorners_data() {
        QTest::addColumn<QRect>("corners");  // left, top, right, bottom as given
        QTest::addColumn<QRect>("outline");
        // Each row gives the corners passed to DrawRectangle and the outline expected. Swapped
        // corners give the same outline, and a single point gives one pixel. Coordinates of
        // ±2000000000 give an outline whose sides sit just off the 40×30 picture, at x = -1 and x
        // = 40. Only the rows y = 10 and y = 20 then show, across the full width.
        QTest::newRow("square") << QRect(QPoint(8, 3), QPoint(28, 23))
                                << QRect(QPoint(8, 3), QPoint(28, 23));
        QTest::newRow("swapped") << QRect(QPoint(28, 23), QPoint(8, 3))
                                 << QRect(QPoint(8, 3), QPoint(28, 23));
        QTest::newRow("point") << QRect(QPoint(5, 5), QPoint(5, 5))
                               << QRect(QPoint(5, 5), QPoint(5, 5));
        QTest::newRow("far outside") << QRect(QPoint(-2000000000, 10), QPoint(2000000000, 20))
                                     << QRect(QPoint(-1, 10), QPoint(40, 20));
    }

    void rectanglesCoverBothCorners() {
        QFETCH(QRect, corners);
        QFETCH(QRect, outline);
        Canvas canvas;
        canvas.SetSize(40, 30);
        canvas.SetPicture(WhitePicture(40, 30));
        canvas.DrawRectangle(corners.left(), corners.top(), corners.right(), corners.bottom());
        const QImage picture = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Clipping limits the outline test to pixels that exist. Every pixel is compared, so stray
        // marks fail the test as well as missing ones.
        const QRect inPicture = outline.intersected(picture.rect());
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const bool onOutline =
                    inPicture.contains(x, y) && (x == outline.left() || x == outline.right() ||
                                                 y == outline.top() || y == outline.bottom());
                QCOMPARE(picture.pixel(x, y), onOutline ? kPurple : kWhite);
            }
        }
    }

    void marksStayUntilANewPictureAndNeverEnterIt() {
        Canvas canvas;
        canvas.SetSize(80, 60);
        canvas.SetPicture(WhitePicture(80, 60));
        canvas.DrawRectangle(10, 10, 20, 20);
        canvas.DrawRectangle(-500, -500, -400, -400);  // nothing to see, nothing breaks
        QCOMPARE(canvas.grab().toImage().pixel(10, 10), kPurple);
        // Rectangles are painted over the shown canvas, never into the stored picture, which still
        // has no marks.
        QCOMPARE(MarkedPixels(canvas.Picture()), 0);
        // Setting a picture again removes every earlier rectangle from what the canvas shows.
        canvas.SetPicture(WhitePicture(80, 60));
        QCOMPARE(MarkedPixels(canvas.grab().toImage()), 0);
    }

    void drawingBeforeAnyPictureMarksTheBlankCanvas() {
        Canvas canvas;
        // The canvas has an odd size and no picture. The blank grab is taken first, so the test
        // can show that the rectangle changed it, with (10,0) on its top edge.
        canvas.SetSize(303, 271);
        const QImage blank = canvas.grab().toImage();
        canvas.DrawRectangle(0, 0, 10, 10);
        QVERIFY(canvas.grab().toImage() != blank);
        QCOMPARE(canvas.grab().toImage().pixel(10, 0), kPurple);
    }

    void canvasReportsPointerAndLeftButtonInItsPixels() {
        Canvas canvas;
        canvas.SetSize(100, 100);
        QVERIFY(canvas.hasMouseTracking());
        QSignalSpy pressed(&canvas, &Canvas::LeftButtonPressed);
        // The right press emits nothing. The left press reports 37 and 20 in canvas pixels, with
        // Shift passed as an int.
        QTest::mousePress(&canvas, Qt::RightButton, Qt::NoModifier, QPoint(5, 6));
        QTest::mousePress(&canvas, Qt::LeftButton, Qt::ShiftModifier, QPoint(37, 20));
        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed[0][0].toInt(), 37);
        QCOMPARE(pressed[0][1].toInt(), 20);
        QCOMPARE(pressed[0][2].toInt(), int(Qt::ShiftModifier));
    }

    void fileFilterTakesQtsForm_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("pattern shown in its description") << "(*.txt)|*.txt|"
                                                          << "(*.txt)";
        QTest::newRow("spawn files") << "刷怪配置|*.txt|所有文件|*|"
                                     << "刷怪配置 (*.txt);;所有文件 (*)";
        QTest::newRow("two choices") << "Text|*.txt|All|*.*|"
                                     << "Text (*.txt);;All (*.*)";
        QTest::newRow("several patterns") << "Lists|*.txt;*.ini|"
                                          << "Lists (*.txt *.ini)";
    }

    void fileFilterTakesQtsForm() {
        QFETCH(QString, filter);
        QTEST(QtFileFilter(filter.toStdString()), "qt");
    }
};

QTEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
