/*
 * Checks how an editing session turns a chosen monster and a shown map into spawn-list text.
 * Placement needs both a map and a non-empty monster. A spawn line is the map name, the clicked
 * cell, the monster and the three typed fields, joined by single spaces and ended with CRLF. A
 * ';[item]' header line falls due each time the shown item changes from the last one taken as a
 * header. A click puts a line break first when the text lacks one, then any due header, then the
 * spawn. The last test replays a click as the window does, inserting after the map's last line in
 * the file or appending at the end.
 */
#include "core/spawns/editing_session.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/spawns/spawn_file.h"
#include "core/spawns/spawn_marks.h"

namespace kestrune {
namespace {

// The second name of an entry is the one spawn lines start with, so the cave's lines begin with
// A01.
const MapEntry kTown{"3", "3"};
const MapEntry kCave{"B07", "A01"};
// The three typed fields follow the monster as given, so with these every expected line ends in 10
// 10 8.
const SpawnFields kTyped{"10", "10", "8"};

// Placement needs a shown map and a non-empty monster, in either order, and choosing an empty
// monster takes it back.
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
    // Losing the map clears only the name that placement needs.
    session.ShowNoMap();
    EXPECT_FALSE(session.CanPlaceSpawn());
    // The old picture stays on screen, and so do its item and its spawns.
    EXPECT_EQ(session.State().CurrentMapEntry, "[A01|B07 Cave]");
    // ShownMapName still gives the last map shown, while State().CurrentMapName, which placement
    // checks, is now empty.
    EXPECT_EQ(session.ShownMapName(), "A01");
    EXPECT_EQ(session.State().CurrentMapName, "");
}

// No field is trimmed or checked. A negative x, a monster with a space, and fields holding spaces
// or a decimal point all go in as typed.
TEST(EditingSession, SpawnLinesHaveSevenSpaceSeparatedFieldsAsTyped) {
    EditingSession session;
    session.ChooseMonster("鸡");
    session.ShowMap("[0 比奇城]", {"0", "比奇"});
    EXPECT_EQ(session.SpawnLine(120, 7, kTyped), "比奇 120 7 鸡 10 10 8\r\n");
    // Empty fields keep their separators, so the line ends in three spaces before the CRLF.
    EXPECT_EQ(session.SpawnLine(-3, 0, {"", "", ""}), "比奇 -3 0 鸡   \r\n");
    // A leading space in the first field makes two spaces after the monster.
    EXPECT_EQ(session.SpawnLine(1, 2, {" 5", "2.9", "8 9"}), "比奇 1 2 鸡  5 2.9 8 9\r\n");
    session.ChooseMonster("Big Hen");
    EXPECT_EQ(session.SpawnLine(1, 2, {"1", "1", "1"}), "比奇 1 2 Big Hen 1 1 1\r\n");
    session.ShowMap("[A01|B07 Cave]", kCave);
    EXPECT_EQ(session.SpawnLine(5, 6, {"1", "1", "1"}), "A01 5 6 Big Hen 1 1 1\r\n");
}

// A header is due when the shown item differs from LastHeaderEntry, not from the item shown just
// before. Taking a header records the item, and taking again gives nothing.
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

// The header goes before the spawn only if it has not been taken. A CRLF goes first only when the
// text does not already end in a line break.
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
        // No monster chosen: nothing at all, not even the header that is due.
        {"", true, false, ""},
        {"", false, true, ""},
    };
    for (const Case& c : cases) {
        EditingSession session;
        session.ChooseMonster(c.Monster);
        session.ShowMap("[3 Town]", kTown);
        if (c.HeaderTaken) {
            session.TakeHeaderLine();
        }
        // Each case uses a new session, so the only state carried into the click is whether the
        // header was taken.
        EXPECT_EQ(session.TakeClickLines(7, 8, kTyped, c.EndsWithLineBreak), c.Lines)
            << c.Monster << " " << c.EndsWithLineBreak << " " << c.HeaderTaken;
    }
}

// With neither a map nor a monster set, the missing map is the one reported.
TEST(EditingSession, AClickBeforeAnyMapAddsNothingAndSaysWhatIsMissing) {
    EditingSession session;
    EXPECT_EQ(session.WhyNoSpawn(), ClickRefusal::NoMap);
    session.ChooseMonster("鸡");
    // A refused click gives empty text and leaves the header due, as the last click shows.
    EXPECT_EQ(session.TakeClickLines(7, 8, kTyped, false), "");
    EXPECT_EQ(session.WhyNoSpawn(), ClickRefusal::NoMap);
    session.ShowMap("[3 Town]", kTown);
    EXPECT_EQ(session.WhyNoSpawn(), std::nullopt);
    session.ChooseMonster("");
    EXPECT_EQ(session.WhyNoSpawn(), ClickRefusal::NoMonster);
    // A header is still due once a monster is chosen.
    session.ChooseMonster("鸡");
    EXPECT_EQ(session.TakeClickLines(7, 8, kTyped, true), ";[3 Town]\r\n3 7 8 鸡 10 10 8\r\n");
}

