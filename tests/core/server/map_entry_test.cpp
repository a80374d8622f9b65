#include "core/server/map_entry.h"

#include <gtest/gtest.h>

#include "core/files/paths.h"
#include "core/server/lists.h"
#include "tests/support/gbk_file.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

struct EntryCase {
    std::string_view Item, MapFile, MapName;
};

void ExpectEntries(const std::vector<EntryCase>& cases) {
    for (const EntryCase& c : cases) {
        const MapEntry entry = ParseMapEntry(c.Item);
        EXPECT_EQ(entry.MapFile, c.MapFile) << c.Item;
        EXPECT_EQ(entry.MapName, c.MapName) << c.Item;
    }
}

TEST(ParseMapEntry, TheWordAfterTheBracketNamesTheFileAndTheMap) {
    ExpectEntries({
        {"[3 Town]", "3", "3"},
        {"[A01|B07 Cave]", "B07", "A01"},
        {"[|B07 Cave]", "B07", "B07"},
        // The arrow's file part loses its first character, meant for the "<" of «[<B07>A01 …]».
        {"[B07>A01 Cave]", "07", "A01"},
        {"[7\tHill]", "7", "7"},
        // The word ends at the first blank, space or TAB.
        {"[7 Hill\tX]", "7", "7"},
        {"[ 7\tX]", "7", "7"},
        {"[7]", "", ""},
        // Blanks right after "[" are skipped.
        {"[ 7 Hill]", "7", "7"},
        {"x [7 Hill]", "7", "7"},
        // The ">" is searched from the "["'s position (3) in the word "B>A".
        {"x [B>A Hill]", "B>A", "B>A"},
        {"[A|B>C Hill]", "|B", "C"},
    });
}

TEST(ParseMapEntry, ItemsAsServersWriteThem) {
    ExpectEntries({
        {"[<B07>A01 Cave]", "B07", "A01"},
        {"[Q004 尸王殿\t0]", "Q004", "Q004"},
        {"[\t 0 比奇城]", "0", "0"},
        {"[0150|E001 盟重]", "E001", "0150"},
        // Titles whose GBK bytes hold "|" and "]" (亅 81 7C, 乚 81 5D) split nothing.
        {"[D01 亅窟乚]", "D01", "D01"},
        {"[亅01 Hill]", "亅01", "亅01"},
        {"[乚乚 Hill]", "乚乚", "乚乚"},
        {"[A| Hill]", "", "A"},
        {"[A> Hill]", "", ""},
        {"[   ]", "", ""},
        {"[", "", ""},
        {"", "", ""},
        // Without "[" the item is read from its start.
        {"B07 Cave", "B07", "B07"},
        {"<B07>A01 Cave", "B07", "A01"},
        {"noblank", "", ""},
    });
}

TEST(ParseMapEntry, APlainItemKeepsNothingFromTheItemBefore) {
    ASSERT_EQ(ParseMapEntry("[A01|B07 Cave]").MapName, "A01");
    const MapEntry entry = ParseMapEntry("[3 Town]");
    EXPECT_EQ(entry.MapName, "3");
    EXPECT_EQ(entry.MapFile, "3");
}

TEST(ParseMapEntry, ItemsReadFromAGbkMapInfoFile) {
    testing::TempFolder folder;
    const std::string path =
        testing::WriteGbkFile(folder, "MapInfo.txt", "[乚01 比奇乚城] 0 0\r\n[D亅 亅窟]\r\n");
    const auto items = ReadMapListItems(path);
    ASSERT_EQ(items, std::vector<std::string>({"[乚01 比奇乚城]", "[D亅 亅窟]"}));
    EXPECT_EQ(ParseMapEntry((*items)[0]).MapFile, "乚01");
    const MapEntry second = ParseMapEntry((*items)[1]);
    EXPECT_EQ(second.MapFile, "D亅");
    EXPECT_EQ(second.MapName, "D亅");
}

TEST(MapFilePath, PutsASeparatorBetweenTheFolderAndTheFileName) {
    const std::string separator(1, kPathSeparator);
    EXPECT_EQ(MapFilePath("/srv/mir/Map", "0"), "/srv/mir/Map" + separator + "0.MAP");
    EXPECT_EQ(MapFilePath("/srv/mir/Map/", "d2013"), "/srv/mir/Map/d2013.MAP");
    EXPECT_EQ(MapFilePath("maps" + separator, "3"), "maps" + separator + "3.MAP");
    EXPECT_EQ(MapFilePath("地图", "3"), "地图" + separator + "3.MAP");
    EXPECT_EQ(MapFilePath("", "3"), "3.MAP");
    EXPECT_EQ(MapFilePath("/maps/", ""), "/maps/.MAP");
}

}  // namespace
}  // namespace kestrune
