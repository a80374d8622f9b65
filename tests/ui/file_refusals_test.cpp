// Files the window does not open or does not replace, and says why: what is no
// regular file, what no server could read, a read-only file (then offering to save
// elsewhere), and the copy that an interrupted save left beside its file.
#include <QTest>
#include <filesystem>
#include <string>

#include "core/files/paths.h"
#include "core/files/save_file_names.h"
#include "tests/support/non_regular_files.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// Two spawn lines; the read-only test expects exactly this text to stay in the refused file, and
// the interrupted-save test expects it restored into the list.
constexpr std::string_view kList = "0 10 10 鸡 1 1 1\r\n0 20 20 鸡 1 1 1\r\n";
// Typed into the list before each open, so a refused file shows as the list still holding this
// text.
constexpr std::string_view kTyped = "typed before\r\n";
// "0 10 10" and a line break in UTF-16, without a byte-order mark.
constexpr char kUtf16Line[] = "0\0 \0\x31\0\x30\0 \0\x31\0\x30\0\r\0\n\0";

// Disk steps that take one file for one the process may not write.
class ReadOnlyFile : public DiskFileWriteSteps {
public:
    explicit ReadOnlyFile(std::string path) : Path_(std::move(path)) {}

    // Lets the base steps find the target, then marks it read-only when its path equals the one
    // given; any other path keeps the base's answer, and the base's error code is returned
    // unchanged.
    std::error_code FindTarget(const std::filesystem::path& path, WriteTarget& target) override {
        const std::error_code error = DiskFileWriteSteps::FindTarget(path, target);
        target.ReadOnly = target.ReadOnly || TextFromPath(path) == Path_;
        return error;
    }

private:
    std::string Path_;
};

struct RefusalWindow : WindowFixture {
    explicit RefusalWindow(FileWriteSteps* steps = nullptr) {
        // With steps given, the window writes through them; without, the fixture's plain Open() is
        // used.
        steps != nullptr ? Open(*steps) : Open();
        // The typed text makes the list modified, so each open first asks whether to discard it;
        // each test answers that first, which is why the refusal is always the second message.
        SetEditText(Controls().SpawnList, kTyped);
    }

    void OpenFile(const std::string& path) {
        // The file dialog's answer is queued before the click, since the open button asks for a
        // file at once.
        Dialogs.FileAnswers.push_back(path);
        Click(Controls().OpenButton);
    }

    std::string ListText() { return EditText(Controls().SpawnList); }
};

}  // namespace

