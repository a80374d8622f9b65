/*
 * Tests the text helpers that count in UTF-8 characters rather than bytes. Positions start at 1, a
 * start below 1 counts as 1, and lengths past the end are cut to the text, so out-of-range
 * arguments give a clamped result rather than an error. FindText answers -1 when nothing matches.
 * Malformed bytes count as one character each, so every helper agrees on positions.
 */
#include "core/text/text.h"

#include <gtest/gtest.h>

#include <climits>

namespace kestrune {
namespace {

using Parts = std::vector<std::string>;

TEST(FindText, FindsFirstMatchAtOrAfterStart) {
    struct Case {
        std::string_view Text, Needle;
        int Start, Expected;
    };
    // Matching is case-sensitive; an empty needle is found at the start itself while the start
    // lies within the text, so in "abc" a start of 2 gives 2 but a start of 4 gives -1.
    const Case cases[] = {
        {"abcabc", "b", 1, 2},
        {"abcabc", "b", 3, 5},
        {"abcabc", "bc", 5, 5},
        {"abcabc", "x", 1, -1},
        {"abc", "c", 4, -1},
        {"abc", "a", 0, 1},
        {"abc", "a", -1, 1},
        {"", "a", 1, -1},
        {"abc", "", 2, 2},
        {"abc", "", 4, -1},
        {"Abc", "a", 1, -1},
        {"abc", "abcd", 1, -1},
        // Positions count characters: each Chinese character is one position.
        {"尸王殿[x]", "[", 1, 4},
        {"尸王殿[x]", "]", 4, 6},
        {"尸王尸王", "尸", 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindText(c.Text, c.Needle, c.Start), c.Expected)
            << c.Text << " / " << c.Needle << " from " << c.Start;
    }
}

TEST(TextCuts, CountCharactersAndClampToTheText) {
    EXPECT_EQ(LeftOfText("尸王殿", 2), "尸王");
    EXPECT_EQ(LeftOfText("abc", 5), "abc");
    EXPECT_EQ(LeftOfText("abc", 0), "");
    EXPECT_EQ(LeftOfText("abc", -3), "");
    EXPECT_EQ(RightOfText("尸王殿", 1), "殿");
    EXPECT_EQ(RightOfText("abc", 2), "bc");
    EXPECT_EQ(RightOfText("abc", 9), "abc");
    EXPECT_EQ(RightOfText("abc", 0), "");
    EXPECT_EQ(MiddleOfText("a尸王殿b", 2, 3), "尸王殿");
    EXPECT_EQ(MiddleOfText("abc", 2, 9), "bc");
    EXPECT_EQ(MiddleOfText("abc", 4, 1), "");
    EXPECT_EQ(MiddleOfText("abc", 2, 0), "");
    EXPECT_EQ(MiddleOfText("abc", 2, -2), "");
    // A start below 1 counts as 1; the length is kept.
    EXPECT_EQ(MiddleOfText("abc", 0, 2), "ab");
    EXPECT_EQ(MiddleOfText("abc", -5, 1), "a");
    // Extreme arguments must clamp the same way as small ones: INT_MIN counts as 1 and INT_MAX
    // runs to the end.
    EXPECT_EQ(MiddleOfText("abc", INT_MIN, INT_MAX), "abc");
    EXPECT_EQ(LeftOfText("abc", INT_MAX), "abc");
    EXPECT_EQ(RightOfText("abc", INT_MAX), "abc");
}

TEST(TextCuts, MalformedTextIsCutConsistently) {
    // A stray continuation byte is a character of its own everywhere.
    const std::string_view text =
        "\x80"
        "a\xE7"
        "b";
    // The literal is split so that \x80 and \xE7 don't take the following a and b as more hex
    // digits. The bytes are 80, a, E7, b, and the lone lead byte E7 is a character too, which puts
    // b at position 4.
    EXPECT_EQ(FindText(text, "a"), 2);
    EXPECT_EQ(FindText(text, "b"), 4);
    EXPECT_EQ(MiddleOfText(text, 2, 1), "a");
    EXPECT_EQ(LeftOfText(text, 1), "\x80");
    EXPECT_EQ(RightOfText(text, 1), "b");
}

TEST(TrimText, RemovesSpacesOnlyAtBothEnds) {
    EXPECT_EQ(TrimText("  [1 B]   "), "[1 B]");
    EXPECT_EQ(TrimText("   "), "");
    EXPECT_EQ(TrimText(""), "");
    // Only spaces are trimmed, so the tabs stay.
    EXPECT_EQ(TrimText("\tx\t"), "\tx\t");
    EXPECT_EQ(TrimText(" 尸 王 "), "尸 王");
}

TEST(SplitText, SplitsAtEverySeparatorUpToTheLimit) {
    struct Case {
        std::string_view Text, Separator;
        int Limit;
        Parts Expected;
    };
    // A limit of 2 or more caps the number of parts, with the last part keeping the rest; 1
    // returns the whole text, and 0 or a negative limit splits at every separator. An empty
    // separator never splits, and empty text still gives one empty part.
    const Case cases[] = {
        {"Hen;12;8", ";", -1, {"Hen", "12", "8"}},
        {"Hen", ";", -1, {"Hen"}},
        {"", ";", -1, {""}},
        {";1;2", ";", -1, {"", "1", "2"}},
        {"a;", ";", -1, {"a", ""}},
        {"A|B|C", "|", 2, {"A", "B|C"}},
        {"A|", "|", 2, {"A", ""}},
        {"AB", "|", 2, {"AB"}},
        {"a;b;c", ";", 1, {"a;b;c"}},
        {"a;b;c", ";", 0, {"a", "b", "c"}},
        {"尸>王殿", ">", 2, {"尸", "王殿"}},
        {"a--b--", "--", -1, {"a", "b", ""}},
        {"abc", "", -1, {"abc"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitText(c.Text, c.Separator, c.Limit), c.Expected)
            << c.Text << " at " << c.Separator << " limit " << c.Limit;
    }
}

TEST(CharFromCode, EncodesCodePointsAsUtf8) {
    EXPECT_EQ(CharFromCode(9), "\t");
    EXPECT_EQ(CharFromCode(0xE9), "é");
    EXPECT_EQ(CharFromCode(0x5C38), "尸");
    EXPECT_EQ(CharFromCode(0x1F600), "😀");
    // Surrogates and values past 10FFFF have no UTF-8 form and come back as U+FFFD.
    EXPECT_EQ(CharFromCode(0xD800), "\uFFFD");
    EXPECT_EQ(CharFromCode(0x110000), "\uFFFD");
}

TEST(ReplaceInText, ReplacesCharactersFromStart) {
    EXPECT_EQ(ReplaceInText("abcd", 2, 2, "X"), "aXd");
    EXPECT_EQ(ReplaceInText("尸王殿", 2, 1, "土"), "尸土殿");
    // A start below 1 counts as 1: the first character goes.
    EXPECT_EQ(ReplaceInText("<B07", -1, 1, ""), "B07");
    EXPECT_EQ(ReplaceInText("abc", 2, 0, "X"), "aXbc");
    EXPECT_EQ(ReplaceInText("abc", 2, 9, ""), "a");
    // A start past the end appends, a length of 0 inserts, and a length past the end removes
    // everything up to the end.
    EXPECT_EQ(ReplaceInText("abc", 9, 1, "X"), "abcX");
    EXPECT_EQ(ReplaceInText("abc", INT_MIN, INT_MAX, "X"), "X");
    EXPECT_EQ(ReplaceInText("", 1, 1, ""), "");
}

}  // namespace
}  // namespace kestrune
