/*
 * Checks how map files become a MapGrid. The files from MapFileBytes hold a 52-byte header and
 * then one 12-byte record per cell, and they must turn into a one-bit picture that is black
 * exactly where byte 1 of a cell's record has its top bit set. Helpers check each picture twice,
 * once by decoding its BMP bytes with QImage and once by wrapping its rows in place, so both views
 * must agree cell for cell. Further tests cover files refused for their length, title, size or
 * kind, the reason LoadMapGridWithReason reports, and the memory a load may take, measured with
 * AllocationMeter or limited through the address space.
 */
#include "core/map/map_grid.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

// Running out of memory is made by limiting the address space, which Linux allows
// and AddressSanitizer, with its own large reservations, does not survive.
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#define KESTRUNE_LIMITS_ADDRESS_SPACE 1
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "core/files/paths.h"
#include "core/map/map_file.h"
#include "core/map/mono_image.h"
#include "tests/support/comparable_paths.h"
#include "tests/support/map_bytes.h"
#include "tests/support/non_regular_files.h"
#include "tests/support/temp_folder.h"
#include "tools/allocation_meter.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

using BlockedCells = std::function<bool(int x, int y)>;
using testing::MapGridFromExactBytes;
using testing::MapHeader;
using testing::WithMapSize;
using tools::MapCellOffset;
using tools::MapFileBytes;

// Used where a map has no blocked cell, so every pixel must be white.
const BlockedCells kNoneBlocked = [](int, int) { return false; };

// A map file of width × height cells of 12 bytes, all passable but `blocked`, as a
// sparse file: only the header and the blocked cells' records are written, so that a
// huge map takes neither disk space nor time to make.
std::string WriteSparseMap(const testing::TempFolder& folder, std::string_view name,
                           std::uint16_t width, std::uint16_t height,
                           const std::vector<std::pair<int, int>>& blocked) {
    const std::string path = folder.Write(name, MapHeader(width, height, tools::kMapHeaderSize));
    // The header is written alone, then the file is grown to MapCellOffset(width, 0, height),
    // where a column past the last would begin, which is the full file length. The added bytes
    // read as zero, so every cell starts passable.
    std::filesystem::resize_file(PathFromText(path), MapCellOffset(width, 0, height));
    std::fstream file(PathFromText(path), std::ios::in | std::ios::out | std::ios::binary);
    for (const auto& [x, y] : blocked) {
        // Byte 1 of a record holds the blocking flag, so 0x80 at offset + 1 blocks that cell, and
        // seeking over bytes never written leaves the holes in place.
        file.seekp(static_cast<std::streamoff>(MapCellOffset(x, y, height) + 1));
        file.put('\x80');
    }
    EXPECT_TRUE(file.good()) << "cannot write " << path;
    return path;
}

QImage Decode(std::string_view bmp) {
    return QImage::fromData(QByteArray::fromRawData(bmp.data(), static_cast<qsizetype>(bmp.size())),
                            "BMP");
}

// The image's rows as the window draws them: wrapped, not decoded.
QImage WrapRows(const MonoImage& image) {
    // Wraps the image's own row memory without copying it, with white as colour 1, so a set bit is
    // a white pixel and a clear bit a black one.
    QImage wrapped(image.Rows(), image.Width(), image.Height(),
                   static_cast<qsizetype>(image.RowStride()), QImage::Format_Mono);
    wrapped.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    return wrapped;
}

// The image is width × height pixels, black where `blocked`, white elsewhere, both
// as its BMP file decodes and as its rows are wrapped.
void ExpectImage(const MonoImage& image, int width, int height, const BlockedCells& blocked) {
    // QImage needs each row of wrapped data to start on a 32-bit boundary, so the row memory must
    // be aligned before it is wrapped.
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(image.Rows()) % 4, 0u) << "rows 32-bit aligned";
    // The same pixel check runs over the decoded BMP and over the wrapped rows, and SCOPED_TRACE
    // names the view that failed.
    for (const auto& [how, picture] :
         {std::pair{"BMP", Decode(image.Bmp())}, std::pair{"rows", WrapRows(image)}}) {
        SCOPED_TRACE(how);
        ASSERT_FALSE(picture.isNull()) << "the picture does not decode";
        ASSERT_EQ(picture.width(), width);
        ASSERT_EQ(picture.height(), height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QRgb expected = blocked(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                ASSERT_EQ(picture.pixel(x, y), expected) << "pixel " << x << ", " << y;
            }
        }
    }
}

