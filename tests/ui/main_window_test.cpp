// The window's controls, where the layout puts them, and what closing it does.
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>

#include "tests/ui/support/window_fixture.h"
#include "ui/control_names.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// What a control shows: a caption, a title or its initial text.
QString Shown(const QWidget& control) {
    // Each failed qobject_cast yields null and falls through to the next kind.
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return button->text();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
        return group->title();
    }
    if (const auto* line = qobject_cast<const QLineEdit*>(&control)) {
        return line->text();
    }
    if (const auto* number = qobject_cast<const NumberField*>(&control)) {
        return number->text();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&control)) {
        return text->toPlainText();
    }
    // Frames, scroll bars, the canvas and the status bar show nothing here, so their rows expect
    // an empty string.
    return {};
}

// The path labels take their text's width, which the font decides (the table holds
// them as the fonts of Linux lay them out), and their fields start right of them; all
// else stands exactly where the table puts it.
void CheckPlace(const QWidget& window, const QWidget& control, const QRect& geometry) {
    // Keys are the path fields' names, values their labels' names; both directions are searched
    // below.
    const std::map<std::string, const char*> labelOfField = {
        {names::kMapInfoPath, names::kMapInfoLabel},
        {names::kMonsterFilePath, names::kMonsterFileLabel},
        {names::kMapFolderPath, names::kMapFolderLabel}};
    const std::string name = control.objectName().toStdString();
    // A name among the values is a path label: only its top-left is fixed, and it must be at least
    // as wide as its text needs.
    if (const auto* label = qobject_cast<const QLabel*>(&control);
        label &&
        std::ranges::any_of(labelOfField, [&](const auto& pair) { return name == pair.second; })) {
        QCOMPARE(label->pos(), geometry.topLeft());
        QVERIFY(label->width() >= label->sizeHint().width());
    } else if (const auto field = labelOfField.find(name); field != labelOfField.end()) {
        const auto* itsLabel = window.findChild<QWidget*>(QString::fromUtf8(field->second));
        QCOMPARE(control.y(), geometry.y());
        QCOMPARE(control.height(), geometry.height());
        QCOMPARE(control.geometry().right(), geometry.right());
        QVERIFY(control.x() > itsLabel->geometry().right());
    } else {
        // Every other control must match the table's rectangle exactly.
        QCOMPARE(control.geometry(), geometry);
    }
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void controlsStandWhereTheLayoutPutsThem_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("shown");
        // Each row is tagged with the control's object name; the test finds the control by that
        // tag.
        const auto row = [](const char* name, const char* parent, QRect geometry,
                            const char* shown) {
            QTest::newRow(name) << QString::fromUtf8(parent) << geometry
                                << QString::fromUtf8(shown);
        };
        // An empty parent stands for the content widget the controls are placed in.
        row(names::kMapFrame, "", {8, 8, 533, 440}, "");
        row(names::kCanvas, names::kMapFrame, {1, 1, 303, 271}, "");
        row(names::kVerticalScroll, "", {543, 8, 16, 440}, "");
        row(names::kHorizontalScroll, "", {9, 448, 550, 16}, "");
        row(names::kPointerLabel, "", {262, 434, 46, 12}, "000 000");
        row(names::kMapGroup, "", {8, 472, 150, 208}, "地图列表");
        // Each list gives 24 pixels of its height to its filter, above it.
        row(names::kMapFilter, names::kMapGroup, {5, 17, 140, 22}, "");
        // 17 + 24 = 41, where the list begins below its 22-pixel filter.
        row(names::kMapList, names::kMapGroup, {5, 41, 140, 161}, "");
        row(names::kMonsterGroup, "", {167, 472, 150, 208}, "怪物列表");
        row(names::kMonsterFilter, names::kMonsterGroup, {5, 17, 139, 22}, "");
        row(names::kMonsterList, names::kMonsterGroup, {5, 41, 139, 162}, "");
        row(names::kSettingsGroup, "", {329, 473, 232, 208}, "信息配置");
        row(names::kMapInfoLabel, names::kSettingsGroup, {21, 23, 58, 15}, "MapInfo：");
        // Only y, height and the right edge, 80 + 129 − 1 = 208, are checked for the path fields.
        row(names::kMapInfoPath, names::kSettingsGroup, {80, 18, 129, 20}, "");
        row(names::kBrowseMapInfo, names::kSettingsGroup, {210, 18, 18, 18}, "…");
        row(names::kMonsterFileLabel, names::kSettingsGroup, {4, 52, 76, 15}, "怪物DB导出：");
        row(names::kMonsterFilePath, names::kSettingsGroup, {81, 48, 128, 20}, "");
        row(names::kBrowseMonsterFile, names::kSettingsGroup, {210, 48, 18, 18}, "…");
        row(names::kMapFolderLabel, names::kSettingsGroup, {9, 80, 73, 15}, "MAP文件夹：");
        row(names::kMapFolderPath, names::kSettingsGroup, {83, 75, 127, 20}, "");
        row(names::kBrowseMapFolder, names::kSettingsGroup, {210, 75, 18, 18}, "…");
        row(names::kRangeLabel, names::kSettingsGroup, {12, 112, 62, 12}, "刷怪范围：");
        row(names::kCountLabel, names::kSettingsGroup, {87, 112, 62, 12}, "刷怪个数：");
        row(names::kTimeLabel, names::kSettingsGroup, {159, 112, 62, 12}, "刷怪时间：");
        row(names::kRangeField, names::kSettingsGroup, {11, 130, 40, 20}, "10");
        row(names::kCountField, names::kSettingsGroup, {86, 130, 40, 20}, "10");
        row(names::kTimeField, names::kSettingsGroup, {160, 130, 40, 20}, "8");
        row(names::kClearButton, names::kSettingsGroup, {13, 163, 92, 28}, "清空刷怪配置");
        row(names::kSaveButton, names::kSettingsGroup, {126, 163, 92, 28}, "保存刷怪配置");
        row(names::kSpawnFileGroup, "", {567, 100, 243, 581}, "刷怪文件");
        row(names::kSpawnList, names::kSpawnFileGroup, {6, 14, 229, 559}, "");
        // At x 632 in a group 243 wide, this button lies wholly outside its parent.
        row(names::kHiddenSaveButton, names::kSpawnFileGroup, {632, 169, 104, 32}, "保存配置");
        row(names::kAreaGroup, "", {567, 9, 243, 86}, "地图画坐标(新)");
        row(names::kCorner1XLabel, names::kAreaGroup, {13, 22, 13, 24}, "X:");
        row(names::kCorner1X, names::kAreaGroup, {30, 25, 45, 20}, "000");
        row(names::kCorner1YLabel, names::kAreaGroup, {99, 22, 13, 24}, "Y:");
        row(names::kCorner1Y, names::kAreaGroup, {111, 25, 45, 20}, "000");
        row(names::kCorner2XLabel, names::kAreaGroup, {13, 46, 13, 24}, "X:");
        row(names::kCorner2X, names::kAreaGroup, {30, 49, 45, 20}, "000");
        row(names::kCorner2YLabel, names::kAreaGroup, {98, 46, 13, 24}, "Y:");
        row(names::kCorner2Y, names::kAreaGroup, {111, 49, 45, 20}, "000");
        row(names::kDrawAreaButton, names::kAreaGroup, {186, 29, 44, 33}, "确定");
        row(names::kStatusBar, "", {0, 666, 817, 20}, "");
    }

    void controlsStandWhereTheLayoutPutsThem() {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, shown);
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // The data tag is the object name passed to each row above.
        const auto* control =
            window.findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(control != nullptr);
        // An empty parent column means the content widget, found by its own name.
        const QWidget* expectedParent = window.findChild<QWidget*>(
            parent.isEmpty() ? QString::fromUtf8(names::kContent) : parent);
        QCOMPARE(control->parentWidget(), expectedParent);
        CheckPlace(window, *control, geometry);
        QCOMPARE(Shown(*control), shown);
        // Every listed control must also be enabled and not hidden.
        QVERIFY(control->isEnabled());
        QVERIFY(!control->isHidden());
    }

    void theWindowShowsEveryControlButTheOneOutsideItsGroup() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        WindowControls& controls = fixture.Controls();
        QCOMPARE(ShownTitle(window), std::string("Kestrune"));
        QCOMPARE(window.pos(), QPoint(50, 50));
        // The layout's size, below the menu bar.
        QCOMPARE(window.size(),
                 QSize(818, 688 + window.findChild<QMenuBar*>()->sizeHint().height()));
        // Smaller than the layout, so that it fits 1280 × 720 at 200 % with its title bar.
        QVERIFY(window.minimumWidth() <= 640 && window.minimumHeight() <= 330);
        // Every descendant widget with a name of the layout's own, at any depth.
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            // Only the window's own controls; Qt names some parts of its widgets "qt_…".
            // The room the controls stand in scrolls where the window is smaller.
            if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
                control->objectName() == QString::fromUtf8(names::kContent)) {
                continue;
            }
            // Only the hidden save button may lie outside its parent's rectangle; every other
            // named control must lie wholly inside it.
            const bool inside = control->parentWidget()->rect().contains(control->geometry());
            QVERIFY2(inside == (control != &controls.HiddenSaveButton),
                     qPrintable(control->objectName()));
        }
    }

    // No field or list stands over a label's text or a group's title.
    void labelsAreNeverCovered() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // The first control stacked above `own` (above all for none) over the text.
        const auto covered = [](const QWidget& parent, const QRect& text, const QWidget* own) {
            // With no own control every sibling counts; otherwise only siblings after it in
            // children(), which Qt paints above it.
            bool above = own == nullptr;
            for (const QObject* child : parent.children()) {
                const auto* sibling = qobject_cast<const QWidget*>(child);
                if (sibling == own) {
                    above = true;
                } else if (above && sibling != nullptr && !sibling->isHidden() &&
                           sibling->geometry().intersects(text)) {
                    // The first covering sibling's name is returned, so a failure names the
                    // control at fault.
                    return sibling->objectName();
                }
            }
            return QString();
        };
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            // The text's area is the label's size hint at its position, not its full geometry.
            const QRect text(label->pos(), label->sizeHint());
            if (!label->objectName().startsWith(u"标签")) {
                continue;  // the layout's labels only; Qt's and the status bar's have no such name
            }
            QCOMPARE(covered(*label->parentWidget(), text, label), QString());
        }
        for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
            // A group's title band is its full width and one line of its font high, from its top.
            const QRect title(0, 0, group->width(), group->fontMetrics().height());
            // nullptr makes every child of the group count, since all of them are painted above
            // its title.
            QCOMPARE(covered(*group, title, nullptr), QString());
        }
    }

    // 200 pixels more each way: the map frame takes two thirds of them, the spawn list
    // the rest of the width and all of the height, the lists a third of the height, the
    // settings and their path fields two thirds of the width; every other control
    // keeps its place relative to its corner.
    void aLargerWindowGivesTheMapAndTheSpawnListTheRoom_data() {
        QTest::addColumn<QRect>("geometry");
        const auto row = [](const char* name, QRect geometry) { QTest::newRow(name) << geometry; };
        // Two thirds of 200 is about 133: the map frame grows by it, and the scroll bars and
        // pointer label move or grow with it.
        row(names::kMapFrame, {8, 8, 533 + 133, 440 + 133});
        row(names::kVerticalScroll, {543 + 133, 8, 16, 440 + 133});
        row(names::kHorizontalScroll, {9, 448 + 133, 550 + 133, 16});
        row(names::kPointerLabel, {262, 434 + 133, 46, 12});
        // The list groups move down 133 and grow by the third of 200, 67; their lists grow the
        // same, their filters not at all.
        row(names::kMapGroup, {8, 472 + 133, 150, 208 + 67});
        row(names::kMapList, {5, 41, 140, 161 + 67});
        row(names::kMapFilter, {5, 17, 140, 22});
        row(names::kMonsterGroup, {167, 472 + 133, 150, 208 + 67});
        // The settings move down the full 200 and widen by 133, as their first path field does.
        row(names::kSettingsGroup, {329, 473 + 200, 232 + 133, 208});
        row(names::kMapInfoPath, {80, 18, 129 + 133, 20});
        row(names::kBrowseMapFolder, {210 + 133, 75, 18, 18});
        row(names::kAreaGroup, {567 + 133, 9, 243, 86});
        // The spawn group moves right 133, widens by the remaining 67 and takes all 200 of the
        // height.
        row(names::kSpawnFileGroup, {567 + 133, 100, 243 + 67, 581 + 200});
        row(names::kSpawnList, {6, 14, 229 + 67, 559 + 200});
        // The status bar moves down 200 and widens by 200.
        row(names::kStatusBar, {0, 666 + 200, 817 + 200, 20});
    }

    void aLargerWindowGivesTheMapAndTheSpawnListTheRoom() {
        QFETCH(QRect, geometry);
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // ResizeLayout takes the layout's size, without the menu bar.
        fixture.ResizeLayout({818 + 200, 688 + 200});
        const auto* control =
            window.findChild<QWidget*>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(control != nullptr);
        CheckPlace(window, *control, geometry);
        // Back to the opening size, back to the layout.
        fixture.ResizeLayout({818, 688});
        // Shrinking back restores the viewport to the map frame's opening rectangle.
        QCOMPARE(fixture.Controls().Viewport.geometry(), QRect(8, 8, 533, 440));
        // The button outside its group stays outside, however wide the group.
        fixture.ResizeLayout({818 + 2000, 688});
        const QWidget& hidden = fixture.Controls().HiddenSaveButton;
        QVERIFY(!hidden.parentWidget()->rect().intersects(hidden.geometry()));
        // The status bar's parts share its width by theirs.
        const auto parts = fixture.Controls().Status.findChildren<QLabel*>();
        fixture.ResizeLayout({818 + 400, 688});
        // 400 pixels wider: the last part grows more than 200 past its 500, the second more than
        // 50 past its 190.
        QVERIFY(parts.last()->width() > 500 + 200);
        QVERIFY(parts[1]->width() > 190 + 50);
        // Smaller still, the layout keeps that size and scrolls.
        window.resize(window.minimumSize());
        const auto* content = window.findChild<QWidget*>(QString::fromUtf8(names::kContent));
        QCOMPARE(content->size(), QSize(818, 688));
        QCOMPARE(fixture.Controls().Viewport.geometry(), QRect(8, 8, 533, 440));
        const auto* scroll = window.findChild<QScrollArea*>();
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    }

    void statusBarHasFivePartsWithTheirOpeningTexts() {
        WindowFixture fixture;
        fixture.Open();
        StatusBar& bar = fixture.Controls().Status;
        // Direct children only, so labels nested inside a part are not counted.
        const auto parts = bar.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(parts.size(), 5);
        // Minimum widths and framing by position, left to right.
        const int widths[] = {8, 190, 50, 64, 500};
        const bool bordered[] = {false, true, false, true, true};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(parts[i]->minimumWidth(), widths[i]);
            QCOMPARE(parts[i]->frameShape() != QFrame::NoFrame, bordered[i]);
        }
        // The first part holds 15 spaces.
        QCOMPARE(parts[0]->text(), QString(15, u' '));
        QVERIFY(parts[1]->text().contains(QStringLiteral("Kestrune")));
        QCOMPARE(parts[2]->text(), QString());
        // No server paths: none of the six files of the world is read.
        QCOMPARE(parts[3]->text(), QStringLiteral("文件 0/6"));
        QVERIFY(parts[4]->text().startsWith(u' '));
        QVERIFY(parts[4]->text().contains(QStringLiteral("README.md")));
    }

    // Where the system has no Chinese font (Windows under Wine), the window loads the
    // one that lies beside the program.
    void chineseTextHasAFontThatShowsIt() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // Families the font database lists as covering Simplified Chinese.
        const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        QVERIFY2(!chinese.isEmpty(), "no font with Chinese characters is installed");
        const auto* label = window.findChild<QLabel*>(QString::fromUtf8(names::kMonsterFileLabel));
        // The family the label's font resolves to, not the one it asks for, must be among them and
        // must hold a glyph for 怪.
        QVERIFY(chinese.contains(QFontInfo(label->font()).family()));
        QVERIFY(QFontMetrics(label->font()).inFontUcs4(U'怪'));
    }

    void pickerButtonsAskAndTheHiddenButtonDoesNothing() {
        WindowFixture fixture;
        fixture.Open();
        WindowControls& controls = fixture.Controls();
        // Clicking the hidden button opens no dialog of any kind.
        controls.HiddenSaveButton.click();
        QCOMPARE(fixture.Dialogs.QuestionCount(), std::size_t{0});
        Click(controls.BrowseMapInfoButton);
        Click(controls.BrowseMonsterFileButton);
        // The two file pickers count as two file requests; the folder picker is counted
        // separately.
        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{2});
        Click(controls.BrowseMapFolderButton);
        QCOMPARE(fixture.Dialogs.FolderPrompts.size(), std::size_t{1});
    }

    void spinArrowsStepOncePerPressWithinTheFieldsLimits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("after");
        const auto row = [](const char* field, const char* text, int step, const char* after) {
            const QString name = QString::fromUtf8(field);
            QTest::addRow("%s %s %+d", field, text, step)
                << name << QString(text) << step << QString(after);
        };
        // "000" stepped up reads "1": the step rewrites the number without its leading zeros.
        row(names::kRangeField, "000", 1, "1");
        // 400 is the range's top, so stepping up leaves it.
        row(names::kRangeField, "400", 1, "400");
        row(names::kRangeField, "0", -1, "0");
        // Typed beyond a limit, the text is not pulled back, only kept from going further.
        row(names::kRangeField, "500", 1, "500");
        row(names::kRangeField, "500", -1, "499");
        // A fraction stepped up stops at the limit, 400; stepped down it keeps its fraction, 2.5
        // to 1.5.
        row(names::kRangeField, "399.5", 1, "400");
        row(names::kRangeField, "2.5", -1, "1.5");
        // Empty text counts as 0, so one step up gives 1.
        row(names::kRangeField, "", 1, "1");
        // The count field stops at 50 and at 1, the time field at 360.
        row(names::kCountField, "50", 1, "50");
        row(names::kCountField, "1", -1, "1");
        row(names::kCountField, "10", 1, "11");
        row(names::kTimeField, "360", 1, "360");
        row(names::kTimeField, "8", -1, "7");
        // The corner fields are stepped by their handler alone: once, not twice.
        row(names::kCorner1X, "000", 1, "1");
        // A corner field stepped below 0 keeps its text "000" unchanged.
        row(names::kCorner2Y, "000", -1, "000");
    }

    void spinArrowsStepOncePerPressWithinTheFieldsLimits() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(int, step);
        WindowFixture fixture;
        auto* number = fixture.Open().findChild<NumberField*>(field);
        QVERIFY(number != nullptr);
        // SetText is used so that text beyond the limits can be set before the press.
        number->SetText(text);
        PressSpinArrow(*number, step);
        // QTEST compares against the row's "after" column.
        QTEST(number->text(), "after");
    }

    void closingAsksNothing() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        WindowControls& controls = fixture.Controls();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Unsaved text in the list, yet closing asks no question.
        controls.SpawnList.setPlainText(QStringLiteral("an unsaved spawn list"));
        // close() returns true only when the window accepted closing.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        QCOMPARE(fixture.Dialogs.QuestionCount(), std::size_t{0});
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
