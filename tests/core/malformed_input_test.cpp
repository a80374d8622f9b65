// Damaged and unusual files that an admin really meets, each with what Kestrune
// makes of it: map files from many editors, server lists edited by hand for
// years, and a settings file that someone touched.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/gbk.h"
#include "core/lists.h"
#include "core/map_entry.h"
#include "core/map_grid.h"
#include "core/program_folder.h"
#include "core/settings.h"
#include "tests/support/temp_folder.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

using namespace std::string_literals;
using testing::ReadBytes;
using testing::TempFolder;
using tools::MapFileBytes;
using Items = std::vector<std::string>;

// Reads bytes held in a buffer of exactly their size, so that a read past the
// end shows up under the address sanitizer.
std::optional<MapGrid> FromExactBytes(std::string_view bytes) {
    // A vector of exactly the input's size leaves no spare capacity past the last byte, unlike the
    // string it is copied from, which may have some.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    return MapGridFromBytes(std::string_view(exact.data(), exact.size()));
}

bool Diagonal(int x, int y) {
    return x == y;
}

// Overwrites the first four bytes with width and height as little-endian 16-bit numbers and leaves
// the records as they were; a width of 4, for example, sets the bytes 04 00.
std::string WithHeaderSize(std::string map, std::uint16_t width, std::uint16_t height) {
    map[0] = static_cast<char>(width & 0xFF);
    map[1] = static_cast<char>(width >> 8);
    map[2] = static_cast<char>(height & 0xFF);
    map[3] = static_cast<char>(height >> 8);
    return map;
}

