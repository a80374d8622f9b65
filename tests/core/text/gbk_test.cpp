#include "core/text/gbk.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

// GB18030 has no character 0x80; code page 936 (Windows without GB18030) reads
// it as the euro sign.
std::string_view Byte80AsGbk() {
    return platform::ConvertsGbkAsGb18030() ? "\uFFFD" : "€";
}
std::string_view Byte80KeptFromGbk() {
    return platform::ConvertsGbkAsGb18030() ? "\uEF80" : "€";
}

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
    if (platform::ConvertsGbkAsGb18030()) {
        // GB18030: the euro sign has two bytes, 0x80 is no character, and a
        // character beyond GBK keeps its four-byte form.
        EXPECT_EQ(TextToBytes("€"), "\xA2\xE3");
        EXPECT_EQ(BytesToText("\xA2\xE3"), "€");
        EXPECT_EQ(BytesToText("a\x80z"), "a\uFFFDz");
        EXPECT_EQ(TextToBytes("😀"), "\x94\x39\xFC\x36");
        EXPECT_EQ(BytesToText("\x94\x39\xFC\x36"), "😀");
    } else {
        // Code page 936: the euro sign is the one byte 0x80; nothing beyond GBK has bytes.
        EXPECT_EQ(TextToBytes("€"), "\x80");
        EXPECT_EQ(BytesToText("a\x80z"), "a€z");
        EXPECT_EQ(TextToBytes("a😀z"), "a?z");
        EXPECT_EQ(BytesToText("\x94\x39\xFC\x36"), "\uFFFD9\uFFFD6");
    }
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
         "a魫" + std::string(Byte80AsGbk()) + std::string(Byte80AsGbk())},
        {"a byte-order mark before bytes that are not UTF-8: UTF-8 all the same",
         "\xEF\xBB\xBF"
         "a\xFF",
         "a\uFFFD"},
        {"only a byte-order mark: empty", "\xEF\xBB\xBF", ""},
        {"UTF-16 LE after its mark",
         std::string("\xFF\xFE"
                     "a\0\x38\x5C",
                     6),
         "a尸"},
        {"UTF-16 BE after its mark",
         std::string("\xFE\xFF"
                     "\0a\x5C\x38",
                     6),
         "a尸"},
        {"UTF-16 without a mark: GBK", std::string("a\0", 2), std::string("a\0", 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeTextFile(c.Bytes), c.Text) << c.What;
    }
}

TEST(DetectTextFileEncoding, FindsTheMarkOrWellFormedUtf8ElseGbk) {
    struct Case {
        std::string_view What;
        std::string_view Bytes;
        Charset Expected;
        std::string_view Mark;
    };
    const Case cases[] = {
        {"GBK", "\xB1\xC8\xC6\xE6", Charset::Gbk, ""},
        {"ASCII only: GBK, the server's own", "0 10 10 A", Charset::Gbk, ""},
        {"empty: GBK", "", Charset::Gbk, ""},
        {"UTF-8", "比奇", Charset::Utf8, ""},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "a",
         Charset::Utf8, "\xEF\xBB\xBF"},
        {"UTF-16 LE",
         "\xFF\xFE"
         "a",
         Charset::Utf16Le, "\xFF\xFE"},
        {"UTF-16 BE",
         "\xFE\xFF"
         "a",
         Charset::Utf16Be, "\xFE\xFF"},
    };
    for (const Case& c : cases) {
        const TextFileEncoding encoding = DetectTextFileEncoding(c.Bytes);
        EXPECT_EQ(encoding.CharacterSet, c.Expected) << c.What;
        EXPECT_EQ(encoding.ByteOrderMark, c.Mark) << c.What;
    }
}

// Bytes that are no text become private-use characters, one for each byte, and
// every decoded text encodes to exactly the bytes it came from.
TEST(DecodeKeepingBytes, KeepsEveryByteOfTheFile) {
    using namespace std::string_literals;
    struct Case {
        std::string_view What;
        Charset CharacterSet;
        std::string Bytes;
        std::string_view Text;
    };
    const Case cases[] = {
        {"GBK text", Charset::Gbk, "\xCA\xAC\tA 1", "尸\tA 1"},
        {"a byte that GBK never holds", Charset::Gbk, "a\xFFz", "a\uEFFFz"},
        {"the byte 0x80", Charset::Gbk, "\x80", Byte80KeptFromGbk()},
        {"a GBK lead byte before an ASCII byte", Charset::Gbk,
         "\x81"
         "1",
         "\uEF81"
         "1"},
        {"a GBK lead byte at the end", Charset::Gbk, "\xCA\xAC\xCA", "尸\uEFCA"},
        {"a cut UTF-8 character", Charset::Utf8, "\xE6\xAF\x94\xE6\xAF", "比\uEFE6\uEFAF"},
        {"a UTF-8 sequence beyond U+10FFFF", Charset::Utf8, "\xF4\x90\x80\x80",
         "\uEFF4\uEF90\uEF80\uEF80"},
        {"a lone UTF-16 surrogate", Charset::Utf16Le,
         "a\0\x00\xD8"
         "b\0"s,
         "a\uEF00\uEFD8b"},
        {"an odd last UTF-16 byte", Charset::Utf16Be, "\0a\x41"s, "a\uEF41"},
        // A character of the private-use range in the file: the text could not
        // tell it from the bytes it stands for, so its bytes stand for themselves.
        {"U+EF41 in GB18030", Charset::Gbk, "a\x83\x38\x83\x36",
         "a\uEF83"
         "8\uEF83"
         "6"},
        {"U+EF41 in UTF-8", Charset::Utf8, "\xEE\xBD\x81", "\uEFEE\uEFBD\uEF81"},
        {"U+EF41 in UTF-16", Charset::Utf16Le, "a\0\x41\xEF"s, "\uEF61\uEF00\uEF41\uEFEF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeKeepingBytes(c.Bytes, c.CharacterSet), c.Text) << c.What;
        EXPECT_EQ(EncodeKeepingBytes(c.Text, c.CharacterSet), c.Bytes) << c.What;
    }
}

TEST(EncodeKeepingBytes, EncodesTextInTheFileCharacterSet) {
    using namespace std::string_literals;
    EXPECT_EQ(EncodeKeepingBytes("尸 1", Charset::Gbk), "\xCA\xAC 1");
    EXPECT_EQ(EncodeKeepingBytes("尸 1", Charset::Utf8), "尸 1");
    EXPECT_EQ(EncodeKeepingBytes("尸\r\n", Charset::Utf16Le), "\x38\x5C\r\0\n\0"s);
    EXPECT_EQ(EncodeKeepingBytes("尸\uEF80", Charset::Utf16Be), "\x5C\x38\x80"s);
    EXPECT_EQ(EncodeKeepingBytes("a\xC3", Charset::Gbk), "a?");
}

}  // namespace
}  // namespace kestrune
