// Clearing the spawn list after the question, and saving it as GBK bytes.
#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <filesystem>
#include <system_error>

#include "core/files.h"
#include "tests/support/failing_write_steps.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/handlers/spawn_list.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// ";[0 比奇省]" + CR LF, "0 100 50 鸡 10 10 8" + CR LF, the hand-typed "手改" + CR LF, in GBK.
const std::string kPlacedAndTypedBytes =
    ";[0 \xb1\xc8\xc6\xe6\xca\xa1]\r\n"
    "0 100 50 \xbc\xa6 10 10 8\r\n"
    "\xca\xd6\xb8\xc4\r\n";

// A window with one spawn placed on the map "[0 比奇省]"; the files it saves go to
// their own folder.
struct SpawnListFixture : WindowFixture {
    TempFolder targets;

    SpawnListFixture() {
        WriteMap("0.MAP", 200, 150);
        WriteSettings(WriteGbkFile("MapInfo.txt", "[0 比奇省]\r\n"),
                      WriteGbkFile("Monster.txt", "鸡;1\r\n"),
                      folder().Path() + std::string(1, kPathSeparator));
        MainWindow& window = Open();
        ChooseItem(*window.列表框2, 0);
        ChooseItem(*window.列表框1, 0);
        PressCanvas(*window.画板1, 100, 50);
    }

    // Types a line at the end of the spawn list, as the user does: Chinese text
    // comes from the input method, the line break from the Enter key.
    void TypeLine(const QString& text) {
        QPlainTextEdit& box = *window().编辑框7;
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        QInputMethodEvent input;
        input.setCommitString(text);
        QApplication::sendEvent(&box, &input);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // Saves through the save button, the dialog answering `path`.
    void SaveTo(const std::string& path) {
        dialogs.fileAnswers.push_back(path);
        Click(*window().按钮2);
    }
};

std::string Reason(std::errc error) {
    return std::make_error_code(error).message();
}

// The one message of a failed save: OK alone, naming the file and the reason.
void CheckSaveFailedMessage(const ScriptedDialogs& dialogs, const std::string& path,
                            const std::string& reason) {
    QCOMPARE(dialogs.messages.size(), std::size_t{1});
    const ScriptedDialogs::Message& message = dialogs.messages.front();
    QCOMPARE(message.style & 0xF, 0);  // the OK button alone
    QVERIFY(message.style != kYesNoQuestion);
    QVERIFY(!message.title.empty());
    QVERIFY2(message.text.find(path) != std::string::npos, message.text.c_str());
    QVERIFY2(message.text.find(reason) != std::string::npos, message.text.c_str());
}

}  // namespace

