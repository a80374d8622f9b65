// A spawn file that other programs and other windows change while it is open: no
// save overwrites their change without asking, a list without unsaved changes takes
// theirs in at once, and an unsaved list survives a crash.
#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/files/paths.h"
#include "core/spawns/recovery.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/control_names.h"
#include "ui/disk_change_bar.h"
#include "ui/recovery_keeper.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

namespace fs = std::filesystem;

// Four spawn lines of map 0, each ended by CRLF; every test starts from this text on disk and in
// the list.
constexpr std::string_view kList =
    "0 10 10 鸡 1 1 1\r\n0 20 20 鸡 1 1 1\r\n0 30 30 鸡 1 1 1\r\n0 40 40 鸡 1 1 1\r\n";
// Has no line end because it replaces a block's text, and a block holds no line break; Ours()
// splices it in before the first "\r\n".
constexpr std::string_view kOurs = "0 10 10 鹿 1 1 1";
constexpr std::string_view kTheirs = "0 50 50 羊 1 1 1\r\n";

// What another program does to the open file.
using Change = std::function<void(const std::string& path, TempFolder& folder)>;

// Opens in binary append mode, so kTheirs lands after the last CRLF byte for byte; the temporary
// stream is closed at the end of the statement, so the change is on disk before the test goes on.
void Append(const std::string& path, TempFolder&) {
    std::ofstream(PathFromText(path), std::ios::app | std::ios::binary) << kTheirs;
}

// Writes the full new text to a sibling file in the same folder and renames it over the path, so
// the path then names a different file, not the old one with new bytes.
void ReplaceByRename(const std::string& path, TempFolder& folder) {
    fs::rename(PathFromText(folder.Write("new.txt", std::string(kList) + std::string(kTheirs))),
               PathFromText(path));
}

// A second window opens the file, adds a line and saves it, with its buttons.
void SaveInASecondWindow(const std::string& path, TempFolder&) {
    // The second window has its own dialogs and disk steps, so its file questions are answered
    // here and its messages never reach the fixture's Dialogs.Messages.
    ScriptedDialogs dialogs;
    DiskFileWriteSteps disk;
    MainWindow other(dialogs, disk);
    const auto find = [&other](const char* name) {
        return other.findChild<QWidget*>(QString::fromUtf8(name));
    };
    dialogs.FileAnswers = {path, path};
    // Controls are found by object name and cast unchecked, so these names must match the ones the
    // window gives them.
    static_cast<QAbstractButton*>(find(names::kOpenButton))->click();
    AppendText(*static_cast<QPlainTextEdit*>(find(names::kSpawnList)), kTheirs);
    static_cast<QAbstractButton*>(find(names::kSaveButton))->click();
}

// Writes kList as MonGen.txt in the fixture's folder and opens it; monGen keeps that path for the
// changes, the reads and the recovery lookups.
struct SharedFileWindow : WindowFixture {
    std::string monGen;

    SharedFileWindow() {
        monGen = Folder().Write("MonGen.txt", kList);
        OpenWindowOnTheFile();
    }

    // The window is made active so that Ctrl+S and the file watcher act on it; the file answer is
    // queued before the click because the open button asks for the file.
    void OpenWindowOnTheFile() {
        MainWindow& window = Open();
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        Dialogs.FileAnswers.push_back(monGen);
        Click(Controls().OpenButton);
    }

    QPlainTextEdit& List() { return Controls().SpawnList; }

    // Changes only the first line, which leaves the document modified and differing from the disk
    // on that line.
    void EditFirstLine() { ReplaceLine(List().document()->firstBlock(), kOurs); }

    void PressCtrlS() { QTest::keyClick(&Window(), Qt::Key_S, Qt::ControlModifier); }

    DiskChangeBar& Bar() {
        return *Window().findChild<DiskChangeBar*>(QString::fromUtf8(names::kDiskChangeBar));
    }

