// Saving the spawn list when the file system fails part-way: a read-only folder,
// a disk that fills up while writing or while the last bytes are flushed, and a
// file that cannot be replaced. The faults come through the writer's steps, so
// they happen alike for every user, root included. Whatever fails, the user is
// told once, with the file and the reason, the list stays in the text box and
// the file that was there keeps its bytes.
//
// (A missing folder and a target that is a folder fail on the real disk; the
// spawn list tests cover them.)
#include <QTest>
#include <string>
#include <system_error>
#include <vector>

#include "core/files.h"
#include "tests/support/failing_write_steps.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/handlers/spawn_list.h"
#include "ui/toolkit/edit_box.h"

using namespace kestrune;
using namespace kestrune::testing;

namespace {

// A spawn list with a header and a spawn line, "鸡" in UTF-8.
const std::string kList = ";[0 Town]\r\n0 100 50 \xe9\xb8\xa1 10 10 8\r\n";
// The bytes of the file that the save should have replaced.
const std::string kOldBytes = ";[3 Old]\r\n3 1 2 old 1 1 1\r\n";

}  // namespace

Q_DECLARE_METATYPE(WriteStep)
Q_DECLARE_METATYPE(std::errc)

class SaveFaultTest : public QObject {
    Q_OBJECT

private slots:
    void aFailedSaveTellsTheUserAndLosesNothing_data() {
        QTest::addColumn<WriteStep>("failing");
        QTest::addColumn<std::errc>("error");
        QTest::newRow("read-only folder") << WriteStep::CreateNew << std::errc::permission_denied;
        QTest::newRow("read-only disk") << WriteStep::CreateNew << std::errc::read_only_file_system;
        QTest::newRow("disk full half-way through the write")
            << WriteStep::Write << std::errc::no_space_on_device;
        QTest::newRow("disk full when the last bytes are flushed")
            << WriteStep::Close << std::errc::no_space_on_device;
        QTest::newRow("old file locked against replacing")
            << WriteStep::Rename << std::errc::permission_denied;
    }

    void aFailedSaveTellsTheUserAndLosesNothing() {
        QFETCH(WriteStep, failing);
        QFETCH(std::errc, error);
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        SetEditText(*window.编辑框7, kList);
        TempFolder targets;
        const std::string path = targets.Write("spawns.txt", kOldBytes);
        fixture.dialogs.fileAnswers.push_back(path);

        FailingWriteSteps steps(failing, error);
        OnSaveSpawnFile(window, steps);

        QCOMPARE(fixture.dialogs.messages.size(), std::size_t{1});
        const std::string& message = fixture.dialogs.messages.front().text;
        QVERIFY2(message.find(path) != std::string::npos, message.c_str());
        QVERIFY2(message.find(std::make_error_code(error).message()) != std::string::npos,
                 message.c_str());
        QCOMPARE(EditText(*window.编辑框7), kList);
        QCOMPARE(ReadBytes(path), kOldBytes);
        QCOMPARE(targets.Names(), std::vector<std::string>{"spawns.txt"});
    }

    // The same save on a sound disk replaces the file, so the faults above are
    // what kept the old bytes.
    void theSameSaveWithoutAFaultReplacesTheFile() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        SetEditText(*window.编辑框7, kList);
        TempFolder targets;
        const std::string path = targets.Write("spawns.txt", kOldBytes);
        fixture.dialogs.fileAnswers.push_back(path);

        DiskFileWriteSteps disk;
        OnSaveSpawnFile(window, disk);

        QVERIFY(fixture.dialogs.messages.empty());
        QCOMPARE(ReadBytes(path), std::string(";[0 Town]\r\n0 100 50 \xbc\xa6 10 10 8\r\n"));
        QCOMPARE(targets.Names(), std::vector<std::string>{"spawns.txt"});
    }
};

QTEST_MAIN(SaveFaultTest)
#include "save_fault_test.moc"
