#include "text/numbers.h"

#include <charconv>
#include <limits>

namespace kestrune {

namespace {

constexpr double kTolerance = 1e-7;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of an unsigned decimal ("12", "2.5", ".5", "7.") at the start of
// the text, ignoring what follows; 0 when the text does not start with one.
double LeadingUnsignedNumber(std::string_view text) {
    const bool startsWithNumber =
        !text.empty() &&
        (IsDigit(text[0]) || (text.size() > 1 && text[0] == '.' && IsDigit(text[1])));
    if (!startsWithNumber) {
        return 0;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when the whole part is not zero, else tiny.
        const std::string_view whole = text.substr(0, text.find_first_not_of("0123456789"));
        return whole.find_first_not_of('0') == std::string_view::npos
                   ? 0
                   : std::numeric_limits<double>::infinity();
    }
    return value;
}

}  // namespace

double TextToNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return 0;
    }
    text.remove_prefix(first);
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+') {
        text.remove_prefix(1);
    }
    const double magnitude = LeadingUnsignedNumber(text);
    return negative ? -magnitude : magnitude;
}

std::string NumberToText(double value) {
    if (value == 0) {
        value = 0;  // -0 prints as "0"
    }
    // Fixed notation keeps whole numbers free of exponents ("1e+20"); without a
    // precision it is still the shortest text that reads back to the value.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, end);
}

std::int32_t TruncateToInt32(double value) {
    constexpr double kInt64Limit = 9223372036854775808.0;  // 2^63
    if (!(value >= -kInt64Limit && value < kInt64Limit)) {
        return 0;
    }
    const auto truncated = static_cast<std::int64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(truncated));
}

bool IsBelow(double value, double bound) {
    return value < bound - kTolerance;
}

bool IsAbove(double value, double bound) {
    return value > bound + kTolerance;
}

std::string FixedText(double value, int decimals) {
    char text[64];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    return std::string(text, result.ptr);
}

}  // namespace kestrune
