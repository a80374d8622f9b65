/*
 * Tests FindControlCharacter, which gives the byte offset and code point of the first C0, DEL or
 * C1 character in UTF-8 text at or after a given offset. It also tests MonsterNameFromLine, which
 * takes the text before the first ";" as a monster name unless that holds such a character or only
 * spaces.
 */
#include "core/text/control_characters.h"

#include <gtest/gtest.h>

#include "core/server/lists.h"

namespace kestrune {
namespace {

using namespace std::string_literals;

// C1 characters count only as whole UTF-8 pairs: 0x85 is found as C2 85. The byte 9A inside 乚 and
// a lone trailing C2 are not found.
TEST(FindControlCharacter, FindsC0DeleteAndC1Characters) {
    const struct {
        std::string text;
        std::size_t from;
        std::optional<std::size_t> offset;
        char32_t code;
    } cases[] = {
        {"plain 比奇 text ，。", 0, std::nullopt, 0},
        {"a\0b"s, 0, 1, 0},
        {"a\tb", 0, 1, '\t'},
        {"a\tb\x1F", 2, 3, 0x1F},
        {"ab\x7F", 0, 2, 0x7F},
        {"a\xC2\x85", 0, 1, 0x85},             // NEXT LINE, a C1 character
        {"a\xC2\xA0", 0, std::nullopt, 0},     // NO-BREAK SPACE is none
        {"\xE4\xB9\x9A", 0, std::nullopt, 0},  // 乚: a 9A continuation byte is none
        {"a\xC2", 0, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        const auto found = FindControlCharacter(c.text, c.from);
        ASSERT_EQ(found.has_value(), c.offset.has_value()) << c.text;
        if (found) {
            EXPECT_EQ(found->Offset, *c.offset) << c.text;
            EXPECT_EQ(found->Code, c.code) << c.text;
        }
    }
}

TEST(MonsterNameFromLine, ListsNoNameWithAControlCharacterOrOnlySpaces) {
    const struct {
        std::string line;
        std::optional<std::string> name;
    } cases[] = {
        {"Hen\0x;1"s, std::nullopt},
        {"\0;1"s, std::nullopt},
        {"Hen\t;1", std::nullopt},
        {"Hen\x1B;1", std::nullopt},
        {"Hen\x7F", std::nullopt},
        {"Hen\xC2\x85;1", std::nullopt},
        {"   ;1", std::nullopt},
        {" ", std::nullopt},
        {"Hen;\0;\t"s, "Hen"},  // only the name counts
        {" Hen ;1", " Hen "},
        {"　;1", "　"},  // an ideographic space is a character the servers keep
        {";1", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MonsterNameFromLine(c.line), c.name) << c.line;
    }
}

}  // namespace
}  // namespace kestrune
