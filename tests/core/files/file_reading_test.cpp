#include "core/files/file_reading.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/gbk_file.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using testing::TempFolder;
using Lines = std::vector<std::string>;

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

}  // namespace
}  // namespace kestrune
