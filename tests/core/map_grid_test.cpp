/*
 * Checks how MapGridFromBytes turns a map file into a BMP passability image: files come from
 * MapFileBytes as a 52-byte header followed by one 12-byte record per cell, and are checked by
 * decoding the BMP with Qt. A cell is black exactly when the top bit of its record's byte 1 is
 * set. The tests also cover files that must be refused: wrong lengths, zero sides, a changed title
 * in header bytes 5 to 17, and huge claims. They also cover the one-bit image helpers underneath,
 * loading from disk through LoadMapGrid, and FindMapFile's letter-case lookup.
 */
#include "core/map_grid.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "core/files.h"
#include "core/map_path.h"
#include "core/mono_image.h"
#include "tests/support/temp_folder.h"
#include "tools/allocation_meter.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

using Blocked = std::function<bool(int x, int y)>;
using tools::MapCellOffset;
using tools::MapFileBytes;

// A layer in which no cell is blocked.
const Blocked kNoneBlocked = [](int, int) { return false; };

// Reads bytes held in a buffer of exactly their size, so that a read past the
// end shows up under the address sanitizer.
std::optional<MapGrid> FromExactBytes(std::string_view bytes) {
    // The copy has exactly the bytes' length, so any read past the last byte leaves the buffer.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    return MapGridFromBytes(std::string_view(exact.data(), exact.size()));
}

// fromRawData does not copy, so bmp must outlive this call; the QImage returned holds its own
// decoded pixels.
QImage Decode(const std::string& bmp) {
    return QImage::fromData(QByteArray::fromRawData(bmp.data(), static_cast<qsizetype>(bmp.size())),
                            "BMP");
}

// The image decodes to width × height pixels, black where `blocked`, white elsewhere.
void ExpectImage(const std::string& bmp, int width, int height, const Blocked& blocked) {
    const QImage image = Decode(bmp);
    // Checked first so that an undecodable image is reported as such, not as a size of 0.
    ASSERT_FALSE(image.isNull()) << "the BMP bytes do not decode";
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb expected = blocked(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            ASSERT_EQ(image.pixel(x, y), expected) << "pixel " << x << ", " << y;
        }
    }
}

void ExpectMap(const std::optional<MapGrid>& grid, int width, int height, const Blocked& blocked) {
    ASSERT_TRUE(grid.has_value()) << "the map was rejected";
    EXPECT_EQ(grid->Width, width);
    EXPECT_EQ(grid->Height, height);
    ExpectImage(grid->BmpBytes, width, height, blocked);
}

TEST(MapGridFromBytes, ExampleMapShowsEachCellAtItsOwnPosition) {
    std::string file = MapFileBytes(2, 3, kNoneBlocked);
    // 124 bytes are the 52-byte header plus 6 records of 12 bytes.
    ASSERT_EQ(file.size(), 124u);
    // Record 4 of this 2 × 3 map is column 1, row 1. Records therefore run down each column: index
    // x * height + y = 1 * 3 + 1.
    file[52 + 12 * 4 + 1] = '\x80';  // record 4: column 1, row 1
    ExpectMap(FromExactBytes(file), 2, 3, [](int x, int y) { return x == 1 && y == 1; });
}

// Widths of 31, 32 and 33 place the row end on either side of 32 pixels, which is exactly four
// bytes at one bit per pixel. The single row and single column test degenerate shapes.
TEST(MapGridFromBytes, ImageMatchesPassabilityForManyShapes) {
    // A fixed seed keeps the random case the same on every run, with about half the cells blocked.
    std::mt19937 random(7);
    std::vector<bool> noise(200 * 70);
    for (auto&& cell : noise) {
        cell = random() % 2 == 0;
    }
    const struct {
        const char* name;
        std::uint16_t width, height;
        Blocked blocked;
    } cases[] = {
        {"one passable cell", 1, 1, kNoneBlocked},
        {"one blocked cell", 1, 1, [](int, int) { return true; }},
        {"rows of 31 pixels", 31, 4, [](int x, int y) { return (x + y) % 3 == 0; }},
        {"rows of exactly 32 pixels", 32, 3, [](int x, int) { return x % 2 == 0; }},
        {"rows of 33 pixels", 33, 3, [](int x, int y) { return x == 32 || y == 2; }},
        {"a single row", 70, 1, [](int x, int) { return x % 5 == 1; }},
        {"a single column", 1, 70, [](int, int y) { return y % 7 == 3; }},
        {"first and last column and row", 9, 11,
         [](int x, int y) { return x == 0 || y == 0 || x == 8 || y == 10; }},
        {"random cells", 200, 70, [&](int x, int y) { return bool(noise[y * 200 + x]); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectMap(FromExactBytes(MapFileBytes(c.width, c.height, c.blocked)), c.width, c.height,
                  c.blocked);
    }
}

TEST(MapGridFromBytes, OnlyTheTopBitOfRecordByteOneBlocks) {
    const struct {
        unsigned char flagByte;
        bool blocked;
    } cases[] = {{0x00, false}, {0x7F, false}, {0x80, true}, {0x81, true}, {0xFF, true}};
    // Each flag value is tried with every other record byte at 0x00, 0x80 and 0xFF, so only byte 1
    // can decide.
    for (const int otherBytes : {0x00, 0x80, 0xFF}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "flag byte " << int(c.flagByte) << ", other bytes " << otherBytes);
            // A 2 × 2 map: cell (1, 0) under test, cell (0, 1) blocked, the rest passable.
            std::string file = MapFileBytes(2, 2, [](int x, int y) { return x == 0 && y == 1; });
            for (std::size_t at = 52; at < file.size(); ++at) {
                // Byte 1 of every record is left alone, which keeps cell (0, 1) blocked while
                // everything around it changes.
                if ((at - 52) % 12 != 1) {
                    file[at] = static_cast<char>(otherBytes);
                }
            }
            // This overwrites the flag byte of the record of cell (1, 0) with the value under
            // test.
            file[MapCellOffset(1, 0, 2) + 1] = static_cast<char>(c.flagByte);
            ExpectMap(FromExactBytes(file), 2, 2, [&](int x, int y) {
                return (x == 0 && y == 1) || (x == 1 && y == 0 && c.blocked);
            });
        }
    }
}

