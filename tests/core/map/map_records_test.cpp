// Maps of the three record kinds, read by the passability image and by the walls.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <functional>
#include <random>
#include <vector>

#include "core/map/map_file.h"
#include "core/map/map_grid.h"
#include "core/map/map_walls.h"
#include "tests/support/temp_folder.h"
#include "tools/allocation_meter.h"
#include "tools/map_file_writer.h"

namespace kestrune {
namespace {

using CellTest = std::function<bool(int x, int y)>;
using tools::MapCellOffset;
using tools::MapFileBytes;
using tools::MapRecordKind;

// Bytes held in a buffer of exactly their size, so that a read past the end shows up
// under the address sanitizer.
struct ExactBytes {
    // Copies the bytes into a vector of exactly their length, so the view handed to the readers
    // ends where the file ends.
    explicit ExactBytes(std::string_view bytes) : Bytes(bytes.begin(), bytes.end()) {}
    std::string_view View() const { return {Bytes.data(), Bytes.size()}; }
    std::vector<char> Bytes;
};

// A random layer of cells, the same for the same seed.
CellTest Noise(unsigned seed, int width, int height) {
    // A fixed seed gives the same layer on every run; about one cell in three is set, since
    // random() % 3 == 0.
    std::mt19937 random(seed);
    // The vector is shared so that every copy of the returned lambda keeps it alive after Noise
    // returns.
    auto cells = std::make_shared<std::vector<bool>>(static_cast<std::size_t>(width * height));
    for (std::size_t i = 0; i < cells->size(); ++i) {
        (*cells)[i] = random() % 3 == 0;
    }
    // Cells are kept row by row: in a 70-wide layer, cell (3, 2) is index 2 * 70 + 3 = 143.
    return [cells, width](int x, int y) { return bool((*cells)[y * width + x]); };
}

// Sets every record byte other than the two wall flags to `value`, so that a reader
// that looks at the wrong byte or steps by the wrong size sees other cells.
std::string WithOtherRecordBytes(std::string file, std::size_t recordSize, char value) {
    // Records start after the 52-byte header. With 14-byte records, file byte 71 is 19 bytes in,
    // which is record 1, byte 5, so it is kept.
    for (std::size_t at = 52; at < file.size(); ++at) {
        const std::size_t inRecord = (at - 52) % recordSize;
        if (inRecord != 1 && inRecord != 5) {
            file[at] = value;
        }
    }
    return file;
}

// Only the back layer is compared, because the image shows passability alone. fromRawData wraps
// the bytes without copying them.
void ExpectImage(const MapGrid& grid, const CellTest& blocked) {
    const QImage image =
        QImage::fromData(QByteArray::fromRawData(grid.BmpBytes().data(),
                                                 static_cast<qsizetype>(grid.BmpBytes().size())),
                         "BMP");
    // These are asserts rather than expects, so the pixel loop never reads outside an image of the
    // wrong size.
    ASSERT_EQ(image.width(), grid.Width);
    ASSERT_EQ(image.height(), grid.Height);
    for (int y = 0; y < grid.Height; ++y) {
        for (int x = 0; x < grid.Width; ++x) {
            const QRgb expected = blocked(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            // Stops at the first wrong pixel, so a broken map reports one cell rather than
            // thousands.
            ASSERT_EQ(image.pixel(x, y), expected) << "pixel " << x << ", " << y;
        }
    }
}

// Checks each layer on its own, and checks that IsWall is their union, for every cell inside the
// map.
void ExpectWalls(const MapWalls& walls, int width, int height, const CellTest& back,
                 const CellTest& front) {
    ASSERT_EQ(walls.Width(), width);
    ASSERT_EQ(walls.Height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            ASSERT_EQ(walls.IsBackWall(x, y), back(x, y)) << "cell " << x << ", " << y;
            ASSERT_EQ(walls.IsFrontWall(x, y), front(x, y)) << "cell " << x << ", " << y;
            ASSERT_EQ(walls.IsWall(x, y), back(x, y) || front(x, y)) << "cell " << x << ", " << y;
        }
    }
}

// Byte 28 of the header selects the record size. In this table 2 gives 14 bytes, 6 gives 36, and
// every other value tried gives 12. Each file fills all non-flag record bytes with 0xFF, so a
// reader using the wrong stride or offset shows blocked cells where there are none.
TEST(MapRecordKinds, HeaderByte28NamesTheRecordSize) {
    const struct {
        std::uint8_t headerByte;
        std::size_t recordSize;
    } kinds[] = {{0, 12}, {0x24, 12}, {1, 12},    {2, 14},    {3, 12},
                 {6, 36}, {7, 12},    {0x0E, 12}, {0x82, 12}, {0xFF, 12}};
    const int width = 70, height = 9;  // rows longer than one 64-bit word
    const CellTest back = Noise(1, width, height);
    const CellTest front = Noise(2, width, height);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(::testing::Message() << "header byte " << int(kind.headerByte));
        const std::string file = WithOtherRecordBytes(
            MapFileBytes(width, height, {kind.headerByte, kind.recordSize}, back, front),
            kind.recordSize, '\xFF');
        // Both readers get the same exactly sized buffer, so either one reading past the last
        // record is caught.
        const ExactBytes exact(file);
        const auto grid = MapGridFromBytes(exact.View());
        ASSERT_TRUE(grid);
        ExpectImage(*grid, back);
        const auto walls = MapWallsFromBytes(exact.View());
        ASSERT_TRUE(walls);
        ExpectWalls(*walls, width, height, back, front);
    }
}

// A file must reach at least header plus every record: for a 4 × 3 map of 12-byte records that is
// 52 + 12 * 12 = 196 bytes. Anything after that, even part of a record, is accepted.
TEST(MapRecordKinds, TheFileMustHoldEveryRecordOfItsKindAndMayHoldMore) {
    const CellTest none = [](int, int) { return false; };
    for (const MapRecordKind kind :
         {tools::kTwelveByteRecords, tools::kFourteenByteRecords, tools::kThirtySixByteRecords}) {
        SCOPED_TRACE(::testing::Message() << kind.RecordSize << "-byte records");
        const std::string whole = MapFileBytes(4, 3, kind, none, none);
        const struct {
            const char* what;
            std::string bytes;
            bool read;
        } cases[] = {
            {"exactly every record", whole, true},
            {"one byte more", whole + '\x80', true},
            {"part of one more record", whole + std::string(kind.RecordSize - 1, '\x80'), true},
            {"two more records", whole + std::string(2 * kind.RecordSize, '\x80'), true},
            {"one byte less", whole.substr(0, whole.size() - 1), false},
            {"the header alone", whole.substr(0, 52), false},
            {"cut inside the header", whole.substr(0, 40), false},
        };
        // The grid reader and the wall reader must agree on every case.
        for (const auto& c : cases) {
            const ExactBytes exact(c.bytes);
            EXPECT_EQ(MapGridFromBytes(exact.View()).has_value(), c.read) << c.what;
            EXPECT_EQ(MapWallsFromBytes(exact.View()).has_value(), c.read) << c.what;
        }
    }
}

// Some maps carry a wrong kind byte: when the file is not exactly as long as the
// header's kind makes it, but another kind's records fill it exactly, that kind is
// read, and the opened file says so.
TEST(MapRecordKinds, TheFileSizeChoosesAnotherKindThatFitsItExactly) {
    // The map has 70 × 9 = 630 cells. With 14-byte records it is 52 + 8820 bytes; a byte more fits
    // neither 12-byte records (7560) nor 14-byte ones exactly, and is too short for 36-byte ones
    // (22680), so it is refused. Under header byte 0 a byte more is still read as 12-byte records,
    // because the named kind fits with room to spare.
    const int width = 70, height = 9;
    const CellTest back = Noise(3, width, height);
    const CellTest front = Noise(4, width, height);
    const struct {
        const char* what;
        std::uint8_t headerByte;
        std::size_t writtenSize;  // the records written under that header byte
        std::string extra;        // bytes after the last record
        std::size_t readSize;     // 0: no map
        bool noted;
    } cases[] = {
        {"14 named, 36 written", 2, 36, "", 36, true},
        {"36 named, 12 written", 6, 12, "", 12, true},
        {"12 named, 14 written", 0x24, 14, "", 14, true},
        {"36 named, 14 written", 6, 14, "", 14, true},
        {"the kind named", 2, 14, "", 14, false},
        {"the kind named and a byte more", 0, 12, "\x80", 12, false},
        {"36 named, 14 written and a byte more", 6, 14, "\x80", 0, false},
    };
    testing::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file =
            MapFileBytes(width, height, {c.headerByte, c.writtenSize}, back, front) + c.extra;
        // The walls are read from memory here, while the grid is read below from the same bytes
        // written to disk.
        const auto walls = MapWallsFromBytes(ExactBytes(file).View());
        ASSERT_EQ(walls.has_value(), c.readSize != 0);
        OpenedMapFile opened = OpenMapFile(folder.Write("0.map", file));
        // A case with no map must be refused with NotAMap, and has nothing further to check.
        if (c.readSize == 0) {
            EXPECT_EQ(opened.Refusal, MapRefusal::NotAMap);
            continue;
        }
        ExpectWalls(*walls, width, height, back, front);
        ASSERT_EQ(opened.Refusal, MapRefusal::None);
        EXPECT_EQ(opened.Header.RecordSize, c.readSize);
        ASSERT_EQ(opened.KindBySize.has_value(), c.noted);
        if (c.noted) {
            // The note records both sizes, for example header byte 6 naming 36 against the 14 the
            // file fits.
            EXPECT_EQ(opened.KindBySize->HeaderRecordSize, MapRecordSize(c.headerByte));
            EXPECT_EQ(opened.KindBySize->FileRecordSize, c.readSize);
        }
        // Loading the grid by path must give the same image and carry the same note as opening the
        // file.
        const MapLoadResult loaded = LoadMapGridWithReason(opened.Path);
        ASSERT_TRUE(loaded.Grid);
        ExpectImage(*loaded.Grid, back);
        EXPECT_EQ(loaded.KindBySize.has_value(), c.noted);
    }
}

