/*
 * Tests the conversions between numbers and text. TextToNumber reads a leading decimal number and
 * gives 0 when none starts. NumberToText writes whole values without a point and fractions that
 * read back exactly. TruncateToInt32 keeps the low 32 bits, and IsBelow and IsAbove treat near
 * values as equal.
 */
#include "core/text/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace kestrune {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(TextToNumber, ReadsTheLeadingDecimalNumber) {
    struct Case {
        std::string_view Text;
        double Expected;
    };
    // Leading spaces and tabs are skipped and one sign is taken; reading stops at the first
    // character that does not continue a plain decimal, so "1e3" and "1,5" both give 1, and hex,
    // "inf" and "nan" give 0.
    const Case cases[] = {
        {"10", 10},     {"000", 0},    {"", 0},       {"2.9", 2.9},
        {"-1.5", -1.5}, {"12abc", 12}, {"abc", 0},    {".", 0},
        {"-", 0},       {"+5", 5},     {".5", 0.5},   {"5.", 5},
        {"-.5", -0.5},  {"1e3", 1},    {"1,5", 1},    {"--5", 0},
        {"+-5", 0},     {" 7", 7},     {"\t 7 x", 7}, {"   ", 0},
        {"0x1A", 0},    {"inf", 0},    {"nan", 0},    {"2147483648", 2147483648.0},
        {"１２", 0},  // full-width digits are not digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToNumber(c.Text), c.Expected) << '"' << c.Text << '"';
    }
}

// A 1 followed by 400 zeros is past the largest double, near 1.8e308, so it reads as infinity;
// with 400 zeros after the point, the 1 lies below the smallest subnormal, so it reads as 0.
TEST(TextToNumber, NumbersTooLongForADouble) {
    EXPECT_EQ(TextToNumber("1" + std::string(400, '0')), kInfinity);
    EXPECT_EQ(TextToNumber("-1" + std::string(400, '0')), -kInfinity);
    EXPECT_EQ(TextToNumber("0." + std::string(400, '0') + "1"), 0);
}

TEST(TextToNumber, IgnoresTheUsersLocale) {
    // The name is copied at once because a later setlocale call may overwrite the string it points
    // to.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    // POSIX names, then a Windows name.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "German_Germany.1252") == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    EXPECT_EQ(TextToNumber("2.5"), 2.5);
    EXPECT_EQ(NumberToText(2.5), "2.5");
    // EXPECT rather than ASSERT keeps the test running after a mismatch, so the locale is put back
    // either way.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberToText, WholeNumbersPlainAndFractionsShortest) {
    struct Case {
        double Value;
        std::string_view Expected;
    };
    const Case cases[] = {
        {1.0, "1"},
        {0, "0"},
        {-0.0, "0"},
        {-3, "-3"},
        {2147483647, "2147483647"},
        {-2147483648.0, "-2147483648"},
        {1e20, "100000000000000000000"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {-1.5, "-1.5"},
        {1e-7, "0.0000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberToText(c.Value), c.Expected) << c.Value;
    }
}

TEST(NumberToText, FractionsReadBackToTheSameValue) {
    // 0.1 + 0.2 is just above 0.3 and must not shorten to "0.3"; 5e-324 is the smallest positive
    // subnormal.
    for (const double value : {1.0 / 3, -2.0 / 7, 123456.789, 0.1 + 0.2, 5e-324}) {
        EXPECT_EQ(TextToNumber(NumberToText(value)), value) << NumberToText(value);
    }
}

TEST(TruncateToInt32, TruncatesTowardZeroAndKeepsTheLow32Bits) {
    struct Case {
        double Value;
        std::int32_t Expected;
    };
    // Worked case: -2147483649 is -2^31 - 1, whose low 32 bits are 7FFFFFFF, so it wraps to
    // 2147483647.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {-0.5, 0},
        {2147483647.9, 2147483647},
        {2147483648.0, -2147483648},
        {4294967295.0, -1},
        {4294967296.0 + 5, 5},
        {-2147483649.0, 2147483647},
        {9223372036854774784.0, -1024},  // the largest double below 2^63
        {-9223372036854775808.0, 0},     // -2^63 itself: low bits all zero
        {9223372036854775808.0, 0},      // 2^63 and beyond are out of range
        {1e300, 0},
        {-1e300, 0},
        {kInfinity, 0},
        {-kInfinity, 0},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TruncateToInt32(c.Value), c.Expected) << c.Value;
    }
}

// A gap of 5e-8 still counts as equal and a gap of 2e-7 does not, so the tolerance lies between
// them; equal values are neither below nor above.
TEST(BoundComparisons, CountValuesWithinTheToleranceAsEqual) {
    EXPECT_TRUE(IsBelow(-0.5, 0));
    EXPECT_FALSE(IsBelow(-0.00000005, 0));
    EXPECT_FALSE(IsBelow(0, 0));
    EXPECT_TRUE(IsBelow(-0.0000002, 0));
    EXPECT_TRUE(IsAbove(12.5, 12));
    EXPECT_FALSE(IsAbove(12.00000005, 12));
    EXPECT_FALSE(IsAbove(11, 12));
    EXPECT_TRUE(IsAbove(12.0000002, 12));
}

}  // namespace
}  // namespace kestrune