// The middle extra record is all 0xFF, which would block a cell if it were read as part of the
// map.
TEST(MapGridFromBytes, IgnoresRecordsBeyondTheMap) {
    const Blocked diagonal = [](int x, int y) { return x == y; };
    std::string file = MapFileBytes(3, 2, diagonal);
    for (const char extra : {'\x00', '\xFF', '\x00'}) {
        file += std::string(12, extra);
    }
    ExpectMap(FromExactBytes(file), 3, 2, diagonal);
}

// Takes the bytes by value, so the caller's copy stays unchanged.
std::string WithByte(std::string bytes, std::size_t at, char value) {
    bytes[at] = value;
    return bytes;
}

// A file of `length` bytes whose header claims width × height cells.
std::string Header(std::uint16_t width, std::uint16_t height, std::size_t length) {
    std::string bytes = MapFileBytes(0, 0, kNoneBlocked);
    bytes[0] = static_cast<char>(width & 0xFF);
    bytes[1] = static_cast<char>(width >> 8);
    bytes[2] = static_cast<char>(height & 0xFF);
    bytes[3] = static_cast<char>(height >> 8);
    // resize either cuts the file or pads it with zero bytes up to length.
    bytes.resize(length, '\0');
    return bytes;
}

// Zero width or height is refused even when records follow.
TEST(MapGridFromBytes, RejectsFilesThatAreNotWholeMaps) {
    const std::string valid = MapFileBytes(4, 3, kNoneBlocked);
    ASSERT_TRUE(FromExactBytes(valid));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no bytes", ""},
        {"one byte less", valid.substr(0, valid.size() - 1)},
        {"title cut at 17 bytes", valid.substr(0, 17)},
        {"title one byte later",
         valid.substr(0, 5) + valid.substr(4, 13) + valid.substr(18, 35) + valid.substr(52)},
        {"28 bytes claiming cells", Header(4, 3, 28)},
        {"40 bytes claiming cells", Header(4, 3, 40)},
        {"header alone claiming cells", Header(4, 3, 52)},
        {"one record short", Header(4, 3, valid.size() - 12)},
        {"width 0", Header(0, 3, valid.size())},
        {"height 0", Header(4, 0, valid.size())},
        {"width and height 0, no records", Header(0, 0, 52)},
        {"28 bytes claiming no cells", Header(0, 0, 28)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(FromExactBytes(c.bytes));
    }
}

// Each title byte is changed by one and by the ASCII case distance both ways. All are refused, so
// the title must match exactly, letter case included.
TEST(MapGridFromBytes, RejectsAnyChangedTitleByte) {
    const std::string valid = MapFileBytes(1, 1, kNoneBlocked);
    for (std::size_t at = 5; at < 18; ++at) {
        for (const int delta : {1, 'a' - 'A', -('a' - 'A')}) {
            const char changed = static_cast<char>(valid[at] + delta);
            SCOPED_TRACE(::testing::Message() << "byte " << at << " as " << int(changed));
            EXPECT_FALSE(FromExactBytes(WithByte(valid, at, changed)));
        }
    }
}

// 65535 × 65535 cells at 12 bytes each would need about 51.5 GB. The meter shows the claim is
// refused before anything is allocated for it.
TEST(MapGridFromBytes, RejectsAHugeClaimWithoutAllocatingForIt) {
    const std::string file = Header(65535, 65535, 52);
    const tools::AllocationMeter meter;
    EXPECT_FALSE(MapGridFromBytes(file));
    EXPECT_LT(meter.peakBytes(), 1024u);
}

