// Text operations on UTF-8 text. Positions and lengths count characters
// (Unicode code points), never bytes, and are 1-based; a search that finds
// nothing gives -1. A start below 1 counts as 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// Position of the first `needle` at or after `start`, or -1; a start past the
// end gives -1 and an empty needle is found at `start`. Letter case counts.
int FindText(std::string_view text, std::string_view needle, int start = 1);

// The first `n` characters.
std::string LeftOfText(std::string_view text, int n);

// The last `n` characters.
std::string RightOfText(std::string_view text, int n);

// `length` characters from `start`; a length below 1 gives the empty text.
std::string MiddleOfText(std::string_view text, int start, int length);

// The text without spaces at either end (other blanks stay).
std::string TrimText(std::string_view text);

// The parts between separators, in order. With a limit of 1 or more, at most
// `limit` parts, the last one keeping the rest. A trailing separator gives an
// empty last part; a text without the separator, "" included, is one part.
std::vector<std::string> SplitText(std::string_view text, std::string_view separator,
                                   int limit = -1);

// True when the texts are equal but for the letter case of A to Z.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

// The text with A to Z in lower case, every other byte as it is: a key under which
// texts equal for EqualIgnoringAsciiCase meet.
std::string AsciiLowerCase(std::string_view text);

// The one-character text of a Unicode code point; U+FFFD for a code that is
// not a character (a surrogate or beyond U+10FFFF).
std::string CharFromCode(char32_t code);

// The text with `length` characters from `start` replaced by `replacement`
// (inserted there for a length below 1; appended for a start past the end).
std::string ReplaceInText(std::string_view text, int start, int length,
                          std::string_view replacement);

}  // namespace kestrune
