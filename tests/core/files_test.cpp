#include "core/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/failing_write_steps.h"
#include "tests/support/gbk_file.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;
using testing::FailingWriteSteps;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteStep;
using Lines = std::vector<std::string>;

TEST(SplitLines, EveryLineBreakEndsALine) {
    struct Case {
        std::string_view Text;
        Lines Expected;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitLines(c.Text), c.Expected);
    }
}

TEST(ReadTextLines, DecodesTheGbkLinesOfAFile) {
    TempFolder folder;
    const std::string path = testing::WriteGbkFile(folder, "list.txt", "尸王殿\r\n[乚 亅]\nlast");
    EXPECT_EQ(ReadTextLines(path), Lines({"尸王殿", "[乚 亅]", "last"}));
}

TEST(ReadTextLines, OpensAnEmptyFileButNoMissingFileOrFolder) {
    TempFolder folder;
    EXPECT_EQ(ReadTextLines(folder.Write("empty.txt", "")), Lines());
    EXPECT_EQ(ReadTextLines(folder.File("missing.txt")), std::nullopt);
    EXPECT_EQ(ReadTextLines(folder.Path()), std::nullopt);
    EXPECT_EQ(ReadTextLines(""), std::nullopt);
}

TEST(ReadWholeFile, ReadsEveryByte) {
    TempFolder folder;
    const std::string bytes("a\0\xFF\r\n", 5);
    EXPECT_EQ(ReadWholeFile(folder.Write("data.bin", bytes)), bytes);
    EXPECT_EQ(ReadWholeFile(folder.File("missing")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Path()), std::nullopt);
}

TEST(JoinPath, PutsThePlatformSeparatorBetween) {
    EXPECT_EQ(JoinPath("dir", "刷怪工具.ini"),
              std::string("dir") + kPathSeparator + "刷怪工具.ini");
}

TEST(WriteWholeFile, CreatesOrReplacesTheFileWithExactlyTheBytes) {
    TempFolder folder;
    const std::string path = folder.File("刷怪.txt");
    const std::string bytes("line\r\n\0\xFF", 8);
    ASSERT_TRUE(WriteWholeFile(path, bytes).Ok);
    EXPECT_EQ(ReadBytes(path), bytes);
    ASSERT_TRUE(WriteWholeFile(path, "short").Ok);
    EXPECT_EQ(ReadBytes(path), "short");
    ASSERT_TRUE(WriteWholeFile(path, "").Ok);
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"刷怪.txt"});
}

TEST(WriteWholeFile, FailsClearlyWhereNoFileCanBeWritten) {
    TempFolder folder;
    fs::create_directory(PathFromText(folder.File("sub")));
    struct Case {
        std::string Path;
        std::string_view ReasonHolds;
    };
    const Case cases[] = {
        {folder.File("missing") + kPathSeparator + "a.txt", "No such file or directory"},
        {folder.File("sub"), "Is a directory"},
        {"", "no file name"},
        {folder.Path() + kPathSeparator, "no file name"},
    };
    for (const Case& c : cases) {
        const WriteOutcome outcome = WriteWholeFile(c.Path, "x");
        EXPECT_FALSE(outcome.Ok) << c.Path;
        EXPECT_NE(outcome.Reason.find(c.ReasonHolds), std::string::npos) << outcome.Reason;
    }
    EXPECT_TRUE(fs::is_directory(PathFromText(folder.File("sub"))));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"sub"});
}

TEST(WriteWholeFile, AFailedStepKeepsTheOldFileAndLeavesNoTemporaryFile) {
    struct Case {
        WriteStep Step;
        std::errc Error;
        std::string_view ReasonHolds;
    };
    const Case cases[] = {
        {WriteStep::CreateNew, std::errc::permission_denied, "cannot create a file in"},
        {WriteStep::CreateNew, std::errc::read_only_file_system, "Read-only file system"},
        {WriteStep::Write, std::errc::no_space_on_device, "No space left on device"},
        {WriteStep::Close, std::errc::io_error, "cannot write"},
        {WriteStep::Rename, std::errc::permission_denied, "cannot replace"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder.Write("spawn.txt", "old bytes");
        FailingWriteSteps steps(c.Step, c.Error);
        const WriteOutcome outcome = WriteWholeFile(path, "new bytes, longer than the old", steps);
        EXPECT_FALSE(outcome.Ok);
        EXPECT_NE(outcome.Reason.find(c.ReasonHolds), std::string::npos) << outcome.Reason;
        EXPECT_EQ(ReadBytes(path), "old bytes");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"spawn.txt"}) << outcome.Reason;
    }
}

TEST(WriteWholeFile, TriesAnotherTemporaryNameWhenOneIsTaken) {
    // Refuses the first temporary name as taken, then behaves like the disk.
    class OneNameTaken : public DiskFileWriteSteps {
    public:
        std::error_code CreateNew(const fs::path& path) override {
            if (Refused_.empty()) {
                Refused_ = path;
                return std::make_error_code(std::errc::file_exists);
            }
            EXPECT_NE(path, Refused_);
            return DiskFileWriteSteps::CreateNew(path);
        }

    private:
        fs::path Refused_;
    };
    TempFolder folder;
    OneNameTaken steps;
    ASSERT_TRUE(WriteWholeFile(folder.File("a.txt"), "x", steps).Ok);
    EXPECT_EQ(ReadBytes(folder.File("a.txt")), "x");
}

}  // namespace
}  // namespace kestrune
