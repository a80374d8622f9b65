// The spawn file in the window: a server's list opened through the button, Ctrl+O
// or a drop, saved back with Ctrl+S byte for byte, saved elsewhere, and the question
// before unsaved changes go, with "*" in the title while they are there.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/files/paths.h"
#include "core/files/write_steps.h"
#include "core/spawns/spawn_file.h"
#include "core/text/gbk.h"
#include "core/text/lines.h"
#include "tests/support/failing_write_steps.h"
#include "tests/support/server_spawn_list.h"
#include "tests/ui/support/two_maps_window.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

Q_DECLARE_METATYPE(MessageAnswer)

namespace {

constexpr std::size_t kServerListLines = 4000;
// A spawn line of the server's list, and what the tests make of it.
constexpr int kEditedLine = 1234;
constexpr std::string_view kEditedText = "D001 1 2 鸡 3 4 5 0";

// A server's folder as the window meets it: the settings name Envir/MapInfo.txt,
// and Envir/MonGen.txt is a 4,000-line list as a live server keeps it (TABs and
// spaces, LF ends, eight fields, GBK comments, a byte that is no GBK text, no line
// break after the last line). The window is shown, so that its keys work.
struct ServerListWindow : WindowFixture {
    std::string envir;
    std::string monGen;
    std::string bytes = ServerSpawnListBytes(kServerListLines);

    explicit ServerListWindow(FileWriteSteps* writeSteps = nullptr) {
        envir = Folder().File("Envir");
        std::filesystem::create_directory(envir);
        WriteSettings(WriteGbkFile(JoinPath("Envir", "MapInfo.txt"), "[0 比奇省]\r\n"), "", "");
        monGen = Folder().Write(JoinPath("Envir", "MonGen.txt"), bytes);
        MainWindow& window = writeSteps != nullptr ? Open(*writeSteps) : Open();
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    QPlainTextEdit& List() { return Controls().SpawnList; }
    bool Modified() { return List().document()->isModified(); }

    void Press(Qt::Key key, Qt::KeyboardModifiers keys = Qt::ControlModifier) {
        QTest::keyClick(&Window(), key, keys);
    }

    void OpenThroughTheButton(const std::string& path) {
        Dialogs.FileAnswers.push_back(path);
        Click(Controls().OpenButton);
    }

    // Opens MonGen.txt and changes one of its spawn lines.
    void OpenAndEditOneLine() {
        OpenThroughTheButton(monGen);
        ReplaceLine(List().document()->findBlockByNumber(kEditedLine), kEditedText);
    }

    // The status bar's wide part as it shows: the total, then the current file.
    std::string StatusFile() { return Utf8(Controls().Status.ShownPartText(kTotalPart)); }
};

// A local file dragged onto the widget and dropped there, its path also as text,
// as file managers offer it; true when the widget took the drag.
bool DropFile(QWidget& target, const std::string& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    data.setText(QString::fromStdString(path));
    const QPoint at = target.rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    // The file opens once the drop is over.
    QCoreApplication::processEvents();
    return enter.isAccepted() && drop.isAccepted();
}

std::string Reason(std::errc error) {
    return std::make_error_code(error).message();
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

class SpawnFileWindowTest : public QObject {
    Q_OBJECT

private slots:
    void theOpenButtonStandsBetweenClearAndSaveClearOfTheStatusBar() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        WindowControls& controls = fixture.Controls();
        const auto inWindow = [&window](const QWidget& control) {
            return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
        };
        const QRect open = inWindow(controls.OpenButton);
        QVERIFY(open.left() > inWindow(controls.ClearButton).right());
        QVERIFY(open.right() < inWindow(controls.SaveButton).left());
        QCOMPARE(open.top(), inWindow(controls.SaveButton).top());
        QVERIFY(!open.intersects(inWindow(controls.Status)));
        QCOMPARE(controls.OpenButton.text(), QStringLiteral("打开刷怪配置"));
        QVERIFY(controls.OpenButton.toolTip().contains(QStringLiteral("打开刷怪配置")));
        QVERIFY(!controls.OpenButton.icon().isNull());
    }

    void anOpenedListIsSavedWithCtrlSByteForByte() {
        ServerListWindow fixture;
        fixture.OpenThroughTheButton(fixture.monGen);

        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{1});
        const FileDialogRequest& asked = fixture.Dialogs.FileRequests[0];
        QCOMPARE(asked.InitialFolder, fixture.envir);  // the MapInfo file's folder
        QCOMPARE(asked.Type, FileDialogType::Open);
        QCOMPARE(asked.Filter, std::string(kSpawnFileFilter));
        QCOMPARE(EditText(fixture.List()), SpawnFile(fixture.bytes).Text());
        QCOMPARE(fixture.List().document()->blockCount(), int(kServerListLines));
        QVERIFY(!fixture.Modified());
        QVERIFY(!fixture.List().document()->isUndoAvailable());
        QCOMPARE(ShownTitle(fixture.Window()), std::string("Kestrune"));
        QVERIFY(fixture.StatusFile().ends_with("刷怪文件：MonGen.txt"));
        const auto parts =
            fixture.Controls().Status.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(Utf8(parts[kTotalPart]->toolTip()), fixture.monGen);  // the whole path

        // Ctrl+S writes the file the list came from, without a file dialog; a file
        // changed on the disk meanwhile is overwritten only when the user says so.
        fixture.Folder().Write(JoinPath("Envir", "MonGen.txt"), "changed on the disk");
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Overwrite);
        fixture.Press(Qt::Key_S);
        QCOMPARE(ReadBytes(fixture.monGen), fixture.bytes);
        QCOMPARE(fixture.Dialogs.QuestionCount(), std::size_t{2});
        QCOMPARE(fixture.Dialogs.Messages.back().Style,
                 MessageStyle::OverwriteReloadCancelQuestion);
    }

