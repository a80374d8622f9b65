// Clearing the spawn list after the question, and saving it as GBK bytes.
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <filesystem>
#include <system_error>

#include "core/files/file_reading.h"
#include "core/files/paths.h"
#include "tests/support/failing_write_steps.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/find_panel.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

// Registering MessageAnswer with Qt's type system lets the data-driven test below keep answers in
// a QTest column and read them back with QFETCH.
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// ";[0 比奇省]" + CR LF, "0 100 50 鸡 10 10 8" + CR LF, the hand-typed "手改" + CR LF, in GBK.
const std::string kPlacedAndTypedBytes =
    ";[0 \xb1\xc8\xc6\xe6\xca\xa1]\r\n"
    "0 100 50 \xbc\xa6 10 10 8\r\n"
    "\xca\xd6\xb8\xc4\r\n";

// A window with one spawn placed on the map "[0 比奇省]"; the files it saves go to
// their own folder.
struct SpawnListFixture : WindowFixture {
    // Saved files go to this folder alone, so a test can check with Names() that a save leaves
    // only its target there and nothing beside it.
    TempFolder targets;

    // A 200 by 150 map is written, and the settings name the MapInfo and Monster files, with the
    // fixture's folder as the third argument.
    SpawnListFixture() {
        WriteMap("0.MAP", 200, 150);
        WriteSettings(WriteGbkFile("MapInfo.txt", "[0 比奇省]\r\n"),
                      WriteGbkFile("Monster.txt", "鸡;1\r\n"),
                      Folder().Path() + std::string(1, kPathSeparator));
        Open();
        // The map and the monster are chosen before the canvas is pressed, so the press at 100, 50
        // has a map and a monster for the one spawn it places.
        ChooseItem(Controls().MapList, 0);
        ChooseItem(Controls().MonsterList, 0);
        PressCanvas(Controls().MapCanvas, 100, 50);
    }

    // Types a line at the end of the spawn list, as the user does: Chinese text
    // comes from the input method, the line break from the Enter key.
    void TypeLine(const QString& text) {
        QPlainTextEdit& box = Controls().SpawnList;
        box.setFocus();
        // Ctrl+End puts the cursor after the placed lines, so the typed line is appended at the
        // end and not put in front of them.
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        QInputMethodEvent input;
        // A committed input-method string goes into the box at once, as a finished composition
        // would.
        input.setCommitString(text);
        QApplication::sendEvent(&box, &input);
        // Return ends the typed line; the expected bytes show this break saved as CR LF, like the
        // lines before it.
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // Saves through the save button, the dialog answering `path`.
    void SaveTo(const std::string& path) {
        // The answer has to be queued before the click, because the save dialog the button opens
        // takes it from the queue.
        Dialogs.FileAnswers.push_back(path);
        Click(Controls().SaveButton);
    }
};

// Gives the system's message for the error code, which the window's warning is expected to contain
// word for word.
std::string Reason(std::errc error) {
    return std::make_error_code(error).message();
}

// The one message of a failed save: a warning with OK alone, naming the file and the reason.
void CheckSaveFailedMessage(const ScriptedDialogs& dialogs, const std::string& path,
                            const std::string& reason) {
    // Exactly one message means no question came before the warning and no second message came
    // after it.
    QCOMPARE(dialogs.Messages.size(), std::size_t{1});
    const ScriptedDialogs::Message& message = dialogs.Messages.front();
    QCOMPARE(message.Style, MessageStyle::OkWarning);
    QVERIFY(!message.Title.empty());
    // QVERIFY2 prints the message text when the path is missing from it, so a failure shows what
    // the window actually said.
    QVERIFY2(message.Text.find(path) != std::string::npos, message.Text.c_str());
    QVERIFY2(message.Text.find(reason) != std::string::npos, message.Text.c_str());
}

}  // namespace