    // Finds a bar button by its caption and throws when none matches, so a missing button fails
    // the test instead of being dereferenced.
    QPushButton& BarButton(const char* caption) {
        for (QPushButton* button : Bar().findChildren<QPushButton*>()) {
            if (button->text() == QString::fromUtf8(caption)) {
                return *button;
            }
        }
        throw std::logic_error(std::string("no button ") + caption);
    }

    // Example: the first line "0 10 10 鸡 1 1 1" becomes "0 10 10 鹿 1 1 1", and the other three
    // lines and every CRLF stay as they are.
    std::string Ours() {
        std::string ours(kList);
        ours.replace(0, ours.find("\r\n"), kOurs);
        return ours;
    }
};

}  // namespace

// Lets a std::function serve as a QTest data column.
Q_DECLARE_METATYPE(Change)

class SharedFileTest : public QObject {
    Q_OBJECT

private slots:
    void aSaveNeverOverwritesAnotherChangeWithoutAsking_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("a line appended") << Change(Append);
        QTest::newRow("replaced by a new file") << Change(ReplaceByRename);
        QTest::newRow("saved by a second window") << Change(SaveInASecondWindow);
    }

    // The disk bytes are read after the change, so each row checks against whatever its own kind
    // of change left there.
    void aSaveNeverOverwritesAnotherChangeWithoutAsking() {
        QFETCH(Change, change);
        SharedFileWindow fixture;
        fixture.EditFirstLine();
        change(fixture.monGen, fixture.Folder());
        const std::string theirs = ReadBytes(fixture.monGen);
        QVERIFY(theirs.find(kTheirs) != std::string::npos);

        // 取消: neither side changes.
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Cancel);
        fixture.PressCtrlS();
        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t{1});
        QCOMPARE(fixture.Dialogs.Messages[0].Style, MessageStyle::OverwriteReloadCancelQuestion);
        QCOMPARE(ReadBytes(fixture.monGen), theirs);
        QCOMPARE(EditText(fixture.List()), fixture.Ours());

        // 覆盖: the list's text goes to the disk.
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Overwrite);
        fixture.PressCtrlS();
        QCOMPARE(ReadBytes(fixture.monGen), fixture.Ours());
        QVERIFY(!fixture.List().document()->isModified());
    }

    // The undo after the reload brings back the user's edit, so the reload is a single undo step
    // placed on top of it.
    void reloadingTakesTheDiskInAsOneStepToUndo() {
        SharedFileWindow fixture;
        fixture.EditFirstLine();
        Append(fixture.monGen, fixture.Folder());
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Reload);
        fixture.PressCtrlS();
        QCOMPARE(EditText(fixture.List()), std::string(kList) + std::string(kTheirs));
        QVERIFY(!fixture.List().document()->isModified());
        fixture.List().undo();
        QCOMPARE(EditText(fixture.List()), fixture.Ours());
    }

    // With the file gone there is nothing to overwrite, so the save writes at once and asks no
    // question.
    void aFileThatWentIsWrittenAnewWithoutAsking() {
        SharedFileWindow fixture;
        fixture.EditFirstLine();
        fs::remove(PathFromText(fixture.monGen));
        fixture.PressCtrlS();
        QVERIFY(fixture.Dialogs.Messages.empty());
        QCOMPARE(ReadBytes(fixture.monGen), fixture.Ours());
    }

    void aListWithoutChangesTakesTheDisksChangeInAtOnce() {
        SharedFileWindow fixture;
        QPlainTextEdit& list = fixture.List();
        list.setTextCursor(QTextCursor(list.document()->findBlockByNumber(2)));
        const std::string shownMap = fixture.State().CurrentMapEntry;
        Append(fixture.monGen, fixture.Folder());
        // The watcher tells of it.
        QTRY_COMPARE(EditText(list), std::string(kList) + std::string(kTheirs));
        QCOMPARE(list.textCursor().blockNumber(), 2);
        QVERIFY(!list.document()->isModified());
        QVERIFY(fixture.Bar().isHidden());
        QCOMPARE(fixture.State().CurrentMapEntry, shownMap);
        QVERIFY(fixture.Dialogs.Messages.empty());
    }

    // The bar shows only because the list has unsaved changes; nothing is taken in until a button
    // is clicked.
    void aListWithChangesShowsTheBarWithTheChoices() {
        SharedFileWindow fixture;
        fixture.EditFirstLine();
        Append(fixture.monGen, fixture.Folder());
        QTRY_VERIFY(fixture.Bar().isVisible());
        QCOMPARE(EditText(fixture.List()), fixture.Ours());  // nothing taken in yet
        QVERIFY(fixture.BarButton("重新载入").isEnabled());
        Click(fixture.BarButton("重新载入"));
        QCOMPARE(EditText(fixture.List()), std::string(kList) + std::string(kTheirs));
        QVERIFY(fixture.Bar().isHidden());

        // A file that went: the bar says so; a save writes it anew.
        fixture.EditFirstLine();
        fs::remove(PathFromText(fixture.monGen));
        QTRY_VERIFY(fixture.Bar().isVisible());
        QVERIFY(!fixture.BarButton("重新载入").isEnabled());
        Click(fixture.BarButton("覆盖"));
        QVERIFY(fixture.Bar().isHidden());
        // After the reload the list has five lines, so only the start of the written file is
        // compared with the edited first line.
        QVERIFY(ReadBytes(fixture.monGen).starts_with(kOurs));
    }

    // The wait allows three times the keeper's delay before the recovery must exist, which absorbs
    // timer slack.
    void anUnsavedListSurvivesACrash() {
        SharedFileWindow fixture;
        fixture.EditFirstLine();
        // A few seconds after the edit, the list is kept against a crash.
        QTRY_VERIFY_WITH_TIMEOUT(FindRecovery(fixture.monGen).has_value(),
                                 RecoveryKeeper::kDelayMilliseconds * 3);
        QCOMPARE(FindRecovery(fixture.monGen)->Text, fixture.Ours());

        // The program dies without a word, and starts again.
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Yes);
        fixture.Dialogs.FileAnswers.push_back(fixture.monGen);  // for the save below
        // Opening again without closing the first window stands in for a restart after a crash:
        // the recovery is found and the queued Yes is the answer to the question.
        fixture.Open();
        QTRY_COMPARE(fixture.Dialogs.Messages.size(), std::size_t{1});
        const std::string& question = fixture.Dialogs.Messages[0].Text;
        QVERIFY(question.find(fixture.monGen) != std::string::npos);
        QVERIFY(question.find("2 行不同") != std::string::npos);
        QCOMPARE(EditText(fixture.List()), fixture.Ours());
        QVERIFY(fixture.List().document()->isModified());

        // A save settles it: nothing is offered any more.
        fixture.Controls().SaveButton.click();
        QCOMPARE(ReadBytes(fixture.monGen), fixture.Ours());
        QVERIFY(!FindRecovery(fixture.monGen).has_value());
    }

    // Answering No gives the disk's text in the list, and the recovery is deleted, so it is not
    // offered again.
    void aRecoveryTurnedDownIsGone() {
        SharedFileWindow fixture;
        fixture.EditFirstLine();
        QTRY_VERIFY_WITH_TIMEOUT(FindRecovery(fixture.monGen).has_value(),
                                 RecoveryKeeper::kDelayMilliseconds * 3);
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::No);
        fixture.Open();
        QTRY_COMPARE(fixture.Dialogs.Messages.size(), std::size_t{1});
        QCOMPARE(EditText(fixture.List()), std::string(kList));
        QVERIFY(!FindRecovery(fixture.monGen).has_value());
    }
};

// Builds main to run each private slot; the moc include after it is needed because the class with
// Q_OBJECT is declared in this .cpp.
QTEST_MAIN(SharedFileTest)
#include "shared_file_test.moc"