// A click on (7, 8) as the window makes it: the list's text is that of the file (or
// of a fresh list), and the file's bytes after the click are compared.
std::string BytesAfterClick(const SpawnFile& file, bool fromFile, std::string_view mapItem,
                            const MapEntry& map) {
    EditingSession session;
    session.ChooseMonster("Wolf");
    session.ShowMap(mapItem, map);
    // Lines are split on LF and cut at their first CR, so CRLF and LF lines compare alike.
    std::vector<std::string> lines;
    std::istringstream text(file.Text());
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line.substr(0, line.find('\r')));
    }
    // last ends as the index of the final line whose mark names the clicked map. SameMapName is
    // used, so cave on the line still matches CAVE.
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<SpawnMark> mark = ReadSpawnMark(lines[i]);
        if (mark && SameMapName(mark->Map, map.MapName)) {
            last = i;
        }
    }
    // An empty text counts as ending in a break, so a fresh list gets no leading CRLF.
    const bool endsWithBreak = file.Text().empty() || file.Text().ends_with("\n");
    // The map's last line is passed only for text read from a file. A list built by clicks gets
    // none and grows at its end.
    const EditingSession::ClickLines click = session.TakeClick(
        7, 8, kTyped,
        fromFile && last ? std::optional<std::string_view>(lines[*last]) : std::nullopt,
        endsWithBreak);
    std::string edited = file.Text();
    // Inserting rebuilds the text with CRLF after each line, and file.Bytes then makes the bytes
    // that are compared.
    if (click.AfterMapsLastLine) {
        lines.insert(lines.begin() + std::ptrdiff_t(*last) + 1, click.Text);
        edited.clear();
        for (const std::string& line : lines) {
            edited += line + "\r\n";
        }
    } else {
        edited += click.Text;
    }
    return file.Bytes(edited);
}

TEST(EditingSession, APlacedSpawnGoesAfterItsMapsLastLineInThatLinesForm) {
    const std::string tabs =
        ";[0 Town]\r\n"
        "0\t10\t20\tHen\t5\t3\t60\t0\t0\t0\t0\t0\t1\t0\r\n"
        "0\t30\t40\tDeer\t5\t3\t60\t0\t0\t0\t0\t0\t1\t0\r\n"
        ";[1 Cave]\r\n"
        "cave  5   5 Bat  2 2  30\n"
        ";end\r\n";
    struct Case {
        const char* What;
        std::string Bytes;
        bool FromFile;
        std::string_view Item;
        MapEntry Map;
        std::string Expected;
    };
    const Case cases[] = {
        {"TAB lines of 14 fields",
         tabs,
         true,
         "[0 Town]",
         {"0", "0"},
         ";[0 Town]\r\n"
         "0\t10\t20\tHen\t5\t3\t60\t0\t0\t0\t0\t0\t1\t0\r\n"
         "0\t30\t40\tDeer\t5\t3\t60\t0\t0\t0\t0\t0\t1\t0\r\n"
         "0\t7\t8\tWolf\t10\t10\t8\t0\t0\t0\t0\t0\t1\t0\r\n"
         ";[1 Cave]\r\n"
         "cave  5   5 Bat  2 2  30\n"
         ";end\r\n"},
        {"runs of spaces in 7 fields and an LF; the map name as the line spells it",
         tabs,
         true,
         "[1 cave]",
         {"1", "CAVE"},
         ";[0 Town]\r\n"
         "0\t10\t20\tHen\t5\t3\t60\t0\t0\t0\t0\t0\t1\t0\r\n"
         "0\t30\t40\tDeer\t5\t3\t60\t0\t0\t0\t0\t0\t1\t0\r\n"
         ";[1 Cave]\r\n"
         "cave  5   5 Bat  2 2  30\n"
         "cave  7   8 Wolf  10 10  8\n"
         ";end\r\n"},
        {"a map with no line yet: header and line at the end",
         tabs,
         true,
         "[2 Field]",
         {"2", "2"},
         tabs + ";[2 Field]\r\n2 7 8 Wolf 10 10 8\r\n"},
        {"a fresh list", "", false, "[0 Town]", {"0", "0"}, ";[0 Town]\r\n0 7 8 Wolf 10 10 8\r\n"},
        {"a list composed by clicks keeps growing at its end",
         ";[0 Town]\r\n0 1 2 Hen 1 1 1\r\n;[1 Cave]\r\n",
         false,
         "[0 Town]",
         {"0", "0"},
         ";[0 Town]\r\n0 1 2 Hen 1 1 1\r\n;[1 Cave]\r\n;[0 Town]\r\n0 7 8 Wolf 10 10 8\r\n"},
    };
    // The last case is a fresh session, so the Town header is due again and is appended even
    // though Town already has a header earlier in the text.
    for (const Case& c : cases) {
        EXPECT_EQ(BytesAfterClick(SpawnFile(c.Bytes), c.FromFile, c.Item, c.Map), c.Expected)
            << c.What;
    }
}

}  // namespace
}  // namespace kestrune