class FileRefusalsTest : public QObject {
    Q_OBJECT

private slots:
    void whatIsNoRegularFileIsRefusedAtOnceWithTheReason() {
        TempFolder folder;
        for (const NonRegularInput& input : NonRegularInputs(folder)) {
            RefusalWindow fixture;
            // Discard answers the question about the typed text; the refusal then comes as
            // Messages[1].
            fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Discard);
            fixture.OpenFile(input.Path);
            QVERIFY2(fixture.Dialogs.Messages.size() == 2, input.What);
            const std::string& said = fixture.Dialogs.Messages[1].Text;
            QVERIFY2(said.find("刷怪配置没有打开") != std::string::npos, input.What);
            QVERIFY2(said.find(input.Kind == FileKind::Folder ? "是文件夹" : "不是普通文件") !=
                         std::string::npos,
                     said.c_str());
            // A refused open leaves the typed text in the list.
            QCOMPARE(fixture.ListText(), std::string(kTyped));
        }
    }

    void whatNoServerCouldReadIsRefusedWithTheReason_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // sizeof also counts the literal's closing null, so one is subtracted, keeping the 18
        // bytes of the line.
        QTest::newRow("UTF-16 without a byte-order mark")
            << QByteArray(kUtf16Line, sizeof kUtf16Line - 1)
            << QStringLiteral("没有字节顺序标记的 UTF-16");
        // kMostSpawnFileLines + 1 line breaks make one line more than the limit the reason names.
        QTest::newRow("more lines than any server's list")
            << QByteArray(int(kMostSpawnFileLines) + 1, '\n')
            << QStringLiteral("超过了能编辑的 500000 行");
    }

    void whatNoServerCouldReadIsRefusedWithTheReason() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        RefusalWindow fixture;
        const std::string path =
            fixture.Folder().Write("MonGen.txt", std::string_view(bytes.constData(), bytes.size()));
        fixture.Dialogs.MessageAnswers.push_back(MessageAnswer::Discard);
        fixture.OpenFile(path);
        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t{2});
        QVERIFY(fixture.Dialogs.Messages[1].Text.find(reason.toStdString()) != std::string::npos);
        QCOMPARE(fixture.ListText(), std::string(kTyped));
    }

    void aReadOnlyFileIsNotReplacedButMayBeSavedElsewhere() {
        TempFolder files;
        const std::string monGen = files.Write("MonGen.txt", kList);
        const std::string elsewhere = files.File("MonGen-copy.txt");
        // Only monGen is reported read-only; elsewhere, in the same folder, is written normally.
        ReadOnlyFile steps(monGen);
        RefusalWindow fixture(&steps);
        // Discard answers the question about the typed text, Yes takes the offer to save
        // elsewhere.
        fixture.Dialogs.MessageAnswers = {MessageAnswer::Discard, MessageAnswer::Yes};
        fixture.OpenFile(monGen);
        AppendText(fixture.Controls().SpawnList, "0 30 30 鸡 1 1 1\r\n");
        // The save button asks where, proposing the file itself; then elsewhere.
        fixture.Dialogs.FileAnswers = {monGen, elsewhere};
        Click(fixture.Controls().SaveButton);

        // The read-only file still holds kList alone, without the appended line.
        QCOMPARE(ReadBytes(monGen), std::string(kList));
        const auto& messages = fixture.Dialogs.Messages;
        QCOMPARE(messages.size(), std::size_t{2});
        // The refusal is asked as a yes/no question, naming the read-only state and the save-as
        // offer.
        QCOMPARE(messages[1].Style, MessageStyle::YesNoQuestion);
        QVERIFY(messages[1].Text.find("只读") != std::string::npos);
        QVERIFY(messages[1].Text.find("另存为") != std::string::npos);
        QCOMPARE(ReadBytes(elsewhere), std::string(kList) + "0 30 30 鸡 1 1 1\r\n");
        // Once saved elsewhere, the list no longer counts as modified.
        QVERIFY(!fixture.Controls().SpawnList.document()->isModified());
    }

    void theCopyOfAnInterruptedSaveIsOfferedBack() {
        RefusalWindow fixture;
        const std::string monGen = fixture.Folder().Write("MonGen.txt", "0 10 10 鸡");
        // The copy is written under the name SaveCopyPath gives for the file, holding the whole
        // kList, while the file itself holds a cut-off line.
        fixture.Folder().Write(TextFromPath(SaveCopyPath(PathFromText(monGen)).filename()), kList);
        // Discard answers the question about the typed text, Yes takes the copy back.
        fixture.Dialogs.MessageAnswers = {MessageAnswer::Discard, MessageAnswer::Yes};
        fixture.OpenFile(monGen);
        QCOMPARE(fixture.Dialogs.Messages.size(), std::size_t{2});
        QVERIFY(fixture.Dialogs.Messages[1].Text.find("kestrune-bak") != std::string::npos);
        QCOMPARE(fixture.ListText(), std::string(kList));
        // Restored into the list, to be saved over the broken file; undo shows the file.
        QVERIFY(fixture.Controls().SpawnList.document()->isModified());
        fixture.Controls().SpawnList.undo();
        QCOMPARE(fixture.ListText(), std::string("0 10 10 鸡"));
    }
};

QTEST_MAIN(FileRefusalsTest)
#include "file_refusals_test.moc"
