/*
 * Maps 1-based character positions of UTF-8 text to byte offsets and back. SkipCharacters and
 * ByteOffsetOf walk forward over characters, and CharacterCount counts the characters that start
 * before an offset. CharacterRange combines them into the byte slice that LeftOfText, RightOfText
 * and MiddleOfText copy. FindText searches bytes and turns the offset it finds back into a
 * position.
 */
#include "text/text.h"

#include <algorithm>
#include <cstdint>

namespace kestrune {

namespace {

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Byte offset just past the first `count` characters, or the text's size when
// it has fewer.
std::size_t SkipCharacters(std::string_view text, std::int64_t count) {
    std::size_t offset = 0;
    // Each step passes one byte and the continuation bytes after it, so "é" (C3 A9) counts as one
    // character.
    for (std::int64_t i = 0; i < count && offset < text.size(); ++i) {
        ++offset;
        while (offset < text.size() && IsContinuationByte(text[offset])) {
            ++offset;
        }
    }
    return offset;
}

// Byte offset where the character at 1-based `position` (1 or more) begins.
std::size_t ByteOffsetOf(std::string_view text, int position) {
    return SkipCharacters(text, std::int64_t{position} - 1);
}

// The number of characters that begin before byte `offset`. A character begins
// at the first byte and at every byte that does not continue a sequence, so
// stray bytes in malformed text still count the same way everywhere.
int CharacterCount(std::string_view text, std::size_t offset = std::string_view::npos) {
    const std::string_view head = text.substr(0, offset);
    int count = 0;
    for (std::size_t i = 0; i < head.size(); ++i) {
        // Byte 0 always starts a character, even when it is a stray continuation byte. This
        // matches SkipCharacters, whose first step passes the first byte without testing it.
        count += (i == 0 || !IsContinuationByte(head[i])) ? 1 : 0;
    }
    return count;
}

// The bytes of `length` characters from the 1-based `start`.
std::string_view CharacterRange(std::string_view text, int start, int length) {
    if (length < 1) {
        return {};
    }
    start = std::max(start, 1);
    const std::size_t begin = ByteOffsetOf(text, start);
    // The end is measured in the tail from begin, so a length past the end stops at the text's
    // size.
    const std::size_t end = begin + SkipCharacters(text.substr(begin), length);
    return text.substr(begin, end - begin);
}

}  // namespace

int FindText(std::string_view text, std::string_view needle, int start) {
    start = std::max(start, 1);
    // A start past the last character gives -1 before any search: for "abc", start 4 gives -1.
    if (start > CharacterCount(text)) {
        return -1;
    }
    const std::size_t found = text.find(needle, ByteOffsetOf(text, start));
    // In "éa", "a" sits at byte 2 and one character starts before it, so the result is 2.
    return found == std::string_view::npos ? -1 : CharacterCount(text, found) + 1;
}

std::string LeftOfText(std::string_view text, int n) {
    return std::string(CharacterRange(text, 1, n));
}

std::string RightOfText(std::string_view text, int n) {
    if (n < 1) {
        return {};
    }
    const int count = CharacterCount(text);
    // For "abcde" and n = 2 the range starts at 5 - 2 + 1 = 4 and gives "de". With a larger n the
    // start falls below 1, CharacterRange lifts it to 1, and the whole text comes back.
    return std::string(CharacterRange(text, count - n + 1, std::min(n, count)));
}

std::string MiddleOfText(std::string_view text, int start, int length) {
    return std::string(CharacterRange(text, start, length));
}

std::string TrimText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::vector<std::string> SplitText(std::string_view text, std::string_view separator, int limit) {
    std::vector<std::string> parts;
    if (separator.empty()) {
        return {std::string(text)};
    }
    for (;;) {
        // Once limit - 1 parts exist, the search is skipped and the rest becomes the last part:
        // "a,b,c" with limit 2 gives "a" and "b,c".
        const bool lastAllowed = limit >= 1 && static_cast<int>(parts.size()) == limit - 1;
        const std::size_t found = lastAllowed ? std::string_view::npos : text.find(separator);
        if (found == std::string_view::npos) {
            parts.emplace_back(text);
            return parts;
        }
        parts.emplace_back(text.substr(0, found));
        text.remove_prefix(found + separator.size());
    }
}

namespace {

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

std::string AsciiLowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), AsciiLower);
    return lower;
}

std::string CharFromCode(char32_t code) {
    // Codes beyond U+10FFFF and surrogates become U+FFFD before encoding.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (code < 0x80) {
        return {byte(code)};
    }
    if (code < 0x800) {
        // U+00E9 gives 0xC0 | 0x03 = C3, then 0x80 | 0x29 = A9.
        return {byte(0xC0 | (code >> 6)), byte(0x80 | (code & 0x3F))};
    }
    if (code < 0x10000) {
        return {byte(0xE0 | (code >> 12)), byte(0x80 | ((code >> 6) & 0x3F)),
                byte(0x80 | (code & 0x3F))};
    }
    return {byte(0xF0 | (code >> 18)), byte(0x80 | ((code >> 12) & 0x3F)),
            byte(0x80 | ((code >> 6) & 0x3F)), byte(0x80 | (code & 0x3F))};
}

std::string ReplaceInText(std::string_view text, int start, int length,
                          std::string_view replacement) {
    start = std::max(start, 1);
    const std::size_t begin = ByteOffsetOf(text, start);
    // A negative length counts as 0, so begin equals end and the replacement is only inserted.
    const std::size_t end = begin + SkipCharacters(text.substr(begin), std::max(length, 0));
    std::string replaced(text.substr(0, begin));
    replaced += replacement;
    replaced += text.substr(end);
    return replaced;
}

}  // namespace kestrune
