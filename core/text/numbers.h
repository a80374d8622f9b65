// Numbers read from texts and fields, and the program's integer conversion rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune {

// The leading decimal number of the text, independent of the locale; 0 when
// there is none ("12abc" gives 12, "" gives 0). Leading spaces and TABs are
// skipped; a sign may come first; digits may carry a fraction (".5", "2.");
// no exponent is read ("1e3" gives 1). A number too long for a double gives
// infinity, or 0 when its whole part is zero.
double TextToNumber(std::string_view text);

// Integers as plain decimal; a fraction as the shortest decimal that reads back
// to the same value. Never in exponent form; -0 gives "0".
std::string NumberToText(double value);

// The value with this many decimals, rounded, in the C locale: "2.50".
std::string FixedText(double value, int decimals);

// Truncates toward zero to a 64-bit integer and keeps its low 32 bits, read as
// signed. NaN, the infinities and values outside the 64-bit range give 0: the
// low 32 bits of the x86 "integer indefinite" 0x8000000000000000.
std::int32_t TruncateToInt32(double value);

// Comparisons against a fixed bound count values within 1e-7 of it as equal.
bool IsBelow(double value, double bound);
bool IsAbove(double value, double bound);

}  // namespace kestrune
