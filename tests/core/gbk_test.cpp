#include "core/gbk.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

#ifdef _WIN32
constexpr std::string_view kByte80AsGbk = "€";  // code page 936 reads 0x80 as the euro sign
#else
constexpr std::string_view kByte80AsGbk = "\uFFFD";  // GB18030 has no character 0x80
#endif

TEST(Gbk, EncodesAndDecodesGbkCharactersWithTheirGbkBytes) {
    struct Case {
        std::string_view Text, Bytes;
    };
    const Case cases[] = {
        {"Server=1", "Server=1"},
        {"尸王殿", "\xCA\xAC\xCD\xF5\xB5\xEE"},
        // Characters whose second byte is "[", "\", "]" or "|".
        {"乕乗乚亅", "\x81\x5B\x81\x5C\x81\x5D\x81\x7C"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToBytes(c.Text), c.Bytes) << c.Text;
        EXPECT_EQ(BytesToText(c.Bytes), c.Text) << c.Text;
    }
}

// The euro sign, the byte 0x80 and the characters beyond GBK are where the
// platforms' converters differ.
TEST(Gbk, CharactersBeyondGbkFollowThePlatformsConverter) {
#ifdef _WIN32
    // Code page 936: the euro sign is the one byte 0x80; nothing beyond GBK has bytes.
    EXPECT_EQ(TextToBytes("€"), "\x80");
    EXPECT_EQ(BytesToText("a\x80z"), "a€z");
    EXPECT_EQ(TextToBytes("a😀z"), "a?z");
    EXPECT_EQ(BytesToText("\x94\x39\xFC\x36"), "\uFFFD9\uFFFD6");
#else
    // GB18030: the euro sign has two bytes, 0x80 is no character, and a character
    // beyond GBK keeps its four-byte form.
    EXPECT_EQ(TextToBytes("€"), "\xA2\xE3");
    EXPECT_EQ(BytesToText("\xA2\xE3"), "€");
    EXPECT_EQ(BytesToText("a\x80z"), "a\uFFFDz");
    EXPECT_EQ(TextToBytes("😀"), "\x94\x39\xFC\x36");
    EXPECT_EQ(BytesToText("\x94\x39\xFC\x36"), "😀");
#endif
}

TEST(Gbk, InvalidBytesDecodeToReplacementCharactersAndDecodingGoesOn) {
    struct Case {
        std::string_view Bytes, Text;
    };
    const Case cases[] = {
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
        // F4 90 80 80 would be a code point beyond U+10FFFF, which iconv's UTF-8
        // reader lets pass; as GBK, F4 90 is 魫.
        {"a sequence beyond U+10FFFF: GBK", "a\xF4\x90\x80\x80",
         "a魫" + std::string(kByte80AsGbk) + std::string(kByte80AsGbk)},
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