class SpawnListTest : public QObject {
    Q_OBJECT

private slots:
    void findGoesRoundTheListWithoutCaseAndGoToLineMovesTheCursor() {
        SpawnListFixture fixture;
        QPlainTextEdit& list = fixture.Controls().SpawnList;
        SetEditText(list, "; Wolf\r\n0 1 1 鸡 1 1 1\r\n0 2 2 wolf 1 1 1\r\n");
        list.moveCursor(QTextCursor::Start);
        // The actions are found by their object names, so renaming them breaks this test.
        fixture.Window().findChild<QAction*>("findInList")->trigger();
        auto* find = fixture.Window().findChild<FindPanel*>();
        QVERIFY(find->isVisible());
        find->FindField().setText(QStringLiteral("WOLF"));
        std::vector<int> found;
        for (bool forward : {true, true, true, false}) {
            QVERIFY(forward ? find->FindNext() : find->FindPrevious());
            found.push_back(list.textCursor().blockNumber());
        }
        QCOMPARE(found, (std::vector<int>{0, 2, 0, 2}));
        QCOMPARE(list.textCursor().selectedText(), QStringLiteral("wolf"));
        find->FindField().setText(QStringLiteral("鹿"));
        // A text that is nowhere in the list makes FindNext return false.
        QVERIFY(!find->FindNext());

        fixture.Window().findChild<QAction*>("goToLine")->trigger();
        find->LineField().setValue(2);
        find->GoToLine();
        QCOMPARE(list.textCursor().blockNumber(), 1);
        QCOMPARE(list.textCursor().positionInBlock(), 0);
    }

