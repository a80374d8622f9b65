/*
 * Tests the pure spawn-composing functions that work on an EditorState. TakeHeaderLine emits a
 * ";[entry]" header only when the map entry differs from LastHeaderEntry. CanPlaceSpawn needs both
 * a map file and a monster. ComposeSpawnLine joins seven fields with CR LF, and ComposeTotalText
 * names the entry and the spawn total.
 */
#include "core/spawns/composer.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// Fixes file and name to "0" so that only the map entry and the monster vary between cases.
EditorState StateOnMap(std::string entry, std::string monster) {
    EditorState state;
    state.CurrentMapEntry = std::move(entry);
    state.CurrentMapFile = "0";
    state.CurrentMapName = "0";
    state.CurrentMonster = std::move(monster);
    return state;
}

TEST(TakeHeaderLine, OnceForEachChangeOfMapItem) {
    EditorState state;
    // With no entry chosen, no header is produced and nothing is recorded.
    EXPECT_EQ(TakeHeaderLine(state), "");  // nothing chosen yet
    state.CurrentMapEntry = "[0 比奇城]";
    EXPECT_EQ(TakeHeaderLine(state), ";[0 比奇城]\r\n");
    EXPECT_EQ(state.LastHeaderEntry, "[0 比奇城]");
    EXPECT_EQ(TakeHeaderLine(state), "");
    state.CurrentMapEntry = "[3 Town]";
    EXPECT_EQ(TakeHeaderLine(state), ";[3 Town]\r\n");
    // Back to the first item: a second header for it.
    state.CurrentMapEntry = "[0 比奇城]";
    EXPECT_EQ(TakeHeaderLine(state), ";[0 比奇城]\r\n");
    // Another item with the same text counts as the same map.
    state.CurrentMapEntry = std::string("[0 比奇城]");
    EXPECT_EQ(TakeHeaderLine(state), "");
}

TEST(CanPlaceSpawn, NeedsAMapFileAndAMonster) {
    EXPECT_TRUE(CanPlaceSpawn(StateOnMap("[0 A]", "鸡")));
    EXPECT_FALSE(CanPlaceSpawn(StateOnMap("[0 A]", "")));
    EditorState noMapFile = StateOnMap("[7]", "鸡");
    noMapFile.CurrentMapFile.clear();
    EXPECT_FALSE(CanPlaceSpawn(noMapFile));
    // A default state has neither a map file nor a monster.
    EXPECT_FALSE(CanPlaceSpawn(EditorState{}));
}

TEST(ComposeSpawnLine, SevenSpaceSeparatedFieldsAsTyped) {
    EditorState state = StateOnMap("[0 比奇城]", "鸡");
    state.CurrentMapName = "比奇";
    EXPECT_EQ(ComposeSpawnLine(state, 120, 7, "10", "10", "8"), "比奇 120 7 鸡 10 10 8\r\n");
    // Fields are joined exactly as typed: three empty fields leave three spaces before CR LF, and
    // the negative coordinate passes through unchecked.
    EXPECT_EQ(ComposeSpawnLine(state, -3, 0, "", "", ""), "比奇 -3 0 鸡   \r\n");
    // Text fields are not parsed, so " 5", "2.9" and "8 9" go in verbatim.
    EXPECT_EQ(ComposeSpawnLine(state, 1, 2, " 5", "2.9", "8 9"), "比奇 1 2 鸡  5 2.9 8 9\r\n");
    state.CurrentMonster = "Big Hen";
    EXPECT_EQ(ComposeSpawnLine(state, 1, 2, "1", "1", "1"), "比奇 1 2 Big Hen 1 1 1\r\n");
}

TEST(ComposeTotalText, NamesTheMapItemAndTheTotal) {
    EditorState state = StateOnMap("[0 比奇城]", "");
    EXPECT_EQ(ComposeTotalText(state), "[0 比奇城]      总计刷新怪物数量：0只");
    state.SpawnTotal = -12;
    EXPECT_EQ(ComposeTotalText(state), "[0 比奇城]      总计刷新怪物数量：-12只");
    // With no entry the total text starts with the blank gap, and SpawnTotal defaults to 0.
    EXPECT_EQ(ComposeTotalText(EditorState{}), "      总计刷新怪物数量：0只");
}

}  // namespace
}  // namespace kestrune