// Sides must lie between 1 and 65535; 65535 is the largest accepted.
TEST(MonoImage, GivesNoImageWithoutPixelsOrBeyondTheLargestSide) {
    EXPECT_FALSE(CreateImage(0, 5));
    EXPECT_FALSE(CreateImage(5, 0));
    EXPECT_FALSE(CreateImage(-1, 5));
    EXPECT_FALSE(CreateImage(65536, 1));
    EXPECT_FALSE(CreateImage(1, 65536));
    EXPECT_TRUE(CreateImage(65535, 1));
}

// A set bit is white, highest bit first: 0b0001'0000 turns on column 3 of the eight starting at x
// = 0. Writes that start off the 8-pixel grid, or that lie wholly outside the image, change
// nothing, and the columns past the right edge are dropped.
TEST(MonoImage, PaintsEightPixelsAtOnceAndDropsWhatLiesOutside) {
    auto image = CreateImage(9, 2);
    ASSERT_TRUE(image);
    SetEightImagePixels(*image, 0, 0, 0b0001'0000);  // column 3 white
    SetEightImagePixels(*image, 8, 1, 0xFF);         // only column 8 lies inside
    SetEightImagePixels(*image, 3, 1, 0xFF);         // off the 8-pixel grid
    SetEightImagePixels(*image, 0, 2, 0xFF);         // below the last row
    SetEightImagePixels(*image, -8, 0, 0xFF);
    ExpectImage(ImageAsBmp(std::move(*image)), 9, 2,
                [](int x, int y) { return !((x == 8 && y == 1) || (x == 3 && y == 0)); });
}

// Each test gets a new temporary folder.
class LoadMapGridTest : public ::testing::Test {
protected:
    testing::TempFolder folder;
};

TEST_F(LoadMapGridTest, ReadsTheMapInTheFile) {
    const Blocked blocked = [](int x, int y) { return x * y % 4 == 1; };
    const std::string path = folder.write("3.MAP", MapFileBytes(13, 6, blocked));
    ExpectMap(LoadMapGrid(path), 13, 6, blocked);
}

// A missing file, a bare extension and the folder itself are all refused, and none of these
// attempts creates anything in the folder.
TEST_F(LoadMapGridTest, RejectsAMissingFileAndLeavesTheFolderAlone) {
    EXPECT_FALSE(LoadMapGrid(folder.file("0.MAP")));
    EXPECT_FALSE(LoadMapGrid(folder.file(".MAP")));
    EXPECT_FALSE(LoadMapGrid(folder.path()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(LoadMapGridTest, RejectsAFileThatIsNotAMap) {
    EXPECT_FALSE(LoadMapGrid(folder.write("0.MAP", "Legend of mir, but not a map")));
}

// The file on disk is named in lower case but is asked for in upper case.
TEST_F(LoadMapGridTest, OpensAFileNamedInOtherLetterCase) {
    folder.write("0.map", MapFileBytes(2, 2, kNoneBlocked));
    ExpectMap(LoadMapGrid(folder.file("0.MAP")), 2, 2, kNoneBlocked);
}

// The exact name wins. Otherwise the smallest byte-wise match among names that differ only in
// ASCII letter case is chosen: "R001.Map" comes before "r001.MAP" because 'R' is 0x52 and 'r' is
// 0x72. Letters beyond ASCII must match exactly.
TEST(FindMapFile, PrefersTheExactNameAndPicksOtherCasesInByteOrder) {
    const struct {
        const char* name;
        std::vector<std::string> files;
        std::string asked;
        std::optional<std::string> found;
    } cases[] = {
        {"exact name", {"0.MAP", "0.map"}, "0.MAP", "0.MAP"},
        {"lower case on disk", {"0.map"}, "0.MAP", "0.map"},
        {"several matches", {"r001.map", "R001.Map", "r001.MAP"}, "R001.MAP", "R001.Map"},
        {"other names only", {"00.map", "0.ma", "0.map.bak"}, "0.MAP", std::nullopt},
        {"non-ASCII letters match exactly", {"地图.map"}, "地图.MAP", "地图.map"},
        {"non-ASCII letters do not fold", {"É.map"}, "é.MAP", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so files from other cases cannot match.
        const testing::TempFolder folder;
        for (const auto& file : c.files) {
            folder.write(file, "x");
        }
        const auto found = FindMapFile(folder.file(c.asked));
        // The full path of the file found is compared, not only its name.
        EXPECT_EQ(found, c.found ? std::optional(folder.file(*c.found)) : std::nullopt);
    }
}

// A folder named like the map does not count as the map file, and a path through a missing folder
// finds nothing.
TEST(FindMapFile, SkipsFoldersAndMissingFolders) {
    const testing::TempFolder folder;
    std::filesystem::create_directory(PathFromText(folder.file("0.map")));
    EXPECT_FALSE(FindMapFile(folder.file("0.MAP")));
    EXPECT_FALSE(FindMapFile(folder.file("missing/0.MAP")));
}

}  // namespace
}  // namespace kestrune
