/*
 * Checks an EditingSession's rules: a spawn can be placed only while a map is shown and a monster
 * is chosen, placed lines use the shown map's entry, and a header line is given once for each
 * change of shown item. Each test drives one session through ShowMap, ShowNoMap, ChooseMonster and
 * CountSpawns in a set order, then checks what CanPlaceSpawn, PlaceSpawn, TotalText and
 * TakeHeaderLine return.
 */
#include "core/spawns/editing_session.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

const MapEntry kTown{"3", "3"};
// PlaceSpawn writes this entry's second field, so the cave's lines start with A01 and not B07.
const MapEntry kCave{"B07", "A01"};

TEST(EditingSession, PlacesNothingUntilAMapIsShownAndAMonsterChosen) {
    EditingSession session;
    EXPECT_FALSE(session.CanPlaceSpawn());
    session.ChooseMonster("鸡");
    EXPECT_FALSE(session.CanPlaceSpawn());
    session.ShowMap("[3 Town]", kTown);
    EXPECT_TRUE(session.CanPlaceSpawn());
    // An empty monster name counts as no choice, so placement stops again.
    session.ChooseMonster("");
    EXPECT_FALSE(session.CanPlaceSpawn());
}

TEST(EditingSession, AMapThatCannotBeShownStopsPlacementButKeepsTheShownItem) {
    EditingSession session;
    session.ChooseMonster("鸡");
    session.ShowMap("[3 Town]", kTown);
    session.CountSpawns(7);
    session.ShowNoMap();
    EXPECT_FALSE(session.CanPlaceSpawn());
    // The old picture stays on screen, and so do its item and total.
    EXPECT_EQ(session.TotalText(), "[3 Town]      总计刷新怪物数量：7只");
}

TEST(EditingSession, PlacesSpawnsUnderTheShownMapsName) {
    EditingSession session;
    session.ChooseMonster("鸡");
    session.ShowMap("[3 Town]", kTown);
    EXPECT_EQ(session.PlaceSpawn(100, 50, "10", "10", "8"), "3 100 50 鸡 10 10 8\r\n");
    // Empty fields are written as they stand, so "鸡" and "2.9" are two spaces apart and a space
    // comes before CRLF.
    EXPECT_EQ(session.PlaceSpawn(-3, 0, "", "2.9", ""), "3 -3 0 鸡  2.9 \r\n");
    session.CountSpawns(12);
    EXPECT_EQ(session.TotalText(), "[3 Town]      总计刷新怪物数量：12只");
    session.ShowMap("[A01|B07 Cave]", kCave);
    EXPECT_EQ(session.PlaceSpawn(5, 6, "1", "1", "1"), "A01 5 6 鸡 1 1 1\r\n");
}

TEST(EditingSession, TakesOneHeaderLineForEachChangeOfShownItem) {
    EditingSession session;
    EXPECT_EQ(session.TakeHeaderLine(), "");  // no item shown yet
    session.ShowMap("[3 Town]", kTown);
    EXPECT_EQ(session.TakeHeaderLine(), ";[3 Town]\r\n");
    EXPECT_EQ(session.TakeHeaderLine(), "");
    session.ShowMap("[A01|B07 Cave]", kCave);
    session.ShowMap("[3 Town]", kTown);
    // Back on the item of the last header: none is due.
    EXPECT_EQ(session.TakeHeaderLine(), "");
    session.ShowMap("[A01|B07 Cave]", kCave);
    EXPECT_EQ(session.TakeHeaderLine(), ";[A01|B07 Cave]\r\n");
}

}  // namespace
}  // namespace kestrune
