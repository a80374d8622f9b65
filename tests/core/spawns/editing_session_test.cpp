#include "core/spawns/editing_session.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

const MapEntry kTown{"3", "3"};
const MapEntry kCave{"B07", "A01"};
const SpawnFields kTyped{"10", "10", "8"};

TEST(EditingSession, PlacesNothingUntilAMapIsShownAndAMonsterChosen) {
    EditingSession session;
    EXPECT_FALSE(session.CanPlaceSpawn());
    session.ChooseMonster("鸡");
    EXPECT_FALSE(session.CanPlaceSpawn());
    session.ShowMap("[3 Town]", kTown);
    EXPECT_TRUE(session.CanPlaceSpawn());
    session.ChooseMonster("");
    EXPECT_FALSE(session.CanPlaceSpawn());
}

TEST(EditingSession, AMapThatCannotBeShownStopsPlacementButKeepsTheShownItem) {
    EditingSession session;
    session.ChooseMonster("鸡");
    session.ShowMap("[A01|B07 Cave]", kCave);
    session.ShowNoMap();
    EXPECT_FALSE(session.CanPlaceSpawn());
    // The old picture stays on screen, and so do its item and its spawns.
    EXPECT_EQ(session.State().CurrentMapEntry, "[A01|B07 Cave]");
    EXPECT_EQ(session.ShownMapName(), "A01");
    EXPECT_EQ(session.State().CurrentMapName, "");
}

TEST(EditingSession, SpawnLinesHaveSevenSpaceSeparatedFieldsAsTyped) {
    EditingSession session;
    session.ChooseMonster("鸡");
    session.ShowMap("[0 比奇城]", {"0", "比奇"});
    EXPECT_EQ(session.SpawnLine(120, 7, kTyped), "比奇 120 7 鸡 10 10 8\r\n");
    EXPECT_EQ(session.SpawnLine(-3, 0, {"", "", ""}), "比奇 -3 0 鸡   \r\n");
    EXPECT_EQ(session.SpawnLine(1, 2, {" 5", "2.9", "8 9"}), "比奇 1 2 鸡  5 2.9 8 9\r\n");
    session.ChooseMonster("Big Hen");
    EXPECT_EQ(session.SpawnLine(1, 2, {"1", "1", "1"}), "比奇 1 2 Big Hen 1 1 1\r\n");
    session.ShowMap("[A01|B07 Cave]", kCave);
    EXPECT_EQ(session.SpawnLine(5, 6, {"1", "1", "1"}), "A01 5 6 Big Hen 1 1 1\r\n");
}

TEST(EditingSession, TakesOneHeaderLineForEachChangeOfShownItem) {
    EditingSession session;
    EXPECT_EQ(session.TakeHeaderLine(), "");  // no item shown yet
    session.ShowMap("[3 Town]", kTown);
    EXPECT_EQ(session.TakeHeaderLine(), ";[3 Town]\r\n");
    EXPECT_EQ(session.State().LastHeaderEntry, "[3 Town]");
    EXPECT_EQ(session.TakeHeaderLine(), "");
    session.ShowMap("[A01|B07 Cave]", kCave);
    session.ShowMap("[3 Town]", kTown);
    // Back on the item of the last header: none is due.
    EXPECT_EQ(session.TakeHeaderLine(), "");
    session.ShowMap("[A01|B07 Cave]", kCave);
    EXPECT_EQ(session.TakeHeaderLine(), ";[A01|B07 Cave]\r\n");
    // Back to the first item: a second header for it.
    session.ShowMap("[3 Town]", kTown);
    EXPECT_EQ(session.TakeHeaderLine(), ";[3 Town]\r\n");
}

TEST(EditingSession, AClickAddsTheHeaderWhenDueThenTheSpawnAfterALineBreak) {
    struct Case {
        const char* Monster;
        bool EndsWithLineBreak;
        bool HeaderTaken;
        const char* Lines;
    };
    const Case cases[] = {
        {"鸡", true, false, ";[3 Town]\r\n3 7 8 鸡 10 10 8\r\n"},
        {"鸡", false, false, "\r\n;[3 Town]\r\n3 7 8 鸡 10 10 8\r\n"},
        {"鸡", false, true, "\r\n3 7 8 鸡 10 10 8\r\n"},
        // No monster chosen: the header alone, and nothing once it is written.
        {"", true, false, ";[3 Town]\r\n"},
        {"", false, true, ""},
    };
    for (const Case& c : cases) {
        EditingSession session;
        session.ChooseMonster(c.Monster);
        session.ShowMap("[3 Town]", kTown);
        if (c.HeaderTaken) {
            session.TakeHeaderLine();
        }
        EXPECT_EQ(session.TakeClickLines(7, 8, kTyped, c.EndsWithLineBreak), c.Lines)
            << c.Monster << " " << c.EndsWithLineBreak << " " << c.HeaderTaken;
    }
}

TEST(EditingSession, AClickBeforeAnyMapAddsNothing) {
    EditingSession session;
    session.ChooseMonster("鸡");
    EXPECT_EQ(session.TakeClickLines(7, 8, kTyped, false), "");
}

}  // namespace
}  // namespace kestrune
