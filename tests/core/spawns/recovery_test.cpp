/*
 * Checks the recovery store kept in a ScopedRecoveryFolder. WriteRecovery keeps one recovery per
 * file path, the latest write replacing the earlier, and one for a list with no file under the
 * empty path. FindRecovery, AllRecoveries and RemoveRecovery read and clear these. IsNewerThanFile
 * compares a recovery with its file's time, and DifferingLines counts lines one text lacks of the
 * other.
 */
#include "core/spawns/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/paths.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Each test gets a new temporary folder with its own recovery folder inside.
struct RecoveryFolderTest : ::testing::Test {
    TempFolder Folder;
    ScopedRecoveryFolder Recoveries{Folder.File("recovery")};
};

TEST_F(RecoveryFolderTest, KeepsOneRecoveryForEachFileAndOneForAListWithoutFile) {
    const std::string monGen = Folder.Write("MonGen.txt", "0 1 1 鸡 1 1 1\r\n");
    // A file of the same name in another folder keeps its own.
    fs::create_directory(PathFromText(Folder.File("other")));
    const std::string otherMonGen = Folder.Write(JoinPath("other", "MonGen.txt"), "");
    ASSERT_TRUE(WriteRecovery(monGen, "first\r\n").Ok);
    // The second write for the same path replaces the first.
    ASSERT_TRUE(WriteRecovery(monGen, "second\r\n").Ok);
    ASSERT_TRUE(WriteRecovery(otherMonGen, "other\r\n").Ok);
    ASSERT_TRUE(WriteRecovery("", "untitled\r\n").Ok);

    const std::optional<Recovery> found = FindRecovery(monGen);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->FilePath, monGen);
    EXPECT_EQ(found->Text, "second\r\n");
    EXPECT_EQ(FindRecovery(otherMonGen)->Text, "other\r\n");
    EXPECT_EQ(FindRecovery("")->Text, "untitled\r\n");
    EXPECT_EQ(AllRecoveries().size(), 3u);

    RemoveRecovery(monGen);
    EXPECT_FALSE(FindRecovery(monGen).has_value());
    EXPECT_EQ(AllRecoveries().size(), 2u);
}

TEST_F(RecoveryFolderTest, IsNewerThanItsFileUntilTheFileChangesAfterIt) {
    const std::string monGen = Folder.Write("MonGen.txt", "0 1 1 鸡 1 1 1\r\n");
    // The file is dated an hour back first, so the recovery written after it is newer.
    fs::last_write_time(PathFromText(monGen),
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(WriteRecovery(monGen, "edited\r\n").Ok);
    EXPECT_TRUE(IsNewerThanFile(*FindRecovery(monGen)));
    fs::last_write_time(PathFromText(monGen),
                        fs::file_time_type::clock::now() + std::chrono::hours(1));
    // Dating the file an hour ahead makes it newer than the recovery.
    EXPECT_FALSE(IsNewerThanFile(*FindRecovery(monGen)));
    // A file that went: the recovery is all that is left of it.
    fs::remove(PathFromText(monGen));
    EXPECT_TRUE(IsNewerThanFile(*FindRecovery(monGen)));
}

TEST_F(RecoveryFolderTest, AFileThatIsNoRecoveryIsPassedOver) {
    fs::create_directory(PathFromText(Folder.File("recovery")));
    // A file in the folder with a recovery's ending, but not written by WriteRecovery, is not
    // listed.
    Folder.Write(JoinPath("recovery", "MonGen.txt-0.recovery"), "not one of ours");
    EXPECT_TRUE(AllRecoveries().empty());
}

// Lines are counted as a multiset: moving changes nothing. A changed line counts on both sides,
// and a last line without a break still counts.
TEST(DifferingLines, CountsLinesThatOneTextLacksBothWays) {
    EXPECT_EQ(DifferingLines("a\r\nb\r\n", "a\r\nb\r\n"), 0u);
    EXPECT_EQ(DifferingLines("a\r\nb\r\n", "b\r\na\r\n"), 0u);  // moved
    EXPECT_EQ(DifferingLines("a\r\nb\r\n", "a\r\nc\r\n"), 2u);  // changed
    EXPECT_EQ(DifferingLines("a\r\nb\r\nb\r\n", "a\r\nb\r\n"), 1u);
    EXPECT_EQ(DifferingLines("", "a\r\nb"), 2u);
}

}  // namespace
}  // namespace kestrune