class SpawnListTest : public QObject {
    Q_OBJECT

private slots:
    void clearingAsksAndOnlyYesEmptiesTheList_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("yes") << kYesButton << true;
        QTest::newRow("no") << kNoButton << false;
        QTest::newRow("closed") << 1 << false;
    }

    void clearingAsksAndOnlyYesEmptiesTheList() {
        QFETCH(int, answer);
        QFETCH(bool, emptied);
        SpawnListFixture fixture;
        MainWindow& window = fixture.window();
        const std::string list = EditText(*window.编辑框7);
        const QImage picture = window.画板1->picture();
        const QString status = window.状态条1->PartText(3);
        fixture.dialogs.messageAnswers.push_back(answer);
        Click(*window.按钮3);

        QCOMPARE(fixture.dialogs.QuestionCount(), std::size_t{1});
        const ScriptedDialogs::Message& question = fixture.dialogs.messages.front();
        QCOMPARE(question.text, std::string("你真的要清除刷怪记录吗？"));
        QCOMPARE(question.style, 36);
        QCOMPARE(question.title, std::string("确认"));
        QCOMPARE(EditText(*window.编辑框7), emptied ? std::string() : list);
        // Nothing else is reset.
        QCOMPARE(fixture.state.SpawnTotal, 10);
        QCOMPARE(fixture.state.LastHeaderEntry, std::string("[0 比奇省]"));
        QCOMPARE(window.画板1->picture(), picture);
        QCOMPARE(window.状态条1->PartText(3), status);
    }

    void afterClearingClicksGoOnWithoutAHeaderAndTheTotalCountsOn() {
        SpawnListFixture fixture;
        MainWindow& window = fixture.window();
        fixture.dialogs.messageAnswers.push_back(kYesButton);
        Click(*window.按钮3);
        PressCanvas(*window.画板1, 20, 30);
        QCOMPARE(EditText(*window.编辑框7), std::string("0 20 30 鸡 10 10 8\r\n"));
        QCOMPARE(Utf8(window.状态条1->PartText(3)),
                 std::string("[0 比奇省]      总计刷新怪物数量：20只"));
    }

    void savingWritesTheListsGbkBytesAsShown() {
        SpawnListFixture fixture;
        MainWindow& window = fixture.window();
        fixture.TypeLine(QStringLiteral("手改"));
        Click(*window.按钮4);  // an open picker uses the same dialog first
        const std::string path = fixture.targets.File("spawns.txt");
        fixture.SaveTo(path);

        QCOMPARE(fixture.dialogs.fileRequests.size(), std::size_t{2});
        const FileDialogRequest& request = fixture.dialogs.fileRequests.back();
        QCOMPARE(request.initialFolder, fixture.folder().Path());
        QCOMPARE(request.type, FileDialogType::Save);
        QCOMPARE(request.filter, std::string("(*.txt)|*.txt|"));
        QCOMPARE(ReadBytes(path), kPlacedAndTypedBytes);
        QVERIFY(fixture.dialogs.messages.empty());
        QCOMPARE(fixture.targets.Names(), std::vector<std::string>{"spawns.txt"});
    }

    void savingTwiceLeavesOnlyTheSecondContent() {
        SpawnListFixture fixture;
        MainWindow& window = fixture.window();
        const std::string path = fixture.targets.File("spawns.txt");
        fixture.TypeLine(QStringLiteral("手改"));
        fixture.SaveTo(path);
        SetEditText(*window.编辑框7, "0 1 2 \xe9\xb8\xa1 3 4 5\r\n");  // "鸡" in UTF-8
        fixture.SaveTo(path);

        QCOMPARE(ReadBytes(path), std::string("0 1 2 \xbc\xa6 3 4 5\r\n"));
        QCOMPARE(fixture.targets.Names(), std::vector<std::string>{"spawns.txt"});
    }

    void anEmptyListWritesAnEmptyFile() {
        SpawnListFixture fixture;
        const std::string path = fixture.targets.Write("spawns.txt", "old");
        SetEditText(*fixture.window().编辑框7, "");
        fixture.SaveTo(path);
        QVERIFY(FileExists(path));
        QCOMPARE(std::filesystem::file_size(path), std::uintmax_t{0});
    }

    void aCancelledSaveTouchesNothing() {
        SpawnListFixture fixture;
        const std::string path = fixture.targets.Write("spawns.txt", "old");
        Click(*fixture.window().按钮2);
        QCOMPARE(fixture.dialogs.QuestionCount(), std::size_t{1});
        QCOMPARE(ReadBytes(path), std::string("old"));
        QCOMPARE(fixture.targets.Names(), std::vector<std::string>{"spawns.txt"});
    }

    void aFailedSaveSaysWhyAndKeepsTheList_data() {
        QTest::addColumn<QString>("target");  // inside the targets folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder")
            << "missing/spawns.txt"
            << QString::fromStdString(Reason(std::errc::no_such_file_or_directory));
        QTest::newRow("a folder") << "spawns.txt"
                                  << QString::fromStdString(Reason(std::errc::is_a_directory));
    }

    void aFailedSaveSaysWhyAndKeepsTheList() {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        SpawnListFixture fixture;
        MainWindow& window = fixture.window();
        std::filesystem::create_directory(fixture.targets.File("spawns.txt"));
        const std::string list = EditText(*window.编辑框7);
        const std::string path =
            fixture.targets.Path() + std::string(1, kPathSeparator) + target.toStdString();
        fixture.SaveTo(path);

        CheckSaveFailedMessage(fixture.dialogs, path, reason.toStdString());
        QCOMPARE(EditText(*window.编辑框7), list);
        QVERIFY(std::filesystem::is_directory(fixture.targets.File("spawns.txt")));
        QCOMPARE(fixture.targets.Names(), std::vector<std::string>{"spawns.txt"});
    }

    void aWriteThatFailsHalfWayLeavesTheOldFile() {
        SpawnListFixture fixture;
        MainWindow& window = fixture.window();
        const std::string path = fixture.targets.Write("spawns.txt", "old");
        const std::string list = EditText(*window.编辑框7);
        fixture.dialogs.fileAnswers.push_back(path);
        FailingWriteSteps fullDisk(WriteStep::Write, std::errc::no_space_on_device);
        OnSaveSpawnFile(window, fullDisk);

        CheckSaveFailedMessage(fixture.dialogs, path, Reason(std::errc::no_space_on_device));
        QCOMPARE(ReadBytes(path), std::string("old"));
        QCOMPARE(EditText(*window.编辑框7), list);
        QCOMPARE(fixture.targets.Names(), std::vector<std::string>{"spawns.txt"});
    }
};

QTEST_MAIN(SpawnListTest)
#include "spawn_list_test.moc"