// The three-argument MapFileBytes writes no front walls, so identical BMP bytes show that the
// front layer never reaches the image.
TEST(MapRecordKinds, FrontLayerWallsLeaveTheImageByteForByte) {
    const int width = 33, height = 17;
    const CellTest back = Noise(3, width, height);
    const auto plain = MapGridFromBytes(MapFileBytes(width, height, back));
    const auto fronted = MapGridFromBytes(
        MapFileBytes(width, height, tools::kTwelveByteRecords, back, Noise(4, width, height)));
    ASSERT_TRUE(plain && fronted);
    EXPECT_EQ(plain->BmpBytes(), fronted->BmpBytes());
}

// Only bit 7 of byte 5 counts: 0x7F there, 0xFF in the bytes beside it and 0x80 in byte 3 all
// leave the cell open.
TEST(MapWalls, OnlyTheTopBitOfRecordByteFiveIsAFrontWall) {
    const struct {
        std::size_t byte;
        unsigned char value;
        bool frontWall;
    } cases[] = {{5, 0x80, true},  {5, 0xFF, true},  {5, 0x7F, false},
                 {4, 0xFF, false}, {6, 0xFF, false}, {3, 0x80, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "byte " << c.byte << " = " << int(c.value));
        std::string file = MapFileBytes(2, 2, [](int, int) { return false; });
        // Only the record of cell (1, 0) changes; every other cell must stay open on both layers.
        file[MapCellOffset(1, 0, 2) + c.byte] = static_cast<char>(c.value);
        const auto walls = MapWallsFromBytes(file);
        ASSERT_TRUE(walls);
        ExpectWalls(
            *walls, 2, 2, [](int, int) { return false; },
            [&](int x, int y) { return x == 1 && y == 0 && c.frontWall; });
    }
}

