/*
 * Checks the readers of the server's text lists. MapListItemFromLine cuts a map item out of one
 * line, and MonsterNameFromLine takes the field before the first ";". ReadMapListItems and
 * ReadMonsterNames apply these to every line of a file saved in GBK or UTF-8, with any line break.
 * ReadMapListFile and ReadMonsterFile refuse paths that are no regular file, reporting what kind
 * of path it was.
 */
#include "core/server/lists.h"

#include <gtest/gtest.h>

#include <span>

#include "core/server/map_entry.h"
#include "core/text/gbk.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using testing::TempFolder;
using namespace std::string_literals;
using Items = std::vector<std::string>;

// Blanks before the item are dropped, while other text before the "[" is kept. The item ends at
// the first "]" after the first "[", so a "]" earlier in the line does not end it, and a line with
// no closing bracket yields nothing.
TEST(MapListItemFromLine, TakesTheLineUpToTheFirstClosingBracketAfterTheOpening) {
    struct Case {
        std::string_view Line;
        std::optional<std::string> Expected;
    };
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

// Blanks are kept; a line starting with ";" gives an empty name, while an empty line gives none.
TEST(MonsterNameFromLine, TakesTheFirstFieldUnchanged) {
    struct Case {
        std::string_view Line;
        std::optional<std::string> Expected;
    };
    const Case cases[] = {
        {"Hen;12;8", "Hen"}, {"Hen", "Hen"},     {" Hen ;1", " Hen "},
        {";1;2", ""},        {"", std::nullopt}, {"祖玛卫士;1", "祖玛卫士"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonsterNameFromLine(c.Line), c.Expected) << c.Line;
    }
}

// One list file to write and the items it must yield.
struct FileCase {
    std::string_view What;
    std::string Bytes;  // the file as it lies on disk
    Items Expected;
};

using ListReader = std::optional<Items> (*)(std::string_view path);

// Every case is written to the same file name, replacing the previous contents.
void ExpectItems(std::span<const FileCase> cases, ListReader read) {
    TempFolder folder;
    for (const FileCase& c : cases) {
        EXPECT_EQ(read(folder.Write("list.txt", c.Bytes)), c.Expected) << c.What;
    }
}

// Lines with no bracketed item are skipped, and items keep their file order, repeats included.
TEST(ReadMapListItems, ReadsTheItemsOfFilesAsEditorsSaveThem) {
    const FileCase cases[] = {
        // 乚 ends in the byte of "]" and 亅 in that of "|" (GBK 81 5D, 81 7C): read as
        // characters, neither closes the item early.
        {"GBK, in file order, every kind of line break",
         TextToBytes("; maps\r\n"
                     "[0 比奇乚城] 1 2\r\n"
                     "\r\n"
                     "[D01 亅窟]\n"
                     "no item\r"
                     "[0 比奇乚城] again\r\n"
                     "[3 Town]"),
         {"[0 比奇乚城]", "[D01 亅窟]", "[0 比奇乚城]", "[3 Town]"}},
        // "省" ends in byte 0x81 in UTF-8, and 0x81 with the "]" after it is a GBK
        // character: read as GBK, the item would lose its closing bracket.
        {"saved as UTF-8 instead of GBK: read as UTF-8",
         "[0 比奇省] SAFE\r\n[3 盟重省]\tFIGHT\r\n[D2001|D2001 赤月峡谷一层]\r\n",
         {"[0 比奇省]", "[3 盟重省]", "[D2001|D2001 赤月峡谷一层]"}},
        {"UTF-8 with a byte-order mark: the mark is dropped, the first item kept",
         "\xEF\xBB\xBF[0 比奇省] SAFE\r\n[3 Town]\r\n",
         {"[0 比奇省]", "[3 Town]"}},
        {"NUL bytes: part of the text they stand in",
         TextToBytes("[0 比奇\0省] SAFE\r\n\0\0\0\r\n[3 Town]\0 x\r\n"s),
         {"[0 比奇\0省]"s, "[3 Town]"}},
        {"lines of only \"[\" and only \"]\": no items", "[\r\n[[[\r\n]\r\n]]\n] [\r", {}},
    };
    ExpectItems(cases, ReadMapListItems);
}

// The first item stops at its "]", however long the rest of the line. The second line has nothing
// after its "]", so the item is the whole line.
TEST(ReadMapListItems, ReadsAHundredThousandCharacterLineWhole) {
    TempFolder folder;
    const std::string longTail = TextToBytes("[0 比奇省] " + std::string(100'000, 'x'));
    // Blanks after the "[" are skipped in one pass, however many there are.
    const std::string longBlanks = "[" + std::string(100'000, ' ') + "5 Hill]";
    const std::string path = folder.Write("MapInfo.txt", longTail + "\r\n" + longBlanks + "\r\n");

    const auto items = ReadMapListItems(path);
    // ParseMapEntry still finds the map file "5" behind 100000 blanks.
    ASSERT_EQ(items, Items({"[0 比奇省]", longBlanks}));
    EXPECT_EQ(ParseMapEntry((*items)[1]).MapFile, "5");
}

// An empty line gives no name, but a line starting with ";" gives an empty one. The last name is
// read without a line break after it.
TEST(ReadMonsterNames, ReadsOneNamePerLineAndSkipsEmptyLines) {
    const FileCase cases[] = {
        {"GBK",
         TextToBytes("鸡;1;2\r\n\r\n Hen ;1\r\n;x\r\n骷髅乚"),
         {"鸡", " Hen ", "", "骷髅乚"}},
        {"CR-only line ends (old Mac editors)",
         TextToBytes("鸡;5;1\r骷髅战士;33\r Hen ;1\r"),
         {"鸡", "骷髅战士", " Hen "}},
        {"saved as UTF-8: read as UTF-8", "祖玛卫士;1\n沃玛战士;2\n", {"祖玛卫士", "沃玛战士"}},
    };
    ExpectItems(cases, ReadMonsterNames);
}

// Empty and blank files still open and give no items, while a missing file, a folder and an empty
// path give no list at all.
TEST(ListFiles, AnEmptyFileOpensWithNoItemsAndAMissingOneDoesNotOpen) {
    TempFolder folder;
    const std::string empty = folder.Write("empty.txt", "");
    const std::string blank = folder.Write("blank.txt", "\r\n\r\n");
    EXPECT_EQ(ReadMapListItems(empty), Items());
    EXPECT_EQ(ReadMonsterNames(empty), Items());
    EXPECT_EQ(ReadMapListItems(blank), Items());
    EXPECT_EQ(ReadMonsterNames(blank), Items());
    for (const std::string& path : {folder.File("missing.txt"), folder.Path(), std::string()}) {
        EXPECT_EQ(ReadMapListItems(path), std::nullopt) << path;
        EXPECT_EQ(ReadMonsterNames(path), std::nullopt) << path;
    }
}

// Both readers must refuse each kind of path at once, report its kind, and return no items.
TEST(ReadMapListFile, RefusesWhatIsNoRegularFileAtOnce) {
    TempFolder folder;
    for (const auto& input : testing::NonRegularInputs(folder)) {
        SCOPED_TRACE(input.What);
        for (const auto read : {ReadMapListFile, ReadMonsterFile}) {
            const auto items = read(input.Path);
            EXPECT_EQ(items.Failure.Refusal, ReadRefusal::NotRegular);
            EXPECT_EQ(items.Failure.Kind, input.Kind);
            EXPECT_TRUE(items.Value.empty());
        }
    }
}

}  // namespace
}  // namespace kestrune