void ExpectMap(const std::optional<MapGrid>& grid, int width, int height,
               const BlockedCells& blocked) {
    ASSERT_TRUE(grid.has_value()) << "the map was rejected";
    EXPECT_EQ(grid->Width, width);
    EXPECT_EQ(grid->Height, height);
    ExpectImage(grid->Picture, width, height, blocked);
}

TEST(MapGridFromBytes, ACellShowsAtItsOwnColumnAndRow) {
    std::string file = MapFileBytes(2, 3, kNoneBlocked);
    ASSERT_EQ(file.size(), 124u);
    // Records follow the 52-byte header column by column. Cell (1, 1) of a 2 × 3 map is therefore
    // record 1 × 3 + 1 = 4, and its flag byte sits at 52 + 48 + 1 = 101.
    file[52 + 12 * 4 + 1] = '\x80';  // record 4: column 1, row 1
    ExpectMap(MapGridFromExactBytes(file), 2, 3, [](int x, int y) { return x == 1 && y == 1; });
}

TEST(MapGridFromBytes, ImageMatchesPassabilityForManyShapes) {
    // A fixed seed keeps the random pattern the same on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<bool> noise(200 * 70);
    for (auto&& cell : noise) {
        cell = random() % 2 == 0;
    }
    // Widths of 31, 32 and 33 cover rows just under, at and just over one 32-bit word of pixels.
    const struct {
        const char* Name;
        std::uint16_t Width, Height;
        BlockedCells Blocked;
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
        SCOPED_TRACE(c.Name);
        ExpectMap(MapGridFromExactBytes(MapFileBytes(c.Width, c.Height, c.Blocked)), c.Width,
                  c.Height, c.Blocked);
    }
}

TEST(MapGridFromBytes, OnlyTheTopBitOfRecordByteOneBlocks) {
    const struct {
        unsigned char FlagByte;
        bool Blocked;
    } cases[] = {{0x00, false}, {0x7F, false}, {0x80, true}, {0x81, true}, {0xFF, true}};
    for (const int otherBytes : {0x00, 0x80, 0xFF}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "flag byte " << int(c.FlagByte) << ", other bytes " << otherBytes);
            // A 2 × 2 map: cell (1, 0) under test, cell (0, 1) blocked, the rest passable.
            std::string file = MapFileBytes(2, 2, [](int x, int y) { return x == 0 && y == 1; });
            // Every byte of every record except byte 1 is set to otherBytes, so the result may
            // depend only on the flag byte: 0x7F blocks nothing, while 0x80 and above block.
            for (std::size_t at = 52; at < file.size(); ++at) {
                if ((at - 52) % 12 != 1) {
                    file[at] = static_cast<char>(otherBytes);
                }
            }
            // MapCellOffset(1, 0, 2) is the start of cell (1, 0)'s record in a map two cells tall.
            file[MapCellOffset(1, 0, 2) + 1] = static_cast<char>(c.FlagByte);
            ExpectMap(MapGridFromExactBytes(file), 2, 2, [&](int x, int y) {
                return (x == 0 && y == 1) || (x == 1 && y == 0 && c.Blocked);
            });
        }
    }
}

TEST(MapGridFromBytes, IgnoresRecordsBeyondTheMap) {
    const BlockedCells diagonal = [](int x, int y) { return x == y; };
    std::string file = MapFileBytes(3, 2, diagonal);
    // Three extra records after the last cell must not change the 3 × 2 map.
    for (const char extra : {'\x00', '\xFF', '\x00'}) {
        file += std::string(12, extra);
    }
    ExpectMap(MapGridFromExactBytes(file), 3, 2, diagonal);
    // A 3 × 3 map whose header says 2 × 3: its first two columns are the map.
    ExpectMap(MapGridFromExactBytes(WithMapSize(MapFileBytes(3, 3, diagonal), 2, 3)), 2, 3,
              diagonal);
}

