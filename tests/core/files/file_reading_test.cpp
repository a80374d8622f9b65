/*
 * Checks the file readers. ReadTextLines decodes GBK text into lines, and ReadWholeFile returns
 * the raw bytes. Both give std::nullopt for a missing file, a folder or the empty path.
 * ReadFileBytes and ReadTextFileLines return a ReadResult whose Failure names the refusal
 * (NotFound, NotRegular or TooLarge), and its Value stays empty when they refuse.
 */
#include "core/files/file_reading.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/gbk_file.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using testing::TempFolder;
using Lines = std::vector<std::string>;

TEST(ReadTextLines, DecodesTheGbkLinesOfAFile) {
    TempFolder folder;
    // A CRLF and a bare LF both end a line, and the last line is returned even without an ending.
    const std::string path = testing::WriteGbkFile(folder, "list.txt", "尸王殿\r\n[乚 亅]\nlast");
    EXPECT_EQ(ReadTextLines(path), Lines({"尸王殿", "[乚 亅]", "last"}));
}

TEST(ReadTextLines, OpensAnEmptyFileButNoMissingFileOrFolder) {
    TempFolder folder;
    // An empty file gives an empty list and not nullopt: the read succeeds with nothing in it.
    EXPECT_EQ(ReadTextLines(folder.Write("empty.txt", "")), Lines());
    EXPECT_EQ(ReadTextLines(folder.File("missing.txt")), std::nullopt);
    EXPECT_EQ(ReadTextLines(folder.Path()), std::nullopt);
    EXPECT_EQ(ReadTextLines(""), std::nullopt);
}

TEST(ReadWholeFile, ReadsEveryByte) {
    TempFolder folder;
    // The length is given explicitly because the bytes contain a zero byte that would end a C
    // string early; the 0xFF and the CR LF must also come back unchanged.
    const std::string bytes("a\0\xFF\r\n", 5);
    EXPECT_EQ(ReadWholeFile(folder.Write("data.bin", bytes)), bytes);
    EXPECT_EQ(ReadWholeFile(folder.File("missing")), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Path()), std::nullopt);
}

TEST(ReadFileBytes, RefusesWhatIsNoRegularFileAtOnceAndSaysWhatItIs) {
    TempFolder folder;
    // Each non-regular input is refused by its kind, and the failure records which kind it was.
    for (const auto& input : testing::NonRegularInputs(folder)) {
        SCOPED_TRACE(input.What);
        const ReadResult<std::string> read = ReadFileBytes(input.Path);
        EXPECT_EQ(read.Failure.Refusal, ReadRefusal::NotRegular);
        EXPECT_EQ(read.Failure.Kind, input.Kind);
        EXPECT_TRUE(read.Value.empty());
        const auto lines = ReadTextFileLines(input.Path);
        EXPECT_EQ(lines.Failure.Refusal, ReadRefusal::NotRegular);
    }
    const ReadResult<std::string> missing = ReadFileBytes(folder.File("missing"));
    EXPECT_EQ(missing.Failure.Refusal, ReadRefusal::NotFound);
    // A NotFound refusal also carries the system's error.
    EXPECT_TRUE(missing.Failure.Error);
    // A path below a missing entry also counts as not found.
    EXPECT_EQ(ReadFileBytes(folder.File("missing/below")).Failure.Refusal, ReadRefusal::NotFound);
}

TEST(ReadFileBytes, ReadsUpToTheLimitAndRefusesAByteMore) {
    TempFolder folder;
    // With a limit of 1000, exactly 1000 bytes are read and 1001 bytes are refused; the failure
    // carries the limit that was crossed.
    const std::string atLimit = folder.Write("at.txt", std::string(1000, 'a'));
    const std::string overLimit = folder.Write("over.txt", std::string(1001, 'a'));
    EXPECT_EQ(ReadFileBytes(atLimit, 1000).Value, std::string(1000, 'a'));
    const ReadResult<std::string> over = ReadFileBytes(overLimit, 1000);
    EXPECT_EQ(over.Failure.Refusal, ReadRefusal::TooLarge);
    EXPECT_EQ(over.Failure.Limit, 1000u);
    EXPECT_TRUE(over.Value.empty());
    EXPECT_EQ(ReadTextFileLines(overLimit, 1000).Failure.Refusal, ReadRefusal::TooLarge);
}

// /proc's files claim a length of 0 and hold more: only what is read counts.
TEST(ReadFileBytes, CountsTheBytesReadNotTheLengthAFileClaims) {
#ifdef __linux__
    const std::string status = "/proc/self/status";
    // The status text runs well past 16 bytes, so this limit is crossed while the file is read.
    EXPECT_EQ(ReadFileBytes(status, 16).Failure.Refusal, ReadRefusal::TooLarge);
    const ReadResult<std::string> whole = ReadFileBytes(status);
    ASSERT_TRUE(whole.Ok());
    EXPECT_TRUE(whole.Value.starts_with("Name:")) << whole.Value;
#else
    GTEST_SKIP() << "no /proc on this system";
#endif
}

}  // namespace
}  // namespace kestrune