// Coordinates on either side of the map, including (65, 1) far past a width of 3, count as walls
// and are not contained. The open cell (2, 1) shows that inside cells are not walls by default.
TEST(MapWalls, CellsOutsideTheMapAreWalls) {
    const auto walls = MapWallsFromBytes(MapFileBytes(3, 2, [](int, int) { return false; }));
    ASSERT_TRUE(walls);
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {65, 1}}) {
        EXPECT_FALSE(walls->Contains(x, y));
        EXPECT_TRUE(walls->IsWall(x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(walls->IsWall(2, 1));
}

TEST(MapWalls, AllWallsLooksAtTheSquareWithinTheMapOnly) {
    // 130 columns (three words a row), 4 rows; the one open cell of either layer is
    // (100, 2); column 0 is open on the back layer but a front wall.
    const CellTest back = [](int x, int y) { return !(x == 100 && y == 2) && x != 0; };
    // Together the layers make every cell a wall except (100, 2).
    const CellTest front = [](int x, int) { return x == 0; };
    const auto walls =
        MapWallsFromBytes(MapFileBytes(130, 4, tools::kTwelveByteRecords, back, front));
    ASSERT_TRUE(walls);
    const struct {
        const char* what;
        int left, top, right, bottom;
        bool all;
    } cases[] = {
        {"the open cell alone", 100, 2, 100, 2, false},
        {"a square across three words holding it", 10, 0, 129, 3, false},
        {"a row beside it", 0, 1, 129, 1, true},
        {"the square up to just before it", 0, 0, 99, 3, true},
        {"the square from just after it", 101, 0, 129, 3, true},
        {"past every edge, without it", -50, -50, 99, 50, true},
        {"past every edge, with it", -50, -50, 500, 50, false},
        {"a word's exact span", 64, 0, 127, 3, false},
        {"a word's exact span, another row", 64, 3, 127, 3, true},
    };
    // Bounds are inclusive and are clipped to the map. The result is false exactly when (100, 2)
    // falls inside the clipped square: columns 64 to 127 over rows 0 to 3 hold it, but over row 3
    // alone they do not.
    for (const auto& c : cases) {
        EXPECT_EQ(walls->AllWalls(c.left, c.top, c.right, c.bottom), c.all) << c.what;
    }
}

// Bytes 0 to 3 at 0xFF claim 65535 × 65535 cells of 36-byte records, about 154.6 GB, in a file of
// one record. A peak under 1 KiB shows the claim is checked against the file's length before
// anything is allocated for it.
TEST(MapWalls, AHugeClaimIsRejectedWithoutAllocatingForIt) {
    std::string file = MapFileBytes(1, 1, [](int, int) { return false; });
    file[0] = file[1] = file[2] = file[3] = '\xFF';
    file[28] = 6;
    const tools::AllocationMeter meter;
    EXPECT_FALSE(MapWallsFromBytes(file));
    EXPECT_LT(meter.PeakBytes(), 1024u);
}

}  // namespace
}  // namespace kestrune