    void anEditedLineIsTheOnlyOneThatChanges() {
        ServerListWindow fixture;
        fixture.OpenAndEditOneLine();
        QVERIFY(fixture.Modified());
        QCOMPARE(ShownTitle(fixture.Window()), std::string("Kestrune*"));
        fixture.Press(Qt::Key_S);

        const std::string saved = ReadBytes(fixture.monGen);
        std::vector<std::string> expected = SplitLines(fixture.bytes);
        expected[kEditedLine] = TextToBytes(kEditedText);
        QCOMPARE(SplitLines(saved), expected);
        QVERIFY(!saved.ends_with('\n'));
        QCOMPARE(saved.size(), fixture.bytes.size() -
                                   SplitLines(fixture.bytes)[kEditedLine].size() +
                                   expected[kEditedLine].size());
        QVERIFY(!fixture.Modified());
        QCOMPARE(ShownTitle(fixture.Window()), std::string("Kestrune"));

        // Undoing the edit changes the saved list again; redoing it comes back to it.
        fixture.List().undo();
        QCOMPARE(ShownTitle(fixture.Window()), std::string("Kestrune*"));
        fixture.List().redo();
        QCOMPARE(ShownTitle(fixture.Window()), std::string("Kestrune"));
    }

    // Closing with unsaved changes: 保存 saves and closes, 不保存 closes, 取消 (or a
    // box closed without an answer) keeps the window, and so does a save that fails.
    void closingAsksFirstWhenTheListHasChanges_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("no changes") << false << MessageAnswer::Closed << false << true << false;
        QTest::newRow("save") << true << MessageAnswer::Save << false << true << true;
        QTest::newRow("discard") << true << MessageAnswer::Discard << false << true << false;
        QTest::newRow("cancel") << true << MessageAnswer::Cancel << false << false << false;
        QTest::newRow("no answer") << true << MessageAnswer::Closed << false << false << false;
        QTest::newRow("a save that fails") << true << MessageAnswer::Save << true << false << false;
    }

    void closingAsksFirstWhenTheListHasChanges() {
        QFETCH(bool, edited);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        FailingWriteSteps fullDisk(WriteStep::Write, std::errc::no_space_on_device);
        DiskFileWriteSteps disk;
        ServerListWindow fixture(saveFails ? static_cast<FileWriteSteps*>(&fullDisk) : &disk);
        if (edited) {
            fixture.OpenAndEditOneLine();
        } else {
            fixture.OpenThroughTheButton(fixture.monGen);
        }
        const std::string list = EditText(fixture.List());
        fixture.Dialogs.MessageAnswers.push_back(answer);

        QCOMPARE(fixture.Window().close(), closed);
        QCOMPARE(fixture.Window().isVisible(), !closed);
        const std::vector<ScriptedDialogs::Message>& messages = fixture.Dialogs.Messages;
        QCOMPARE(messages.size(), std::size_t(edited) + std::size_t(saveFails));
        if (edited) {
            QCOMPARE(messages[0].Style, MessageStyle::SaveDiscardCancelQuestion);
            QVERIFY2(Holds(messages[0].Text, fixture.monGen), messages[0].Text.c_str());
        }
        if (saveFails) {
            QCOMPARE(messages[1].Style, MessageStyle::OkWarning);
            QVERIFY(Holds(messages[1].Text, Reason(std::errc::no_space_on_device)));
        }
        QCOMPARE(ReadBytes(fixture.monGen) != fixture.bytes, saved);
        // The list is never touched, and its changes stay unsaved unless saved.
        QCOMPARE(EditText(fixture.List()), list);
        QCOMPARE(fixture.Modified(), edited && !saved);
        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{1});  // the opening's
    }

    void closingAListWithoutAFileAsksWhereToSaveIt() {
        ServerListWindow fixture;
        SetEditText(fixture.List(), "0 1 2 鸡 3 4 5\r\n");
        const std::string path = fixture.Folder().File("new.txt");
        fixture.Dialogs.MessageAnswers = {MessageAnswer::Save, MessageAnswer::Save};
        QVERIFY(!fixture.Window().close());  // the save dialog is cancelled
        fixture.Dialogs.FileAnswers.push_back(path);
        QVERIFY(fixture.Window().close());

        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{2});
        QCOMPARE(fixture.Dialogs.FileRequests[1].Type, FileDialogType::Save);
        QCOMPARE(fixture.Dialogs.FileRequests[1].InitialFolder, fixture.Folder().Path());
        QCOMPARE(ReadBytes(path), std::string("0 1 2 \xbc\xa6 3 4 5\r\n"));  // GBK, CR LF
    }

    // Saving where the user chooses: the button and Ctrl+Shift+S propose the current
    // file, and the file saved becomes the current one, which Ctrl+S then writes.
    void savingAsMakesTheNewFileTheCurrentOne_data() {
        QTest::addColumn<bool>("button");
        QTest::newRow("save button") << true;
        QTest::newRow("Ctrl+Shift+S") << false;
    }

    void savingAsMakesTheNewFileTheCurrentOne() {
        QFETCH(bool, button);
        ServerListWindow fixture;
        fixture.OpenAndEditOneLine();
        const std::string copy = fixture.Folder().File("copy.txt");
        fixture.Dialogs.FileAnswers.push_back(copy);
        if (button) {
            Click(fixture.Controls().SaveButton);
        } else {
            fixture.Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }

        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{2});
        const FileDialogRequest& asked = fixture.Dialogs.FileRequests[1];
        QCOMPARE(asked.Type, FileDialogType::Save);
        QCOMPARE(asked.InitialFolder, fixture.envir);
        QCOMPARE(asked.InitialName, std::string("MonGen.txt"));
        const std::string saved = ReadBytes(copy);
        QCOMPARE(SplitLines(saved)[kEditedLine], TextToBytes(kEditedText));
        QCOMPARE(ReadBytes(fixture.monGen), fixture.bytes);
        QVERIFY(fixture.StatusFile().ends_with("刷怪文件：copy.txt"));
        QVERIFY(!fixture.Modified());

        ReplaceLine(fixture.List().document()->findBlockByNumber(0), ";第一行");
        fixture.Press(Qt::Key_S);
        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{2});
        QCOMPARE(SplitLines(ReadBytes(copy))[0], TextToBytes(";第一行"));
        QCOMPARE(ReadBytes(fixture.monGen), fixture.bytes);
    }

    void ctrlSWithoutAFileAsksWhereAsTheSaveButtonDoes() {
        ServerListWindow fixture;
        SetEditText(fixture.List(), "0 1 2 鸡 3 4 5\r\n");
        const std::string path = fixture.Folder().File("new.txt");
        fixture.Dialogs.FileAnswers.push_back(path);
        fixture.Press(Qt::Key_S);
        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{1});
        QCOMPARE(fixture.Dialogs.FileRequests[0].InitialFolder, fixture.Folder().Path());
        QCOMPARE(fixture.Dialogs.FileRequests[0].InitialName, std::string());
        QCOMPARE(ReadBytes(path), std::string("0 1 2 \xbc\xa6 3 4 5\r\n"));
        QVERIFY(fixture.StatusFile().ends_with("刷怪文件：new.txt"));
    }

    void aSaveThatFailsKeepsTheChangesAndTheCurrentFile() {
        FailingWriteSteps failedRename(WriteStep::Rename, std::errc::permission_denied);
        ServerListWindow fixture(&failedRename);
        fixture.OpenAndEditOneLine();
        fixture.Press(Qt::Key_S);

        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t{1});
        const ScriptedDialogs::Message& warning = fixture.Dialogs.Messages[0];
        QCOMPARE(warning.Style, MessageStyle::OkWarning);
        QVERIFY(Holds(warning.Text, fixture.monGen));
        QVERIFY(Holds(warning.Text, Reason(std::errc::permission_denied)));
        QCOMPARE(ReadBytes(fixture.monGen), fixture.bytes);
        QVERIFY(fixture.Modified());
        QCOMPARE(ShownTitle(fixture.Window()), std::string("Kestrune*"));
        QVERIFY(fixture.StatusFile().ends_with("刷怪文件：MonGen.txt"));
    }

    void openingAnotherFileAsksFirstAndStartsInTheCurrentFilesFolder() {
        ServerListWindow fixture;
        fixture.OpenAndEditOneLine();
        const std::string edited = EditText(fixture.List());
        const std::string otherFolder = fixture.Folder().File("other");
        std::filesystem::create_directory(otherFolder);
        // UTF-8 with its byte-order mark and CR LF ends.
        const std::string other = fixture.Folder().Write(JoinPath("other", "MonGen2.txt"),
                                                         "\xEF\xBB\xBF;其他\r\n1 2 3 鹿 1 1 1\r\n");

        // Cancelled: no dialog, nothing changes.
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Cancel);
        fixture.Press(Qt::Key_O);
        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{1});
        QCOMPARE(EditText(fixture.List()), edited);
        QVERIFY(fixture.Modified());

        // Not saved: the other file replaces the list, with nothing to undo.
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Discard);
        fixture.Dialogs.FileAnswers.push_back(other);
        fixture.Press(Qt::Key_O);
        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t{2});
        QCOMPARE(fixture.Dialogs.FileRequests[1].InitialFolder, fixture.envir);
        QCOMPARE(EditText(fixture.List()), std::string(";其他\r\n1 2 3 鹿 1 1 1\r\n"));
        QVERIFY(!fixture.Modified());
        QVERIFY(!fixture.List().document()->isUndoAvailable());
        QCOMPARE(ReadBytes(fixture.monGen), fixture.bytes);
        QVERIFY(fixture.StatusFile().ends_with("刷怪文件：MonGen2.txt"));

        // Unchanged, the list goes without a question; the dialog starts in the
        // current file's folder.
        fixture.Press(Qt::Key_O);
        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t{2});
        QCOMPARE(fixture.Dialogs.FileRequests[2].InitialFolder, otherFolder);
        QCOMPARE(EditText(fixture.List()), std::string(";其他\r\n1 2 3 鹿 1 1 1\r\n"));
    }

    void aFileThatCannotBeReadChangesNothing() {
        ServerListWindow fixture;
        fixture.OpenAndEditOneLine();
        const std::string edited = EditText(fixture.List());
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Discard);
        const std::string missing = fixture.Folder().File("missing.txt");
        fixture.OpenThroughTheButton(missing);

        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t{2});
        QCOMPARE(fixture.Dialogs.Messages[1].Style, MessageStyle::OkWarning);
        QVERIFY(Holds(fixture.Dialogs.Messages[1].Text, missing));
        QCOMPARE(EditText(fixture.List()), edited);
        QVERIFY(fixture.Modified());
        QVERIFY(fixture.StatusFile().ends_with("刷怪文件：MonGen.txt"));
    }

    // The map follows the text cursor, which an opened list puts on its first line,
    // here a comment: the shown map stays, though the list ends on another map.
    void anOpenedListLeavesTheCursorOnItsFirstLine() {
        TwoMapsWindow fixture;
        fixture.Ready();
        const std::string list =
            fixture.Folder().Write("list.txt", ";北原\nN 100 50 M 10 1 8\n;南谷\nK 30 20 M 10 1 8");
        fixture.Dialogs.FileAnswers.push_back(list);
        Click(fixture.Controls().OpenButton);

        QCOMPARE(fixture.Controls().SpawnList.textCursor().blockNumber(), 0);
        QCOMPARE(fixture.Controls().MapList.currentRow(), int(TwoMapsWindow::kNorth));
        QCOMPARE(fixture.Total(), 1);
    }

    // A file dropped on the window, or on the list, where its name would otherwise
    // go into the text, opens after the question that unsaved changes bring.
    void aDroppedFileOpens_data() {
        QTest::addColumn<bool>("onTheList");
        QTest::addColumn<bool>("edited");
        QTest::newRow("on the window") << false << false;
        QTest::newRow("on the list, with changes") << true << true;
    }

    void aDroppedFileOpens() {
        QFETCH(bool, onTheList);
        QFETCH(bool, edited);
        ServerListWindow fixture;
        if (edited) {
            SetEditText(fixture.List(), "0 1 2 鸡 3 4 5\r\n");
        }
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Discard);
        QWidget& target = onTheList ? *fixture.List().viewport() : fixture.Window();
        QVERIFY(DropFile(target, fixture.monGen));

        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t(edited));
        QCOMPARE(fixture.Dialogs.FileRequests.size(), std::size_t{0});
        QCOMPARE(EditText(fixture.List()), SpawnFile(fixture.bytes).Text());
        QVERIFY(fixture.StatusFile().ends_with("刷怪文件：MonGen.txt"));
        QVERIFY(!fixture.Modified());
    }

    void aDropThatIsCancelledChangesNothing() {
        ServerListWindow fixture;
        SetEditText(fixture.List(), "0 1 2 鸡 3 4 5\r\n");
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Cancel);
        QVERIFY(DropFile(fixture.Window(), fixture.monGen));
        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t{1});
        QCOMPARE(EditText(fixture.List()), std::string("0 1 2 鸡 3 4 5\r\n"));
        QVERIFY(fixture.Modified());
        QVERIFY(!fixture.StatusFile().ends_with(".txt"));
    }
};

QTEST_MAIN(SpawnFileWindowTest)
#include "spawn_file_window_test.moc"
