#include "core/gbk.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(Gbk, EncodesAndDecodesGbkCharactersWithTheirGbkBytes) {
    struct Case {
        std::string_view Text, Bytes;
    };
    const Case cases[] = {
        {"Server=1", "Server=1"},
        {"尸王殿", "\xCA\xAC\xCD\xF5\xB5\xEE"},
        // Characters whose second byte is "[", "\", "]" or "|".
        {"乕乗乚亅", "\x81\x5B\x81\x5C\x81\x5D\x81\x7C"},
        {"€", "\xA2\xE3"},
        // Not in GBK, kept by GB18030's four-byte form.
        {"😀", "\x94\x39\xFC\x36"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToBytes(c.Text), c.Bytes) << c.Text;
        EXPECT_EQ(BytesToText(c.Bytes), c.Text) << c.Text;
    }
}

TEST(Gbk, InvalidBytesDecodeToReplacementCharactersAndDecodingGoesOn) {
    struct Case {
        std::string_view Bytes, Text;
    };
    const Case cases[] = {
        {"a\x80z", "a\uFFFDz"},
        {"a\xFFz", "a\uFFFDz"},
        {"a\x81", "a\uFFFD"},
        {"\x81\r\n[1 A]", "\uFFFD\r\n[1 A]"},
        {"\x81\x30\x81", "\uFFFD0\uFFFD"},
        {"\xFF\xFF\xCA\xAC", "\uFFFD\uFFFD尸"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BytesToText(c.Bytes), c.Text);
    }
}

TEST(Gbk, MalformedUtf8EncodesAsQuestionMarks) {
    EXPECT_EQ(TextToBytes("a\xC3"), "a?");
    EXPECT_EQ(TextToBytes("a\xFFz"), "a?z");
    EXPECT_EQ(TextToBytes("\xE5\xB0尸"), "??\xCA\xAC");
}

TEST(Gbk, ConvertsTextsLargerThanOneBuffer) {
    std::string text;
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        text += "尸a";
        bytes +=
            "\xCA\xAC"
            "a";
    }
    EXPECT_EQ(TextToBytes(text), bytes);
    EXPECT_EQ(BytesToText(bytes), text);
}

TEST(DecodeTextFile, ReadsUtf8OnlyWhenEveryByteIsWellFormedUtf8) {
    struct Case {
        std::string_view What;
        std::string Bytes;
        std::string Text;
    };
    const Case cases[] = {
        {"GBK", "\xB1\xC8\xC6\xE6\xCA\xA1", "比奇省"},
        {"UTF-8", "比奇省", "比奇省"},
        {"a byte that UTF-8 never holds: GBK", "2%\xFF", "2%\uFFFD"},
        // F4 90 80 80 would be a code point beyond U+10FFFF, which the platform's
        // UTF-8 reader lets pass; as GBK, F4 90 is 魫 and each 80 is no character.
        {"a sequence beyond U+10FFFF: GBK", "a\xF4\x90\x80\x80", "a魫\uFFFD\uFFFD"},
        {"a byte-order mark before bytes that are not UTF-8: UTF-8 all the same",
         "\xEF\xBB\xBF"
         "a\xFF",
         "a\uFFFD"},
        {"only a byte-order mark: empty", "\xEF\xBB\xBF", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeTextFile(c.Bytes), c.Text) << c.What;
    }
}

}  // namespace
}  // namespace kestrune
