// The menu bar: every command does its work once when chosen, shows its keys, and
// the keys work in the window without the menu taking them twice.
#include <QCheckBox>
#include <QDialog>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <functional>

#include "core/config/recent_files.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/control_names.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// The menu bar's command of this text, in any menu.
QAction* Command(MainWindow& window, const QString& text) {
    // findChildren reaches the actions of every menu under the bar, so text matches the exact
    // wording, including any ellipsis. nullptr lets the caller's QVERIFY fail.
    for (QAction* action : window.findChild<QMenuBar*>()->findChildren<QAction*>()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// The text of the help window of this title, "" when none is open.
QString HelpText(MainWindow& window, const QString& title) {
    // The help dialog is found by the object name equal to its title. Its first QTextBrowser holds
    // the text, and an absent dialog gives "".
    const auto* dialog = window.findChild<QDialog*>(title);
    return dialog ? dialog->findChild<QTextBrowser*>()->toPlainText() : QString();
}

}  // namespace

class WindowMenusTest : public QObject {
    Q_OBJECT

private slots:
    // One row per command, with the shortcut string its action must carry; "" means it has none.
    void eachCommandDoesItsWorkOnce_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("keys");
        for (const auto& [text, keys] :
             std::initializer_list<std::pair<const char*, const char*>>{{"打开刷怪配置…", "Ctrl+O"},
                                                                        {"保存", "Ctrl+S"},
                                                                        {"另存为…", "Ctrl+Shift+S"},
                                                                        {"关闭", "Ctrl+Q"},
                                                                        {"撤销", "Ctrl+Z"},
                                                                        {"重做", "Ctrl+Shift+Z"},
                                                                        {"放大", "Ctrl+="},
                                                                        {"缩小", "Ctrl+-"},
                                                                        {"原始大小", "Ctrl+0"},
                                                                        {"只显示所选怪物", ""},
                                                                        {"按服务器阻挡显示", ""},
                                                                        {"使用说明", "F1"},
                                                                        {"快捷键", ""},
                                                                        {"关于 Kestrune", ""}}) {
            QTest::newRow(text) << QString::fromUtf8(text) << QString::fromUtf8(keys);
        }
    }

    void eachCommandDoesItsWorkOnce() {
        QFETCH(QString, command);
        QFETCH(QString, keys);
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.show();
        WindowControls& controls = fixture.Controls();
        QAction* action = Command(window, command);
        QVERIFY(action != nullptr);
        // The shortcut's string form must match exactly, for example "Ctrl+Shift+Z".
        QCOMPARE(action->shortcut().toString(), keys);

        // What each command changes, read before and after.
        controls.SpawnList.setPlainText(QStringLiteral("一"));
        controls.SpawnList.appendPlainText(QStringLiteral("二"));
        const auto* walls = window.findChild<QCheckBox*>(names::kServerWalls);
        const auto* only = window.findChild<QCheckBox*>(names::kOnlyChosenMonster);
        // Nine readings joined with "|": file requests, list text, zoom, both check boxes,
        // visibility, and the first 8 characters of each help window. A command is seen through
        // whatever it changes.
        const std::function<QString()> state = [&] {
            return QStringList{QString::number(fixture.Dialogs.FileRequests.size()),
                               controls.SpawnList.toPlainText(),
                               QString::number(controls.MapCanvas.Zoom()),
                               QString::number(walls->isChecked()),
                               QString::number(only->isChecked()),
                               QString::number(window.isVisible()),
                               HelpText(window, QStringLiteral("使用说明")).left(8),
                               HelpText(window, QStringLiteral("快捷键")).left(8),
                               HelpText(window, QStringLiteral("关于 Kestrune")).left(8)}
                .join(u'|');
        };
        if (command == QStringLiteral("原始大小")) {
            // Zooming in first gives 原始大小 a zoom to restore.
            Command(window, QStringLiteral("放大"))->trigger();  // so that there is a way back
        }
        if (command != QStringLiteral("撤销")) {
            // Undoing the append leaves 重做 a step to redo. The undo command itself is tested from
            // the history as it stands.
            controls.SpawnList.undo();  // so that redo has a step to do
        }
        const QString before = state();
        action->trigger();
        const QStringList changed = state().split(u'|');
        const QStringList was = before.split(u'|');
        int differences = 0;
        for (qsizetype i = 0; i < was.size(); ++i) {
            differences += was[i] != changed[i] ? 1 : 0;
        }
        // Exactly one reading must differ, so a command that does nothing, or that also changes
        // another reading, fails.
        QCOMPARE(differences, 1);
        if (command == QStringLiteral("放大")) {
            QCOMPARE(controls.MapCanvas.Zoom(), 2.0);  // one step, not two
        }
        if (command == QStringLiteral("打开刷怪配置…")) {
            // A single file request shows that the open command asked once, not once through the
            // menu and again through its shortcut.
            QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{1});
        }
    }

    void theKeysWorkInTheWindowOnce() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.show();
        // Key clicks reach the window's shortcuts only once it is active, so the test waits for
        // that before sending Ctrl+= and Ctrl+O.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Equal, Qt::ControlModifier);
        // A zoom of 2.0 after one Ctrl+= shows that the key acted exactly once.
        QCOMPARE(fixture.Controls().MapCanvas.Zoom(), 2.0);
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{1});
    }

    void theKeysWindowListsEveryCommandWithKeys() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        Command(window, QStringLiteral("快捷键"))->trigger();
        const QString keys = HelpText(window, QStringLiteral("快捷键"));
        // Each expected line is the command text, four spaces, then its keys.
        for (const char* line : {"打开刷怪配置…    Ctrl+O", "放大    Ctrl+=", "使用说明    F1"}) {
            QVERIFY2(keys.contains(QString::fromUtf8(line)), qPrintable(keys));
        }
        Command(window, QStringLiteral("使用说明"))->trigger();
        QVERIFY(HelpText(window, QStringLiteral("使用说明")).contains(QStringLiteral("Kestrune")));
    }

    void openedFilesAreTheRecentOnesNewestFirst() {
        WindowFixture fixture;
        const std::string first = fixture.WriteGbkFile("甲.txt", "");
        const std::string second = fixture.WriteGbkFile("乙.txt", "");
        MainWindow& window = fixture.Open();
        // first and second are opened in that order through the menu, each answered by the
        // scripted file dialog. The recent list then holds second first.
        for (const std::string& path : {first, second}) {
            fixture.Dialogs.FileAnswers.push_back(path);
            Command(window, QStringLiteral("打开刷怪配置…"))->trigger();
        }
        QCOMPARE(ReadRecentFiles(), (std::vector<std::string>{second, first}));
        QMenu* recent = Command(window, QStringLiteral("最近打开的文件"))->menu();
        QCOMPARE(recent->actions().size(), 2);
        // Choosing the older one opens it, and it becomes the newest.
        recent->actions().at(1)->trigger();
        QCOMPARE(ReadRecentFiles(), (std::vector<std::string>{first, second}));
    }
};

QTEST_MAIN(WindowMenusTest)
#include "window_menus_test.moc"
