/*
 * Checks two helpers for editing spawn lines. ReplaceFields rewrites chosen fields of a line and
 * keeps every other byte, and RangeReaching gives the range a spawn needs to reach a cell at a
 * given offset.
 */
#include "core/spawns/spawn_edits.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(SpawnEdits, ReplacedFieldsKeepEveryOtherByte) {
    struct Case {
        const char* What;
        std::string_view Line;
        // One optional value per field, in line order: map, x, y, monster, range, count, time.
        // nullopt leaves that field's text as it is. A value for a field the line lacks adds
        // nothing, as the "15" for the range of a four-field line shows.
        FieldValues Values;
        std::string_view Expected;
    };
    const Case cases[] = {
        {"count and time of a TAB line with extra fields",
         "\t0\t10\t20\tHen\t5\t3\t60\t0 1 ",
         {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "12", "1"},
         "\t0\t10\t20\tHen\t5\t12\t1\t0 1 "},
        {"monster and range in runs of spaces",
         "0   1  2 Hen  5 3 60",
         {std::nullopt, std::nullopt, std::nullopt, "鹿", "15", std::nullopt, std::nullopt},
         "0   1  2 鹿  15 3 60"},
        {"map, x and y", "0 1 2 Hen 5 3 60", {"D01", "100", "-3"}, "D01 100 -3 Hen 5 3 60"},
        {"a field the line lacks stays missing",
         "0 1 2 Hen",
         {std::nullopt, std::nullopt, std::nullopt, "鹿", "15"},
         "0 1 2 鹿"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceFields(c.Line, c.Values), c.Expected) << c.What;
    }
}

// This is half the larger absolute offset, rounded toward zero: (20, 3) gives 20 / 2 = 10, (-3,
// -21) gives 21 / 2 = 10, and (1, 0) gives 0.
TEST(SpawnEdits, TheRangeReachingACellIsHalfTheLargerDistance) {
    EXPECT_EQ(RangeReaching(20, 3), 10);
    EXPECT_EQ(RangeReaching(-3, -21), 10);
    EXPECT_EQ(RangeReaching(1, 0), 0);
}

}  // namespace
}  // namespace kestrune
