/*
 * Tests how UTF-16 text files are decoded to UTF-8 after a byte order mark in either order, how
 * the server list readers take them, and how UTF-16 without a mark is recognized. Marked and
 * Utf16File build the inputs: the first puts a mark before raw bytes, and the second also splits
 * char16_t units into bytes in the chosen order.
 */
#include <gtest/gtest.h>

#include "core/server/lists.h"
#include "core/text/gbk.h"
#include "tests/support/temp_folder.h"

namespace kestrune {
namespace {

using namespace std::string_literals;

// Which byte of each 16-bit unit comes first; it also picks the mark, FF FE for little-endian and
// FE FF for big-endian.
enum class ByteOrder { LittleEndian, BigEndian };

// The bytes after the byte order's mark.
std::string Marked(ByteOrder order, std::string_view bytes) {
    return (order == ByteOrder::LittleEndian ? "\xFF\xFE" : "\xFE\xFF") + std::string(bytes);
}

TEST(DecodeTextFile, DecodesUtf16InBothByteOrdersAndReplacesBrokenUnits) {
    // The s suffix makes std::string literals that keep their NUL bytes, whereas a plain char
    // pointer would end at the first NUL.
    const struct {
        const char* what;
        std::string bytes;
        ByteOrder order;
        std::string text;
    } cases[] = {
        {"ASCII, little-endian", "A\0b\0"s, ByteOrder::LittleEndian, "Ab"},
        {"ASCII, big-endian", "\0A\0b"s, ByteOrder::BigEndian, "Ab"},
        {"Chinese", "\xD4\x6B\x47\x59"s, ByteOrder::LittleEndian, "比奇"},
        {"a surrogate pair", "\x3D\xD8\x00\xDE"s, ByteOrder::LittleEndian, "😀"},
        // Each byte of a broken unit is replaced, and the units after it stay in step.
        {"a high surrogate before a letter: replaced, the letter kept",
         "\x3D\xD8"
         "A\0"s,
         ByteOrder::LittleEndian, "\uFFFD\uFFFDA"},
        {"a high surrogate at the end", "A\0\x3D\xD8"s, ByteOrder::LittleEndian, "A\uFFFD\uFFFD"},
        {"a low surrogate alone", "\xDC\x00\x00]"s, ByteOrder::BigEndian, "\uFFFD\uFFFD]"},
        {"an odd last byte", "A\0B"s, ByteOrder::LittleEndian, "A\uFFFD"},
        {"NUL units stay", "\0\0A\0"s, ByteOrder::LittleEndian, "\0A"s},
        {"nothing", "", ByteOrder::BigEndian, ""},
    };
    // In the case of a high surrogate before a letter, the unit D83D has no low surrogate after
    // it, so each of its two bytes becomes U+FFFD and the next unit still decodes as A.
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeTextFile(Marked(c.order, c.bytes)), c.text) << c.what;
    }
}

TEST(DecodeTextFile, ReadsUtf16AfterItsByteOrderMark) {
    // The literal breaks after each \0 that is followed by a digit, since "\00" would be read as
    // one octal escape.
    EXPECT_EQ(DecodeTextFile("\xFF\xFE[\0"
                             "0\0 \0\xD4\x6B]\0"s),
              "[0 比]");
    EXPECT_EQ(DecodeTextFile("\xFE\xFF\0[\0"
                             "0\0 \x6B\xD4\0]"s),
              "[0 比]");
    // Both UTF-16 marks and the three-byte UTF-8 mark count, but the first two bytes of the UTF-8
    // mark alone do not.
    EXPECT_TRUE(StartsWithByteOrderMark("\xFF\xFE"));
    EXPECT_TRUE(StartsWithByteOrderMark("\xFE\xFFx"));
    EXPECT_TRUE(StartsWithByteOrderMark("\xEF\xBB\xBFx"));
    EXPECT_FALSE(StartsWithByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(StartsWithByteOrderMark(TextToBytes("比奇")));
}

// The text as a UTF-16 file with a byte-order mark.
std::string Utf16File(std::u16string_view text, ByteOrder order) {
    std::string bytes = order == ByteOrder::LittleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        // Little-endian puts the low byte first, so 乚, unit 4E5A, becomes 5A 4E.
        bytes += order == ByteOrder::LittleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

TEST(ListFiles, ReadUtf16FilesWithAByteOrderMark) {
    const testing::TempFolder folder;
    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        // 乚 is 4E5A in UTF-16: read byte by byte, its 5A byte and the "]" after it
        // would not end the item where it ends.
        const std::string mapInfo = folder.Write(
            "MapInfo.txt", Utf16File(u"; maps\r\n[0 比奇乚城] SAFE\r\n[D01|D01 洞]\n", order));
        // Only the bracketed items come back: the ";" comment line and the text after "]" are left
        // out, and CRLF and LF line ends are handled alike.
        EXPECT_EQ(ReadMapListItems(mapInfo),
                  std::vector<std::string>({"[0 比奇乚城]", "[D01|D01 洞]"}));
        const std::string monsters =
            folder.Write("Monster.txt", Utf16File(u"鸡;5;1\r\n骷髅战士;33\r\n", order));
        EXPECT_EQ(ReadMonsterNames(monsters), std::vector<std::string>({"鸡", "骷髅战士"}));
    }
}

// A mark makes the guess answer false, and so do all-NUL bytes, a single unit and empty input;
// Chinese units without NUL bytes pass among units that have one.
TEST(LooksLikeUtf16WithoutBom, SeesNulBytesOnOneSideOfMostUnits) {
    const struct {
        const char* what;
        std::string bytes;
        bool utf16;
    } cases[] = {
        {"ASCII, little-endian",
         "0\0 \0"
         "5\0"s,
         true},
        {"ASCII, big-endian",
         "\0"
         "0\0 \0"
         "5"s,
         true},
        {"a Chinese comment after a little-endian start",
         ";\0"
         "\xD4\x6B"
         "\x47\x59"
         "1\0"s,
         true},
        {"with a mark",
         "\xFF\xFE"
         "0\0 \0"
         "5\0"s,
         false},
        {"GBK", TextToBytes("0 5 5 鸡 2 3 1\r\n"), false},
        {"UTF-8", "0 5 5 \xE9\xB8\xA1 2 3 1", false},
        {"only NUL bytes", std::string(16, '\0'), false},
        {"one unit", "0\0"s, false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LooksLikeUtf16WithoutBom(c.bytes), c.utf16) << c.what;
    }
}

}  // namespace
}  // namespace kestrune