// Files that are not whole maps, each rejected without a read past its end.
TEST(MapGridFromBytes, RejectsFilesThatAreNotWholeMaps) {
    const std::string valid = MapFileBytes(4, 3, kNoneBlocked);
    // The untouched file must load, so each case below fails only because of its own change.
    ASSERT_TRUE(MapGridFromExactBytes(valid));
    struct Case {
        std::string Name;
        std::string Bytes;
    };
    std::vector<Case> cases = {
        {"no bytes", ""},
        {"one byte less", valid.substr(0, valid.size() - 1)},
        {"cut inside the last record", valid.substr(0, valid.size() - 5)},
        {"title cut at 17 bytes", valid.substr(0, 17)},
        {"title one byte later",
         valid.substr(0, 5) + valid.substr(4, 13) + valid.substr(18, 35) + valid.substr(52)},
        // Lengths below the header's that miss it by whole records.
        {"28 bytes claiming cells", MapHeader(4, 3, 28)},
        {"40 bytes claiming cells", MapHeader(4, 3, 40)},
        {"28 bytes claiming no cells", MapHeader(0, 0, 28)},
        {"header alone claiming cells", MapHeader(4, 3, 52)},
        {"one record short", MapHeader(4, 3, valid.size() - 12)},
        {"4 × 3 claimed by the 9 records of a 3 × 3 map",
         WithMapSize(MapFileBytes(3, 3, kNoneBlocked), 4, 3)},
        {"65535 × 65535 claimed by a small file", WithMapSize(valid, 65535, 65535)},
        {"width 0", MapHeader(0, 3, valid.size())},
        {"height 0", MapHeader(4, 0, valid.size())},
        {"width and height 0, no records", MapHeader(0, 0, 52)},
    };
    // Any title byte changed by one, or to the other letter case.
    for (std::size_t at = 5; at < 18; ++at) {
        // Each title byte from offset 5 up to 17 is moved by one or by the distance between letter
        // cases, and every such change must be refused, so the title is compared exactly, case
        // included.
        for (const int delta : {1, 'a' - 'A', -('a' - 'A')}) {
            std::string changed = valid;
            changed[at] = static_cast<char>(changed[at] + delta);
            cases.push_back({"title byte " + std::to_string(at) + " as " +
                                 std::to_string(static_cast<unsigned char>(changed[at])),
                             changed});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(MapGridFromExactBytes(c.Bytes));
    }
}

TEST(MapGridFromBytes, RejectsAHugeClaimWithoutAllocatingForIt) {
    // A header alone that claims 65535 × 65535 cells must be refused before anything sized for
    // that claim is allocated; the call may use less than 1 KiB.
    const std::string file = MapHeader(65535, 65535, 52);
    const tools::AllocationMeter meter;
    EXPECT_FALSE(MapGridFromBytes(file));
    EXPECT_LT(meter.PeakBytes(), 1024u);
}

TEST(MonoImage, GivesNoImageWithoutPixelsOrBeyondTheLargestSide) {
    // A side must be from 1 to 65535 pixels: zero, a negative value or 65536 on either side gives
    // no image.
    EXPECT_FALSE(CreateImage(0, 5));
    EXPECT_FALSE(CreateImage(5, 0));
    EXPECT_FALSE(CreateImage(-1, 5));
    EXPECT_FALSE(CreateImage(65536, 1));
    EXPECT_FALSE(CreateImage(1, 65536));
    EXPECT_TRUE(CreateImage(65535, 1));
}

TEST(MonoImage, PaintsEightPixelsAtOnceAndDropsWhatLiesOutside) {
    auto image = CreateImage(9, 2);
    ASSERT_TRUE(image);
    // A new image is all black, and the highest bit is the leftmost of the eight columns, so
    // 0b0001'0000 whitens only column 3 of row 0.
    SetEightImagePixels(*image, 0, 0, 0b0001'0000);  // column 3 white
    // At x = 8 only the first of the eight bits lands inside a 9-pixel row. Calls at x = 3, which
    // is off the multiple-of-8 grid, or at a row or column outside the image change nothing.
    SetEightImagePixels(*image, 8, 1, 0xFF);         // only column 8 lies inside
    SetEightImagePixels(*image, 3, 1, 0xFF);         // off the 8-pixel grid
    SetEightImagePixels(*image, 0, 2, 0xFF);         // below the last row
    SetEightImagePixels(*image, -8, 0, 0xFF);
    ExpectImage(*image, 9, 2,
                [](int x, int y) { return !((x == 8 && y == 1) || (x == 3 && y == 0)); });
}

class LoadMapGridTest : public ::testing::Test {
protected:
    // Each test gets its own temporary folder, so file names such as 0.MAP can repeat from test to
    // test.
    testing::TempFolder Folder;
};

TEST_F(LoadMapGridTest, ReadsTheMapInTheFile) {
    const BlockedCells blocked = [](int x, int y) { return x * y % 4 == 1; };
    const std::string path = Folder.Write("3.MAP", MapFileBytes(13, 6, blocked));
    ExpectMap(LoadMapGrid(path), 13, 6, blocked);
}

TEST_F(LoadMapGridTest, ReadsThePictureAndTheWallsInOnePass) {
    const BlockedCells blocked = [](int x, int y) { return (x * 7 + y * 3) % 5 == 0; };
    // Widths around the eight- and 64-cell steps in which the walls become the picture.
    for (const int width : {1, 7, 8, 9, 63, 64, 65, 130}) {
        SCOPED_TRACE(width);
        const std::string path =
            Folder.Write("4.MAP", MapFileBytes(static_cast<std::uint16_t>(width), 5, blocked));
        // The grid and the walls come from one read of the file, and a cell must be a back wall
        // exactly where it is blocked.
        const MapWithWalls map = LoadMapWithWalls(path);
        ExpectMap(map.Load.Grid, width, 5, blocked);
        ASSERT_TRUE(map.Walls);
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < 5; ++y) {
                EXPECT_EQ(map.Walls->IsBackWall(x, y), blocked(x, y)) << x << "," << y;
            }
        }
    }
    // A missing file gives FileNotFound and no walls.
    const MapWithWalls missing = LoadMapWithWalls(Folder.File("9.MAP"));
    EXPECT_EQ(missing.Load.Refusal, MapRefusal::FileNotFound);
    EXPECT_FALSE(missing.Walls);
}

