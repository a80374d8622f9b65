/*
 * Tests reading a spawn line as a mark. ReadSpawnMark takes lines of at least seven fields whose x
 * and y are whole 32-bit numbers, reads the range as a double and reads the count leniently.
 * RangeSquare gives the square a range covers, and MoveSpawnLine rewrites x and y alone.
 */
#include "core/spawns/spawn_marks.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(ReadSpawnMark, ReadsSevenFieldLinesWithWholeCoordinates) {
    const std::optional<SpawnMark> mark = ReadSpawnMark("d021\t100  50\t鸡 2.7 2.9 8 extra");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Map, "d021");
    EXPECT_EQ(mark->X, 100);
    EXPECT_EQ(mark->Y, 50);
    EXPECT_EQ(mark->Monster, "鸡");
    EXPECT_DOUBLE_EQ(mark->Range, 2.7);
    EXPECT_EQ(mark->CountText, "2.9");
    EXPECT_EQ(mark->Count, 2);

    // None of these is a mark: empty, a comment, an include, six fields, an x of 1.5 or x, and a y
    // beyond 32 bits.
    for (const char* noSpawn : {"", ";0 1 2 M 1 1 1", "loadgen other.txt", "0 1 2 M 1 1",
                                "0 1.5 2 M 1 1 1", "0 x 2 M 1 1 1", "0 1 99999999999 M 1 1 1"}) {
        EXPECT_FALSE(ReadSpawnMark(noSpawn)) << noSpawn;
    }
}

TEST(ReadSpawnMark, CountsWhatTheCountFieldReadsAs) {
    // Count takes the leading number: "2.9" gives 2, "-1.5" gives -1, "abc" gives 0 and
    // "3monsters" gives 3. 4294967297 is 2^32 + 1, whose low 32 bits are 1.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"10", 10},   {"2.9", 2},       {"-1.5", -1},
        {"abc", 0},   {"3monsters", 3}, {"4294967297", 1},  // the low 32 bits
        {"1e400", 1},                                       // no exponent
    };
    for (const auto& [count, expected] : cases) {
        const std::string line = std::string("0 1 2 M 10 ") + count + " 8";
        // The count is the sixth field of this line, after a range of 10.
        EXPECT_EQ(ReadSpawnMark(line)->Count, expected) << count;
    }
}

// Corners are x and y minus and plus twice the range, truncated toward zero. Range 2.7 at (5, 5)
// gives 5 - 5.4 = -0.4 and 5 + 5.4 = 10.4, so 0 and 10. A negative range swaps the corners, and
// nothing clamps to the map.
TEST(RangeSquare, ReachesTwiceTheRangeTruncatedTowardZero) {
    struct Case {
        double X, Y, Range;
        SquareCorners Expected;
    };
    const Case cases[] = {
        {100, 50, 10, {80, 30, 120, 70}}, {100, 50, 0, {100, 50, 100, 50}},
        {100, 50, -5, {110, 60, 90, 40}},  // swapped
        {5, 5, 2.7, {0, 0, 10, 10}},       // -0.4 and 10.4 truncated
        {3, 4, 10, {-17, -16, 23, 24}},    // beyond the map's edge
    };
    for (const Case& c : cases) {
        const SquareCorners square = RangeSquare(c.X, c.Y, c.Range);
        EXPECT_EQ(square.Left, c.Expected.Left) << c.X << "," << c.Y << " r" << c.Range;
        EXPECT_EQ(square.Top, c.Expected.Top);
        EXPECT_EQ(square.Right, c.Expected.Right);
        EXPECT_EQ(square.Bottom, c.Expected.Bottom);
    }
}

TEST(MoveSpawnLine, ChangesXAndYAndKeepsEveryOtherByte) {
    const std::string line = "  d021\t7   50\t鸡 10 10 8 ; note";
    const SpawnMark mark = *ReadSpawnMark(line);
    EXPECT_EQ(MoveSpawnLine(line, mark, 1234, -5), "  d021\t1234   -5\t鸡 10 10 8 ; note");
}

}  // namespace
}  // namespace kestrune