    void clearingAsksAndOnlyYesEmptiesTheList_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("emptied");
        // Only Yes empties the list; No and a box closed without an answer leave it as it was.
        QTest::newRow("yes") << MessageAnswer::Yes << true;
        QTest::newRow("no") << MessageAnswer::No << false;
        QTest::newRow("closed") << MessageAnswer::Closed << false;
    }

    void clearingAsksAndOnlyYesEmptiesTheList() {
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, emptied);
        SpawnListFixture fixture;
        WindowControls& controls = fixture.Controls();
        // The list, the painted map and the status text are captured before the click, so the "not
        // emptied" rows can require all three to be unchanged.
        const std::string list = EditText(controls.SpawnList);
        const QImage picture = Painted(controls.MapCanvas);
        const QString status = controls.Status.PartText(kTotalPart);
        fixture.Dialogs.MessageAnswers.push_back(answer);
        Click(controls.ClearButton);

        QCOMPARE(fixture.Dialogs.QuestionCount(), std::size_t{1});
        const ScriptedDialogs::Message& question = fixture.Dialogs.Messages.front();
        QCOMPARE(question.Text, std::string("你真的要清除刷怪记录吗？"));
        QCOMPARE(question.Style, MessageStyle::YesNoQuestion);
        QCOMPARE(question.Title, std::string("确认"));
        QCOMPARE(EditText(controls.SpawnList), emptied ? std::string() : list);
        // The map and the total follow the list; the map item keeps its header line.
        QCOMPARE(fixture.Total(), emptied ? 0 : 10);
        QCOMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                 emptied ? std::string("[0 比奇省]      总计刷新怪物数量：0只") : Utf8(status));
        QCOMPARE(fixture.State().LastHeaderEntry, std::string("[0 比奇省]"));
        if (emptied) {
            // The map is all-passable: without the spawn, nothing is painted on it.
            QCOMPARE(Painted(controls.MapCanvas).pixel(80, 30), qRgb(255, 255, 255));
            QVERIFY(picture.pixel(80, 30) != qRgb(255, 255, 255));
        } else {
            QCOMPARE(Painted(controls.MapCanvas), picture);
        }
    }

    // The header entry survives the clear, so the next press writes only the spawn line, with no
    // ";[0 比奇省]" header line before it.
    void afterClearingClicksGoOnWithoutAHeader() {
        SpawnListFixture fixture;
        WindowControls& controls = fixture.Controls();
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Yes);
        Click(controls.ClearButton);
        PressCanvas(controls.MapCanvas, 20, 30);
        QCOMPARE(EditText(controls.SpawnList), std::string("0 20 30 鸡 10 10 8\r\n"));
        QCOMPARE(Utf8(controls.Status.PartText(kTotalPart)),
                 std::string("[0 比奇省]      总计刷新怪物数量：10只"));
    }

    void savingWritesTheListsGbkBytesAsShown() {
        SpawnListFixture fixture;
        WindowControls& controls = fixture.Controls();
        fixture.TypeLine(QStringLiteral("手改"));
        // With no answer queued, the picker's dialog request is recorded first, so the save's
        // request is the second one and is read with back().
        Click(controls.BrowseMapInfoButton);  // an open picker uses the same dialog first
        const std::string path = fixture.targets.File("spawns.txt");
        fixture.SaveTo(path);

        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{2});
        const FileDialogRequest& request = fixture.Dialogs.FileRequests.back();
        QCOMPARE(request.InitialFolder, fixture.Folder().Path());
        QCOMPARE(request.Type, FileDialogType::Save);
        QCOMPARE(request.Filter, std::string(kSpawnFileFilter));
        // The saved bytes are the placed header, the spawn and the typed line, each in GBK with CR
        // LF, exactly as the list shows them.
        QCOMPARE(ReadBytes(path), kPlacedAndTypedBytes);
        QVERIFY(fixture.Dialogs.Messages.empty());
        QCOMPARE(fixture.targets.Names(), std::vector<std::string>{"spawns.txt"});
    }

    // The second save replaces the whole file with the new bytes. Names() then shows that no other
    // file was left in the folder beside it.
    void savingTwiceLeavesOnlyTheSecondContent() {
        SpawnListFixture fixture;
        WindowControls& controls = fixture.Controls();
        const std::string path = fixture.targets.File("spawns.txt");
        fixture.TypeLine(QStringLiteral("手改"));
        fixture.SaveTo(path);
        SetEditText(controls.SpawnList, "0 1 2 \xe9\xb8\xa1 3 4 5\r\n");  // "鸡" in UTF-8
        fixture.SaveTo(path);

        QCOMPARE(ReadBytes(path), std::string("0 1 2 \xbc\xa6 3 4 5\r\n"));
        QCOMPARE(fixture.targets.Names(), std::vector<std::string>{"spawns.txt"});
    }

    // An empty list truncates the existing file to zero bytes; the file stays and is not removed.
    void anEmptyListWritesAnEmptyFile() {
        SpawnListFixture fixture;
        const std::string path = fixture.targets.Write("spawns.txt", "old");
        SetEditText(fixture.Controls().SpawnList, "");
        fixture.SaveTo(path);
        QVERIFY(FileExists(path));
        QCOMPARE(std::filesystem::file_size(path), std::uintmax_t{0});
    }

    void aCancelledSaveTouchesNothing() {
        SpawnListFixture fixture;
        const std::string path = fixture.targets.Write("spawns.txt", "old");
        // No file answer is queued, so the save dialog gets no answer. The check then wants one
        // question counted and the old bytes left untouched.
        Click(fixture.Controls().SaveButton);
        QCOMPARE(fixture.Dialogs.QuestionCount(), std::size_t{1});
        QCOMPARE(ReadBytes(path), std::string("old"));
        QCOMPARE(fixture.targets.Names(), std::vector<std::string>{"spawns.txt"});
    }

    // The write's faults are tested on the writer; here one real fault and one
    // injected fault show that the window tells the user and loses nothing.
    void aTargetThatIsAFolderSaysWhyAndKeepsTheList() {
        SpawnListFixture fixture;
        WindowControls& controls = fixture.Controls();
        const std::string path = fixture.targets.File("spawns.txt");
        // A folder in place of the target file makes the real write fail with the is_a_directory
        // reason, and the folder stays where it was.
        std::filesystem::create_directory(path);
        const std::string list = EditText(controls.SpawnList);
        fixture.SaveTo(path);

        CheckSaveFailedMessage(fixture.Dialogs, path, Reason(std::errc::is_a_directory));
        QCOMPARE(EditText(controls.SpawnList), list);
        QVERIFY(std::filesystem::is_directory(path));
        QCOMPARE(fixture.targets.Names(), std::vector<std::string>{"spawns.txt"});
    }

    void aWriteThatFailsHalfWayLeavesTheOldFile() {
        WindowFixture fixture;
        // The injected steps fail the Write step with no_space_on_device. The old content "old"
        // survives, and the file is the only one left in its folder.
        FailingWriteSteps fullDisk(WriteStep::Write, std::errc::no_space_on_device);
        fixture.Open(fullDisk);
        WindowControls& controls = fixture.Controls();
        const std::string list = ";[0 Town]\r\n0 100 50 \xe9\xb8\xa1 10 10 8\r\n";
        SetEditText(controls.SpawnList, list);
        TempFolder targets;
        const std::string path = targets.Write("spawns.txt", "old");
        fixture.Dialogs.FileAnswers.push_back(path);
        Click(controls.SaveButton);

        CheckSaveFailedMessage(fixture.Dialogs, path, Reason(std::errc::no_space_on_device));
        QCOMPARE(ReadBytes(path), std::string("old"));
        QCOMPARE(EditText(controls.SpawnList), list);
        QCOMPARE(targets.Names(), std::vector<std::string>{"spawns.txt"});
    }
};

// QTEST_MAIN supplies main(), which runs every private slot as a test. The .moc include compiles
// the Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(SpawnListTest)
#include "spawn_list_test.moc"