TEST_F(LoadMapGridTest, SaysWhyAMapIsRefused) {
    EXPECT_FALSE(LoadMapGridWithReason(Folder.File("0.MAP")).Grid);
    EXPECT_FALSE(LoadMapGridWithReason(Folder.Path()).Grid);
    // The refused loads above must not create the file, or anything else, in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(PathFromText(Folder.Path())))
        << "nothing is made in the folder";
    const std::string folderPath = Folder.Path();
    // 5.map exists only in lower case, so asking for 5.MAP finds it, refuses its contents as
    // NotAMap, and reports the lower-case path that was found.
    const std::string lowerCase = Folder.Write("5.map", "Legend of mir, but not a map");
    const struct {
        const char* Name;
        std::string Path;
        MapRefusal Refusal;
        std::string Named;  // the path the result names: the file found, else the one asked for
    } cases[] = {
        {"no file", Folder.File("0.MAP"), MapRefusal::FileNotFound, Folder.File("0.MAP")},
        {"no name", Folder.File(".MAP"), MapRefusal::FileNotFound, Folder.File(".MAP")},
        {"a folder", folderPath, MapRefusal::FileNotFound, folderPath},
        {"too short for a header", Folder.Write("1.MAP", "Legend of mir, but not a map"),
         MapRefusal::NotAMap, Folder.File("1.MAP")},
        {"title in lower case", Folder.Write("2.MAP", MapHeader(1, 1, 64).replace(5, 6, "legend")),
         MapRefusal::NotAMap, Folder.File("2.MAP")},
        {"no cells", Folder.Write("3.MAP", MapFileBytes(0, 0, kNoneBlocked)), MapRefusal::NotAMap,
         Folder.File("3.MAP")},
        {"one record missing", Folder.Write("4.MAP", MapHeader(4, 3, 52 + 11 * 12)),
         MapRefusal::NotAMap, Folder.File("4.MAP")},
        {"found in other letter case", Folder.File("5.MAP"), MapRefusal::NotAMap, lowerCase},
        {"the Map 2010 Ver 1.0 format",
         Folder.Write("6.MAP", std::string(kMap2010Title) + std::string(200, '\x01')),
         MapRefusal::Map2010, Folder.File("6.MAP")},
        {"that title alone", Folder.Write("7.MAP", std::string(kMap2010Title)), MapRefusal::Map2010,
         Folder.File("7.MAP")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const MapLoadResult result = LoadMapGridWithReason(c.Path);
        EXPECT_FALSE(result.Grid);
        EXPECT_EQ(result.Refusal, c.Refusal);
        EXPECT_EQ(testing::ComparablePath(result.Path), testing::ComparablePath(c.Named));
    }
    // Anything but a regular file is refused at once, and says what it is.
    for (const auto& input : testing::NonRegularInputs(Folder)) {
        SCOPED_TRACE(input.What);
        const OpenedMapFile opened = OpenMapFile(input.Path);
        const bool folder = input.Kind == FileKind::Folder;
        // A folder is refused as FileNotFound and every other non-regular entry as Unreadable,
        // while the failure always records NotRegular and the kind of entry that was found.
        EXPECT_EQ(opened.Refusal, folder ? MapRefusal::FileNotFound : MapRefusal::Unreadable);
        EXPECT_EQ(opened.Failure.Refusal, ReadRefusal::NotRegular);
        EXPECT_EQ(opened.Failure.Kind, input.Kind);
    }
    // Too large: the size the header claims comes with the refusal.
    for (const auto& [width, height] :
         {std::pair<std::uint16_t, std::uint16_t>{16385, 1}, {1, 16385}}) {
        const MapLoadResult result =
            LoadMapGridWithReason(Folder.Write("6.MAP", MapFileBytes(width, height, kNoneBlocked)));
        EXPECT_FALSE(result.Grid);
        EXPECT_EQ(result.Refusal, MapRefusal::TooLarge);
        EXPECT_EQ(result.ClaimedWidth, width);
        EXPECT_EQ(result.ClaimedHeight, height);
    }
}

TEST_F(LoadMapGridTest, ShowsMapsUpTo16384CellsWideOrTall) {
    for (const auto& [width, height] :
         {std::pair<std::uint16_t, std::uint16_t>{16384, 1}, {1, 16384}}) {
        const MapLoadResult result =
            LoadMapGridWithReason(Folder.Write("0.MAP", MapFileBytes(width, height, kNoneBlocked)));
        ASSERT_TRUE(result.Grid) << width << " × " << height;
        EXPECT_EQ(result.Refusal, MapRefusal::None);
        EXPECT_EQ(result.Grid->Picture.Width(), width);
        EXPECT_EQ(result.Grid->Picture.Height(), height);
        // Reading from bytes keeps the same 16384-cell limit as loading from a file.
        EXPECT_TRUE(MapGridFromBytes(MapFileBytes(width, height, kNoneBlocked)));
    }
    EXPECT_FALSE(MapGridFromBytes(MapFileBytes(16385, 1, kNoneBlocked)));
    EXPECT_FALSE(MapGridFromBytes(MapFileBytes(1, 16385, kNoneBlocked)));
}

TEST_F(LoadMapGridTest, RefusesA65535By65535MapWithoutReadingOrAllocatingForIt) {
    // 51.5 GB of records, nearly all of them a hole in the file.
    const std::string path = WriteSparseMap(Folder, "huge.MAP", 65535, 65535, {{70, 9}});
    const tools::AllocationMeter meter;
    const MapLoadResult result = LoadMapGridWithReason(path);
    // Only the header is looked at, so the peak heap use stays below 4 KiB even though the records
    // claimed would fill tens of gigabytes.
    EXPECT_LT(meter.PeakBytes(), 4096u);
    EXPECT_FALSE(result.Grid);
    EXPECT_EQ(result.Refusal, MapRefusal::TooLarge);
    EXPECT_EQ(result.Path, path);
    EXPECT_EQ(result.ClaimedWidth, 65535);
    EXPECT_EQ(result.ClaimedHeight, 65535);
}

TEST_F(LoadMapGridTest, ShowsA6000By6000MapWithOnlyItsPictureOnTheHeap) {
    const std::vector<std::pair<int, int>> blocked = {
        {0, 0}, {5999, 5999}, {3000, 1234}, {7, 5992}, {5999, 1}};
    const std::string path = WriteSparseMap(Folder, "6000.MAP", 6000, 6000, blocked);
    const tools::AllocationMeter meter;
    const MapLoadResult result = LoadMapGridWithReason(path);
    const std::size_t peak = meter.PeakBytes();
    ASSERT_TRUE(result.Grid);
    const MonoImage& picture = result.Grid->Picture;
    EXPECT_EQ(picture.Width(), 6000);
    EXPECT_EQ(picture.Height(), 6000);
    EXPECT_EQ(picture.RowStride(), 752u);  // 6000 bits padded to 188 words of 32 bits
    // The heap may hold the BMP picture plus 64 KiB, far below the 432 MB of records, so the
    // records are not copied onto the heap.
    EXPECT_LT(peak, picture.Bmp().size() + 64 * 1024) << "the file is not copied";
    const QImage rows = WrapRows(picture);
    for (const auto& [x, y] : blocked) {
        EXPECT_EQ(rows.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
        // Mirroring each blocked cell to column 5999 - x lands on a white pixel, because none of
        // the five blocked cells has its mirror image blocked.
        EXPECT_EQ(rows.pixel(5999 - x, y), qRgb(255, 255, 255)) << 5999 - x << ", " << y;
    }
    std::size_t white = 0;
    // Counting set bits over each row's full stride counts white pixels with the padding included,
    // so the total equals all cells minus the five blocked ones only if the padding bits are
    // clear.
    for (std::size_t at = 0; at < picture.RowStride() * 6000; ++at) {
        white += static_cast<std::size_t>(std::popcount(picture.Rows()[at]));
    }
    EXPECT_EQ(white, 6000u * 6000u - blocked.size());
}

#ifdef KESTRUNE_LIMITS_ADDRESS_SPACE
TEST_F(LoadMapGridTest, SaysSoWhenThereIsNoMemoryForTheMap) {
    const std::string path = WriteSparseMap(Folder, "6000.MAP", 6000, 6000, {});
    // Address space for 64 MB more than the test holds: not for the file's 432 MB,
    // mapped or read.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    ASSERT_TRUE(statm >> pages);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &before), 0);
    rlimit tight = before;
    // The first number in /proc/self/statm is the process's total virtual size in pages, and the
    // limit is that size in bytes plus 64 MiB.
    tight.rlim_cur = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + (64u << 20);
    ASSERT_EQ(setrlimit(RLIMIT_AS, &tight), 0);
    const MapLoadResult result = LoadMapGridWithReason(path);
    // The old limit is restored before the checks, so a failed expectation does not leave the rest
    // of the run short of address space.
    setrlimit(RLIMIT_AS, &before);
    EXPECT_FALSE(result.Grid);
    EXPECT_EQ(result.Refusal, MapRefusal::OutOfMemory);
}
#endif

TEST_F(LoadMapGridTest, OpensAFileNamedInOtherLetterCase) {
    Folder.Write("0.map", MapFileBytes(2, 2, kNoneBlocked));
    // Only 0.map exists, and asking for 0.MAP still loads it.
    ExpectMap(LoadMapGrid(Folder.File("0.MAP")), 2, 2, kNoneBlocked);
}

}  // namespace
}  // namespace kestrune
