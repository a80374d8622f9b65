// Single lines of MapInfo and GuardList, and map flags, read as the loaders read them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/server/guard_list.h"
#include "core/server/loader_fields.h"
#include "core/server/map_flags.h"
#include "core/server/map_info_lines.h"

namespace kestrune {
namespace {

// Each case gives the Gate the loader should build, or nullopt for a line that is no gate: a
// bracketed map header, a line starting with ";", a blank line or an include line. Fields split on
// blanks, tabs and commas, an arrow in front of the destination is taken off ("->D021"), and a ";"
// after the fields ends the line. A field that is no whole integer reads as 0 and sets Malformed,
// so "330.5" gives x 0. A missing destination cell reads as {0, 0}.
TEST(GateFromLine, ReadsBothFormsAndZeroForWhatIsNoNumber) {
    const struct {
        std::string line;
        std::optional<Gate> gate;  // Source left empty
    } cases[] = {
        {"0 330 270 -> D021 150 100", Gate{{}, "0", {330, 270}, "D021", {150, 100}, false}},
        {"0 330,270 -> D021 150,100", Gate{{}, "0", {330, 270}, "D021", {150, 100}, false}},
        {"\t0,330,270 ->D021,150,100;note", Gate{{}, "0", {330, 270}, "D021", {150, 100}, false}},
        // The arrow ends no number: "270->D021" is one field, read as 0.
        {"0 330 270->D021 150 100", Gate{{}, "0", {330, 0}, "150", {100, 0}, true}},
        {"0 330 270 -> D021 150 1x0", Gate{{}, "0", {330, 270}, "D021", {150, 0}, true}},
        {"0 330.5 270 -> D021 150 100", Gate{{}, "0", {0, 270}, "D021", {150, 100}, true}},
        {"0 330 270 -> D021", Gate{{}, "0", {330, 270}, "D021", {0, 0}, true}},
        {"[0 比奇省] SAFE", std::nullopt},
        {"  [0 比奇省]", std::nullopt},
        {";0 330 270 -> D021 150 100", std::nullopt},
        {" \t ", std::nullopt},
        {"loadmapinfo more.txt", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Source is left out of the comparison, so only the parsed fields are checked.
        const std::optional<Gate> gate = GateFromLine(c.line);
        ASSERT_EQ(gate.has_value(), c.gate.has_value());
        if (gate) {
            EXPECT_EQ(gate->FromMap, c.gate->FromMap);
            EXPECT_EQ(gate->From, c.gate->From);
            EXPECT_EQ(gate->ToMap, c.gate->ToMap);
            EXPECT_EQ(gate->To, c.gate->To);
            EXPECT_EQ(gate->Malformed, c.gate->Malformed);
        }
    }
}

TEST(MapDefinitionFromLine, ReadsNameDescriptionIndexAndFlags) {
    // The bracket holds name, then "|" and file, then a quoted description that keeps its inner
    // space, then the server index. After it, flags split on commas and tabs: FIGHT,
    // NORECONNECT(0) and FB make three. An argument in parentheses is kept apart from the name,
    // and FB is kept although it is unknown.
    const auto map = MapDefinitionFromLine("[D022|D021 \"毒蛇 山谷\" 3] FIGHT,NORECONNECT(0)\tFB");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Name, "D022");
    EXPECT_EQ(map->File, "D021");
    EXPECT_EQ(map->Description, "毒蛇 山谷");
    EXPECT_EQ(map->ServerIndex, 3);
    ASSERT_EQ(map->Flags.size(), 3u);
    EXPECT_EQ(map->Flags[1].Name, "NORECONNECT");
    EXPECT_EQ(map->Flags[1].Argument, "0");
    EXPECT_TRUE(map->Flags[1].Known);
    EXPECT_FALSE(map->Flags[2].Known);
    // HasFlag matches "fight" to FIGHT, so flag names compare without letter case.
    EXPECT_TRUE(map->HasFlag("fight"));
    // Empty brackets give no map, and neither does a gate line.
    EXPECT_FALSE(MapDefinitionFromLine("[ ] SAFE"));
    EXPECT_FALSE(MapDefinitionFromLine("0 1 1 -> 1 1 1"));
}

// The keyword must start in column one, and either keyword is taken in any case. The name is
// trimmed at the end but keeps its inner space. A bare keyword gives "" and not nullopt, so an
// include line without a name stays apart from a line that is no include.
TEST(MapInfoIncludeName, TakesEitherKeywordInAnyCaseInColumnOne) {
    EXPECT_EQ(MapInfoIncludeName("loadmapinfo sub.txt"), "sub.txt");
    EXPECT_EQ(MapInfoIncludeName("LOADMAPINFO\tsub 2.txt "), "sub 2.txt");
    EXPECT_EQ(MapInfoIncludeName("ConnectMapInfo sub.txt"), "sub.txt");
    EXPECT_EQ(MapInfoIncludeName("loadmapinfo"), "");
    EXPECT_FALSE(MapInfoIncludeName(" loadmapinfo sub.txt"));
    EXPECT_FALSE(MapInfoIncludeName("load sub.txt"));
}

// A flag is known in any case and only with the suffixes the loader takes: FIGHT3, MINE2 and L40
// pass, while FIGHT4, SAFE2 and a bare "L" do not. NOTHORSE is not NOHORSE.
TEST(IsKnownMapFlag, KnowsTheLoadersFlagsOnly) {
    for (const char* known : {"SAFE", "safe", "FIGHT3", "MINE2", "MUSIC(3)", "NORECONNECT(0)",
                              "EXPRATE(200)", "PKWINLEVEL(1)", "NOHORSE", "L40"}) {
        EXPECT_TRUE(IsKnownMapFlag(known)) << known;
    }
    for (const char* ignored : {"SHOP", "ONKILLMOB", "OFFLINE", "FB", "FB(4,a,1)", "NOTHORSE",
                                "FIGHT4", "L", "LAVA", "SAFE2"}) {
        EXPECT_FALSE(IsKnownMapFlag(ignored)) << ignored;
    }
}

// A guard line gives name, map, cell and ":" direction. The cell may be bracketed or plain, with a
// comma or a blank between x and y. With "a|b" in the brackets only the first cell counts. An
// unclosed bracket still yields the cell, with direction 0.
TEST(GuardFromLine, StripsTheBracketsAndReadsThePlainForm) {
    const struct {
        std::string line;
        Cell at;
        std::int32_t direction;
        bool bracketed;
    } cases[] = {
        {"大刀卫士 0 [275,210] : 4", {275, 210}, 4, true},
        {"大刀卫士 0 [275 210]:4", {275, 210}, 4, true},
        {"大刀卫士 0 [275,210|280,210] : 2", {275, 210}, 2, true},
        {"\"大刀 卫士\" 0 275,210 : 4", {275, 210}, 4, false},
        {"大刀卫士 0 275 210 : 4", {275, 210}, 4, false},
        {"大刀卫士 0 [275,210", {275, 210}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<Guard> guard = GuardFromLine(c.line);
        ASSERT_TRUE(guard);
        EXPECT_EQ(guard->Map, "0");
        EXPECT_EQ(guard->At, c.at);
        EXPECT_EQ(guard->Direction, c.direction);
        EXPECT_EQ(guard->Bracketed, c.bracketed);
    }
    // A quoted name keeps its space; a line with only a name gives no guard.
    EXPECT_EQ(GuardFromLine("\"大刀 卫士\" 0 1,1 : 4")->Name, "大刀 卫士");
    EXPECT_FALSE(GuardFromLine("大刀卫士"));
}

}  // namespace
}  // namespace kestrune
