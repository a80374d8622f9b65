/*
 * Checks how single lines and whole GBK text files become list items. A map-list line yields its
 * bracketed item, and a monster line yields its first field. The file readers apply these rules
 * line by line. Case tables pair each input with its expected optional result. The file tests
 * write real files into a temporary folder to check item order, skipped lines, and the nullopt
 * that marks a file that could not be opened.
 */
#include "core/lists.h"

#include <gtest/gtest.h>

#include "tests/support/gbk_file.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using testing::TempFolder;
using testing::WriteGbkFile;
using Items = std::vector<std::string>;

TEST(MapListItemFromLine, TakesTheLineUpToTheFirstClosingBracketAfterTheOpening) {
    struct Case {
        std::string_view Line;
        std::optional<std::string> Expected;
    };
    // The item runs from the start of the line, leading text and blanks included, to the first "]"
    // after the first "[". A "]" before any "[" does not end it, and a line with no "[", or no "]"
    // after it, gives no item.
    const Case cases[] = {
        {"[0 A] x y", "[0 A]"},
        {"   [1 B]   x", "[1 B]"},
        {";[2 C] z", ";[2 C]"},
        {"x [3 D]", "x [3 D]"},
        {"[4 E] [5 F]", "[4 E]"},
        {"] [6 G] y", "] [6 G]"},
        {"[Q004 尸王殿\t0] 1", "[Q004 尸王殿\t0]"},
        {"0 10 10 x", std::nullopt},
        {"[7 H x", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapListItemFromLine(c.Line), c.Expected) << c.Line;
    }
}

TEST(MonsterNameFromLine, TakesTheFirstFieldUnchanged) {
    struct Case {
        std::string_view Line;
        std::optional<std::string> Expected;
    };
    // Only the empty line gives no name. An empty first field, as in ";1;2", is still a name, and
    // blanks around the field are kept.
    const Case cases[] = {
        {"Hen;12;8", "Hen"}, {"Hen", "Hen"},     {" Hen ;1", " Hen "},
        {";1;2", ""},        {"", std::nullopt}, {"祖玛卫士;1", "祖玛卫士"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonsterNameFromLine(c.Line), c.Expected) << c.Line;
    }
}

TEST(ReadMapListItems, ReadsTheItemsOfAGbkFileInOrder) {
    TempFolder folder;
    // 乚 ends in the byte of "]" and 亅 in that of "|" (GBK 81 5D, 81 7C): read as
    // characters, neither closes the item early.
    const std::string path = WriteGbkFile(folder, "MapInfo.txt",
                                          "; maps\r\n"
                                          "[0 比奇乚城] 1 2\r\n"
                                          "\r\n"
                                          "[D01 亅窟]\n"
                                          "no item\r"
                                          "[0 比奇乚城] again\r\n"
                                          "[3 Town]");
    EXPECT_EQ(ReadMapListItems(path),
              Items({"[0 比奇乚城]", "[D01 亅窟]", "[0 比奇乚城]", "[3 Town]"}));
}

TEST(ReadMonsterNames, ReadsOneNamePerLineAndSkipsEmptyLines) {
    TempFolder folder;
    const std::string path =
        WriteGbkFile(folder, "Monster.txt", "鸡;1;2\r\n\r\n Hen ;1\r\n;x\r\n骷髅乚");
    // The blank line between the CR LF pairs is skipped, while ";x" keeps its empty first field,
    // so five lines give four names.
    EXPECT_EQ(ReadMonsterNames(path), Items({"鸡", " Hen ", "", "骷髅乚"}));
}

TEST(ListFiles, AnEmptyFileOpensWithNoItemsAndAMissingOneDoesNotOpen) {
    TempFolder folder;
    const std::string empty = folder.Write("empty.txt", "");
    const std::string blank = folder.Write("blank.txt", "\r\n\r\n");
    EXPECT_EQ(ReadMapListItems(empty), Items());
    EXPECT_EQ(ReadMonsterNames(empty), Items());
    EXPECT_EQ(ReadMapListItems(blank), Items());
    EXPECT_EQ(ReadMonsterNames(blank), Items());
    // A path that does not exist, a folder and an empty path all fail to open, which gives nullopt
    // rather than an empty list.
    for (const std::string& path : {folder.File("missing.txt"), folder.Path(), std::string()}) {
        EXPECT_EQ(ReadMapListItems(path), std::nullopt) << path;
        EXPECT_EQ(ReadMonsterNames(path), std::nullopt) << path;
    }
}

}  // namespace
}  // namespace kestrune
