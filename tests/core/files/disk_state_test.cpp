/*
 * Checks how LookAgain compares a file on disk with a DiskState taken when the file was read. It
 * reports a change only when the bytes differ or the file appears or goes, and not when only the
 * write time moves. Each case writes MonGen.txt with kRead and takes its state with DiskStateOf
 * from those same bytes. The case then acts on the file as another program would, and the test
 * expects None, Changed or Gone.
 */
#include "core/files/disk_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/files/paths.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Each case starts from a file that holds exactly these bytes, together with a state taken from
// them.
constexpr std::string_view kRead = "0 10 10 鸡 1 1 1\r\n";

// What another program may do to a file after it was read.
TEST(LookAgain, TellsEveryChangeOfTheBytesAndNothingElse) {
    struct Case {
        const char* Name;
        std::function<void(const TempFolder& folder, const std::string& path)> Act;
        DiskChange Expected;
    };
    // Moves the file's write time five seconds later and leaves its bytes alone, so a change of
    // time alone can be told apart from a change of content.
    const auto later = [](const std::string& path) {
        fs::last_write_time(PathFromText(path),
                            fs::last_write_time(PathFromText(path)) + std::chrono::seconds(5));
    };
    const Case cases[] = {
        {"left alone", [](const TempFolder&, const std::string&) {}, DiskChange::None},
        {"touched", [&](const TempFolder&, const std::string& path) { later(path); },
         DiskChange::None},
        {"written back with the same bytes",
         [&](const TempFolder& folder, const std::string& path) {
             folder.Write("MonGen.txt", kRead);
             later(path);
         },
         DiskChange::None},
        {"a line appended",
         [](const TempFolder&, const std::string& path) {
             std::ofstream(PathFromText(path), std::ios::app | std::ios::binary)
                 << "0 1 1 鹿 1 1 1";
         },
         DiskChange::Changed},
        {"one byte changed, same size and time",
         [](const TempFolder& folder, const std::string& path) {
             const auto time = fs::last_write_time(PathFromText(path));
             // Only the first digit changes, so the length stays the same and only the bytes show
             // the change.
             folder.Write("MonGen.txt", "1 10 10 鸡 1 1 1\r\n");
             fs::last_write_time(PathFromText(path), time + std::chrono::seconds(1));
         },
         DiskChange::Changed},
        {"replaced by a new file",
         [](const TempFolder& folder, const std::string& path) {
             // Renaming a new file over the path puts different bytes under the same name.
             fs::rename(PathFromText(folder.Write("new.txt", "replaced\r\n")), PathFromText(path));
         },
         DiskChange::Changed},
        {"deleted",
         [](const TempFolder&, const std::string& path) { fs::remove(PathFromText(path)); },
         DiskChange::Gone},
        {"renamed away",
         [](const TempFolder& folder, const std::string& path) {
             // Moving the file to another name leaves nothing at the path, which counts as Gone,
             // as a deletion does.
             fs::rename(PathFromText(path), PathFromText(folder.File("old.txt")));
         },
         DiskChange::Gone},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, so no case sees another case's file.
        TempFolder folder;
        const std::string path = folder.Write("MonGen.txt", kRead);
        const DiskState known = DiskStateOf(path, kRead);
        c.Act(folder, path);
        EXPECT_EQ(LookAgain(path, known), c.Expected) << c.Name;
    }
}

TEST(LookAgain, AFileThatAppearsWhereNoneWasIsAChange) {
    TempFolder folder;
    const std::string path = folder.File("MonGen.txt");
    // A state taken where no file exists, with no bytes, records that the file is absent.
    const DiskState none = DiskStateOf(path, "");
    EXPECT_FALSE(none.Exists);
    EXPECT_EQ(LookAgain(path, none), DiskChange::None);
    folder.Write("MonGen.txt", kRead);
    // A file that appears where none was counts as Changed.
    EXPECT_EQ(LookAgain(path, none), DiskChange::Changed);
}

}  // namespace
}  // namespace kestrune
