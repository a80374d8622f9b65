// Fields of the server's text files, cut as the servers' loaders cut them: each
// field is what lies between runs of the separators that the loader names for it,
// and a number that is no clean whole number is read as 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace kestrune {

inline constexpr std::string_view kBlanks = " \t";
inline constexpr std::string_view kBlanksAndCommas = " ,\t";

// The line without the bytes up to and including the space at either end (blanks and
// control characters), as the loaders trim their lines.
std::string_view TrimLoaderLine(std::string_view line);

// True for a line that the loaders skip after trimming it: empty, or ";" first.
bool IsSkippedLine(std::string_view trimmed);

// Takes fields off the front of a text one by one.
class FieldCursor {
public:
    explicit FieldCursor(std::string_view text) : Rest_(text) {}

    // The next field: the separators before it are skipped, it runs to the next
    // separator or the end, and that one separator is taken with it. "" when nothing
    // but separators is left.
    std::string_view Next(std::string_view separators);

    // The next field, where one that starts with '"' runs to the closing '"' whatever
    // it holds and is given without the quotes (to the end when no quote closes it).
    std::string_view NextName(std::string_view separators);

    // What is left, from its first byte that is no separator.
    std::string_view Rest(std::string_view separators) const;

private:
    std::string_view Rest_;
};

// A number field as the loaders read it: its value, and whether it was a clean whole
// number (an optional sign and decimal digits within 32 bits); any other text,
// the empty one included, is read as 0.
struct LoaderNumber {
    std::int32_t Value = 0;
    bool Clean = false;
};
LoaderNumber ReadLoaderNumber(std::string_view field);

}  // namespace kestrune