TEST(MalformedMapFile, IsReadOnlyWhenItHoldsEveryCellOfItsHeader) {
    struct Case {
        std::string_view What;
        std::string Bytes;
        std::optional<std::string> Image;  // the map read: the Image of this map file
    };
    const std::string map3x3 = MapFileBytes(3, 3, Diagonal);
    // Every header-size case keeps the 3 × 3 map's nine records. A header that needs fewer cells
    // reads the first ones, so the 2 × 3 case matches a true 2 × 3 file, while a header that needs
    // more is refused.
    const Case cases[] = {
        {"header says 4 x 3, 9 records follow: rejected, nothing read past the end",
         WithHeaderSize(map3x3, 4, 3), std::nullopt},
        {"header says 65535 x 65535 on a small file: rejected, nothing allocated for it",
         WithHeaderSize(map3x3, 65535, 65535), std::nullopt},
        {"header says 2 x 3, 9 records follow: the first 6 records are the map",
         WithHeaderSize(map3x3, 2, 3), MapFileBytes(2, 3, Diagonal)},
        {"0 x 0 map: no cells to show, rejected", MapFileBytes(0, 0, Diagonal), std::nullopt},
        {"0 x 3 header before 9 records: no cells to show, rejected", WithHeaderSize(map3x3, 0, 3),
         std::nullopt},
        {"cut inside the last record: rejected by its length", map3x3.substr(0, map3x3.size() - 5),
         std::nullopt},
        {"cut after whole records: rejected, the last cells are missing",
         map3x3.substr(0, map3x3.size() - 12), std::nullopt},
        {"cut to 40 bytes, inside the header: rejected", map3x3.substr(0, 40), std::nullopt},
        {"cut before the title ends: rejected", map3x3.substr(0, 17), std::nullopt},
        {"empty file: rejected", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<MapGrid> grid = FromExactBytes(c.Bytes);
        // A map is expected only where a case gives an Image. The grid is then compared field by
        // field with what the Image's own bytes read as, not with fixed numbers.
        ASSERT_EQ(grid.has_value(), c.Image.has_value()) << c.What;
        if (c.Image) {
            const std::optional<MapGrid> expected = MapGridFromBytes(*c.Image);
            ASSERT_TRUE(expected.has_value());
            EXPECT_EQ(grid->Width, expected->Width) << c.What;
            EXPECT_EQ(grid->Height, expected->Height) << c.What;
            EXPECT_EQ(grid->BmpBytes, expected->BmpBytes) << c.What;
        }
    }
}

TEST(MalformedMapFile, AMissingOrRejectedFileIsNoMap) {
    TempFolder folder;
    // A file that exists but holds a 0 × 0 map gets the same nullopt as a missing file or a
    // folder.
    EXPECT_EQ(LoadMapGrid(folder.Write("0.MAP", MapFileBytes(0, 0, Diagonal))), std::nullopt);
    EXPECT_EQ(LoadMapGrid(folder.File("missing.MAP")), std::nullopt);
    EXPECT_EQ(LoadMapGrid(folder.Path()), std::nullopt) << "a folder is no map";
}

struct ListCase {
    std::string_view What;
    std::string Bytes;  // the file as it lies on disk
    Items Expected;
};

using ListReader = std::optional<Items> (*)(std::string_view path);

// Writes each case to the same list.txt in one temporary folder, overwriting the case before, and
// compares the reader's whole result; the case's What labels any failure.
void ExpectListItems(std::span<const ListCase> cases, ListReader read) {
    TempFolder folder;
    for (const ListCase& c : cases) {
        EXPECT_EQ(read(folder.Write("list.txt", c.Bytes)), c.Expected) << c.What;
    }
}

TEST(MalformedMapInfoFile, YieldsTheItemsThatItsLinesHold) {
    // "省" ends in byte 0x81 in UTF-8, and 0x81 with the "]" after it is a GBK
    // character: read as GBK, the item would lose its closing bracket.
    const ListCase cases[] = {
        {"saved as UTF-8 instead of GBK: read as UTF-8",
         "[0 比奇省] SAFE\r\n[3 盟重省]\tFIGHT\r\n[D2001|D2001 赤月峡谷一层]\r\n",
         {"[0 比奇省]", "[3 盟重省]", "[D2001|D2001 赤月峡谷一层]"}},
        {"UTF-8 with a byte-order mark: the mark is dropped, the first item kept",
         "\xEF\xBB\xBF[0 比奇省] SAFE\r\n[3 Town]\r\n",
         {"[0 比奇省]", "[3 Town]"}},
        {"NUL bytes: part of the text they stand in",
         TextToBytes("[0 比奇\0省] SAFE\r\n\0\0\0\r\n[3 Town]\0 x\r\n"s),
         {"[0 比奇\0省]"s, "[3 Town]"}},
        {"lines of only \"[\" and only \"]\": no items", "[\r\n[[[\r\n]\r\n]]\n] [\r", {}},
    };
    // Each case is written as raw bytes and read back through ReadMapListItems. The cases built
    // with the s suffix keep their NUL bytes, where a plain literal would end at the first one.
    // The line of only NULs gives nothing because it holds no bracket.
    ExpectListItems(cases, ReadMapListItems);
}

TEST(MalformedMapInfoFile, AHundredThousandCharacterLineIsReadWhole) {
    TempFolder folder;
    const std::string longTail = TextToBytes("[0 比奇省] " + std::string(100'000, 'x'));
    // Blanks after the "[" are skipped in one pass, however many there are.
    const std::string longBlanks = "[" + std::string(100'000, ' ') + "5 Hill]";
    const std::string path = folder.Write("MapInfo.txt", longTail + "\r\n" + longBlanks + "\r\n");

    const auto items = ReadMapListItems(path);
    // The second line's item is the whole line, so the expected list holds longBlanks itself, and
    // ParseMapEntry then finds the map file "5" after the 100 000 blanks.
    ASSERT_EQ(items, Items({"[0 比奇省]", longBlanks}));
    EXPECT_EQ(ParseMapEntry((*items)[1]).MapFile, "5");
}

TEST(MalformedMonsterExport, YieldsOneNamePerLine) {
    const ListCase cases[] = {
        {"CR-only line ends (old Mac editors): one name per line",
         TextToBytes("鸡;5;1\r骷髅战士;33\r Hen ;1\r"),
         {"鸡", "骷髅战士", " Hen "}},
        {"saved as UTF-8: read as UTF-8", "祖玛卫士;1\n沃玛战士;2\n", {"祖玛卫士", "沃玛战士"}},
    };
    // A lone CR ends a line here just as CR LF does, and each name keeps its surrounding blanks.
    ExpectListItems(cases, ReadMonsterNames);
}

TEST(MalformedSettingsFile, ReadsTheFirstEntryAndWritesOnlyItsLine) {
    struct Case {
        std::string_view What;
        std::string File;
        std::string_view Key;
        std::string_view Read;     // What the Key reads
        std::string_view Written;  // the value then Written to it
        std::string After;         // the whole File After the write
    };
    // In the first case the only DbFile lies in the second [Server] section, which does not count.
    // The read is therefore empty, and the write adds DbFile=C to the first section, right after
    // its last line.
    const Case cases[] = {
        {"duplicate sections: the first counts, the second stays as it was",
         "[Server]\r\nMapDir=A\r\n[Server]\r\nDbFile=B\r\n", kDbFileKey, "", "C",
         "[Server]\r\nMapDir=A\r\nDbFile=C\r\n[Server]\r\nDbFile=B\r\n"},
        {"duplicate keys: the first counts and is the one replaced",
         "[Server]\r\nMapDir=A\r\nMapDir=B\r\n", kMapDirKey, "A", "X",
         "[Server]\r\nMapDir=X\r\nMapDir=B\r\n"},
        {"no section line: keys outside a section count nowhere; a section is added",
         "MapDir=A\r\n", kMapDirKey, "", "X", "MapDir=A\r\n[Server]\r\nMapDir=X\r\n"},
        {"a value with \"=\": everything after the first \"=\" is the value",
         "[Server]\r\nMapInfoFile=D:\\a=b\\MapInfo.txt\r\n", kMapInfoFileKey,
         "D:\\a=b\\MapInfo.txt", "E:\\x=y\\M.txt", "[Server]\r\nMapInfoFile=E:\\x=y\\M.txt\r\n"},
        {"CR LF and LF mixed: every line reads, every other byte stays",
         "[Server]\nMapInfoFile=A\r\nDbFile=B\nMapDir=C\r\n", kDbFileKey, "B", "X",
         "[Server]\nMapInfoFile=A\r\nDbFile=X\nMapDir=C\r\n"},
        {"CR LF and LF mixed: an added key takes the file's first line break",
         "[Server]\nMapInfoFile=A\r\n", kMapDirKey, "", "X",
         "[Server]\nMapInfoFile=A\r\nMapDir=X\n"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        // A fresh folder per case becomes the program folder for this scope, so the settings file
        // path points at the ini written there. The value is read, written and read back, and then
        // the whole file is compared byte for byte.
        ScopedProgramFolder programFolder(folder.Path());
        folder.Write("刷怪工具.ini", c.File);
        EXPECT_EQ(ReadSetting(c.Key), c.Read) << c.What;
        WriteSetting(c.Key, c.Written);
        EXPECT_EQ(ReadSetting(c.Key), c.Written) << c.What;
        EXPECT_EQ(ReadBytes(SettingsFilePath()), c.After) << c.What;
    }
}

TEST(MalformedTextFile, DecodesAsUtf8OnlyWhenEveryByteIsWellFormedUtf8) {
    struct Case {
        std::string_view What;
        std::string Bytes;
        std::string Text;
    };
    // Text is decoded as GBK when any byte breaks UTF-8, so in "2%\xFF" the lone 0xFF becomes
    // U+FFFD. A leading byte-order mark overrides this, and the bytes after it read as UTF-8 even
    // when they are ill-formed.
    const Case cases[] = {
        {"GBK", TextToBytes("比奇省"), "比奇省"},
        {"UTF-8", "比奇省", "比奇省"},
        {"a byte that UTF-8 never holds: GBK", "2%\xFF", "2%\uFFFD"},
        // F4 90 80 80 would be a code point beyond U+10FFFF, which the platform's
        // UTF-8 reader lets pass; as GBK it is two undefined lead bytes and "\x80\x80".
        {"a sequence beyond U+10FFFF: not UTF-8", "a\xF4\x90\x80\x80",
         BytesToText("a\xF4\x90\x80\x80")},
        {"a byte-order mark before bytes that are not UTF-8: UTF-8 all the same",
         "\xEF\xBB\xBF"
         "a\xFF",
         "a\uFFFD"},
        {"only a byte-order mark: empty", "\xEF\xBB\xBF", ""},
    };
    // The expected text for the case beyond U+10FFFF is built with BytesToText from the same
    // bytes. It therefore states only that those bytes take the non-UTF-8 path, not what GBK makes
    // of them.
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeTextFile(c.Bytes), c.Text) << c.What;
    }
}

}  // namespace
}  // namespace kestrune
