/*
 * Tests the parsing of spawn-list lines. ParseSpawnLine sorts a line into skipped, spawn or
 * include and gives each field as an offset and length into the line. SpawnLine reads named fields
 * through those spans. WholeNumber, ServerNumber and SameMapName give the number and map-name
 * rules.
 */
#include "core/spawns/spawn_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrune {
namespace {

using Texts = std::vector<std::string_view>;

// Every field's text, through its span.
Texts FieldTexts(std::string_view line, const SpawnLine& parsed) {
    Texts texts;
    for (const FieldSpan& span : parsed.Fields) {
        texts.push_back(line.substr(span.Offset, span.Length));
    }
    return texts;
}

// Lines that are empty, hold only spaces and tabs, or begin with ";" are skipped and have no
// fields. The ";" counts only at the very start, so " ;0 10 10" is a spawn line. "loadgen" as the
// first field at the start of the line, in any case, makes an include; "loadgenx" or a leading
// blank gives a spawn line. Only spaces and tabs split fields, and a line of two fields is still a
// spawn.
TEST(ParseSpawnLine, ClassifiesAndSplitsLinesAsTheServersDo) {
    const struct {
        std::string_view line;
        SpawnLineKind kind;
        Texts fields;
    } cases[] = {
        {"", SpawnLineKind::Skipped, {}},
        {" \t  \t", SpawnLineKind::Skipped, {}},
        {";0 10 10 鸡 5 2 1", SpawnLineKind::Skipped, {}},
        {";", SpawnLineKind::Skipped, {}},
        {"0 10 10 鸡 5 2 1", SpawnLineKind::Spawn, {"0", "10", "10", "鸡", "5", "2", "1"}},
        {"  0\t\t10 \t 10  鸡\t5 2 1  ",
         SpawnLineKind::Spawn,
         {"0", "10", "10", "鸡", "5", "2", "1"}},
        {"0 10 10 鸡 5 2 1 0 extra",
         SpawnLineKind::Spawn,
         {"0", "10", "10", "鸡", "5", "2", "1", "0", "extra"}},
        {"0 10", SpawnLineKind::Spawn, {"0", "10"}},
        {" ;0 10 10", SpawnLineKind::Spawn, {";0", "10", "10"}},
        {"loadgen MonGen2.txt", SpawnLineKind::Include, {"loadgen", "MonGen2.txt"}},
        {"LoadGen\tx.txt", SpawnLineKind::Include, {"LoadGen", "x.txt"}},
        {"LOADGEN", SpawnLineKind::Include, {"LOADGEN"}},
        {"loadgenx 1 2", SpawnLineKind::Spawn, {"loadgenx", "1", "2"}},
        {" loadgen x", SpawnLineKind::Spawn, {"loadgen", "x"}},
        {"0\xC2\xA0 1", SpawnLineKind::Spawn, {"0\xC2\xA0", "1"}},  // no-break space is no blank
    };
    for (const auto& c : cases) {
        const SpawnLine parsed = ParseSpawnLine(c.line);
        EXPECT_EQ(parsed.Kind, c.kind) << c.line;
        EXPECT_EQ(FieldTexts(c.line, parsed), c.fields) << c.line;
    }
}

TEST(ParseSpawnLine, GivesEachNamedFieldWithItsPlaceInTheLine) {
    // Field 0 starts after the tab, at offset 1, and field 2, "300", starts at 9 after "\td021  7
    // ". By name, X is field 1, Monster is field 3 and Time is field 6.
    const std::string_view line = "\td021  7 300\t骷髅 2 5 10 1";
    const SpawnLine parsed = ParseSpawnLine(line);
    ASSERT_EQ(parsed.Fields.size(), 8u);
    EXPECT_EQ(parsed.Fields[0].Offset, 1u);
    EXPECT_EQ(parsed.Fields[0].Length, 4u);
    EXPECT_EQ(parsed.Fields[2].Offset, 9u);
    EXPECT_EQ(parsed.Fields[3].Length, 6u);  // two GBK characters, six UTF-8 bytes
    EXPECT_EQ(parsed.Text(line, SpawnField::X), "7");
    EXPECT_EQ(parsed.Text(line, SpawnField::Monster), "骷髅");
    EXPECT_EQ(parsed.Text(line, SpawnField::Time), "10");

    const std::string_view shortLine = "0 1";
    const SpawnLine few = ParseSpawnLine(shortLine);
    EXPECT_TRUE(few.Has(SpawnField::X));
    EXPECT_FALSE(few.Has(SpawnField::Y));
    // For a field the line lacks, Has is false and Text gives an empty view.
    EXPECT_EQ(few.Text(shortLine, SpawnField::Time), "");
}

// Only an optional sign and ASCII digits within int32 are read. Anything else gives nullopt: an
// empty text, a second sign, a fraction, an exponent, hex or full-width digits. The smallest value
// is written -2147483647 - 1 because the literal 2147483648 does not fit in int before it is
// negated.
TEST(WholeNumber, ReadsOnlyWholeDecimalNumbersWithin32Bits) {
    const struct {
        std::string_view text;
        std::optional<std::int32_t> value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"-3", -3},
        {"+3", 3},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"１２", std::nullopt},  // full-width digits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeNumber(c.text), c.value) << c.text;
    }
}

// Where the text is no number, every field shown falls back to 0 except Time, which gets -1.
TEST(ServerNumber, FallsBackToZeroAndForTheTimeToMinusOne) {
    EXPECT_EQ(ServerNumber("12", SpawnField::X), 12);
    EXPECT_EQ(ServerNumber("12", SpawnField::Time), 12);
    EXPECT_EQ(ServerNumber("x", SpawnField::Count), 0);
    EXPECT_EQ(ServerNumber("", SpawnField::Range), 0);
    EXPECT_EQ(ServerNumber("x", SpawnField::Time), -1);
}

// Case is folded for ASCII letters only. "É" and "é" differ, and "[" and "{" are 0x20 apart like
// "A" and "a" but are not letters.
TEST(SameMapName, FoldsOnlyAsciiLetters) {
    EXPECT_TRUE(SameMapName("D021", "d021"));
    EXPECT_TRUE(SameMapName("r001a", "R001A"));
    EXPECT_FALSE(SameMapName("D021", "D02"));
    EXPECT_FALSE(SameMapName("É1", "é1"));
    EXPECT_FALSE(SameMapName("[", "{"));  // letters only: "[" is not "{" folded
}

}  // namespace
}  // namespace kestrune
