#include "platform/text_conversion.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace kestrune::platform {

namespace {

constexpr UINT kGb18030CodePage = 54936;
constexpr UINT kGbkCodePage = 936;
constexpr wchar_t kReplacement = 0xFFFD;
constexpr std::size_t kLongestCharacter = 4;  // bytes: UTF-8's longest; GBK's take 2
constexpr char kEncodeReplacement[] = "?";

// The code page calls count in int.
int CallSize(std::size_t size) {
    if (size > INT_MAX) {
        throw std::length_error("text too long to convert");
    }
    return static_cast<int>(size);
}

// Appends the UTF-16 form of bytes that hold only whole, valid characters;
// false, appending nothing, when they do not.
bool AppendStrictly(UINT codePage, std::string_view bytes, std::wstring& text) {
    if (bytes.empty()) {
        return true;
    }
    const int inSize = CallSize(bytes.size());
    const int outSize =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), inSize, nullptr, 0);
    if (outSize == 0) {
        return false;
    }
    const std::size_t start = text.size();
    text.resize(start + static_cast<std::size_t>(outSize));
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), inSize, text.data() + start,
                        outSize);
    return true;
}

// Splits bytes of a code page into runs of valid characters, handed to `valid`
// in UTF-16, and bytes that start no valid character, handed one by one to
// `invalid`. Valid bytes take one call; otherwise the bytes go character by
// character, the shortest run of bytes that converts being the next character.
template <typename Valid, typename Invalid>
void SplitCodePageBytes(UINT codePage, std::string_view bytes, Valid valid, Invalid invalid) {
    std::wstring run;
    if (AppendStrictly(codePage, bytes, run)) {
        valid(run);
        return;
    }
    while (!bytes.empty()) {
        const std::size_t longest = std::min(kLongestCharacter, bytes.size());
        std::size_t length = 1;
        while (length <= longest && !AppendStrictly(codePage, bytes.substr(0, length), run)) {
            ++length;
        }
        if (length > longest) {
            valid(run);
            run.clear();
            invalid(bytes.front());
            length = 1;
        }
        bytes.remove_prefix(length);
    }
    valid(run);
}

wchar_t Utf16UnitAt(std::string_view bytes, std::size_t i, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<wchar_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

// As SplitCodePageBytes, for UTF-16 bytes: a surrogate without its partner is
// an invalid unit, both of its bytes invalid, and so is an odd last byte.
template <typename Valid, typename Invalid>
void SplitUtf16Bytes(std::string_view bytes, bool bigEndian, Valid valid, Invalid invalid) {
    std::wstring run;
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const wchar_t unit = Utf16UnitAt(bytes, i, bigEndian);
        if (IS_HIGH_SURROGATE(unit) && i + 3 < bytes.size() &&
            IS_LOW_SURROGATE(Utf16UnitAt(bytes, i + 2, bigEndian))) {
            run += unit;
            run += Utf16UnitAt(bytes, i + 2, bigEndian);
            i += 2;
        } else if (IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit)) {
            valid(run);
            run.clear();
            invalid(bytes[i]);
            invalid(bytes[i + 1]);
        } else {
            run += unit;
        }
    }
    valid(run);
    if (i < bytes.size()) {
        invalid(bytes[i]);
    }
}

std::string Utf8FromUtf16(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int inSize = CallSize(text.size());
    const int outSize =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), inSize, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(outSize), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), inSize, bytes.data(), outSize, nullptr, nullptr);
    return bytes;
}

// GB18030 where Windows has it, as iconv on POSIX systems, so that both write the
// same bytes; code page 936 on a system without it (and under Wine).
UINT GbkFileCodePage() {
    static const UINT codePage =
        IsValidCodePage(kGb18030CodePage) ? kGb18030CodePage : kGbkCodePage;
    return codePage;
}

// Code page 936 has no character beyond the Basic Multilingual Plane: each
// surrogate pair becomes one U+FFFD, so that it is encoded as one "?".
std::wstring WithinBasicPlane(std::wstring_view text) {
    std::wstring kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1])) {
            kept += kReplacement;
            ++i;
        } else {
            kept += text[i];
        }
    }
    return kept;
}

std::string GbkFromUtf16(std::wstring_view text) {
    const UINT codePage = GbkFileCodePage();
    const bool gb18030 = codePage == kGb18030CodePage;
    const std::wstring wide = gb18030 ? std::wstring(text) : WithinBasicPlane(text);
    if (wide.empty()) {
        return {};
    }
    // GB18030 has bytes for every character and takes no flags. Code page 936
    // takes no best fit: a character without GBK bytes shows as "?", not as a look-alike.
    const DWORD flags = gb18030 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* replacement = gb18030 ? nullptr : kEncodeReplacement;
    const int inSize = CallSize(wide.size());
    const int outSize =
        WideCharToMultiByte(codePage, flags, wide.data(), inSize, nullptr, 0, replacement, nullptr);
    std::string bytes(static_cast<std::size_t>(outSize), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), inSize, bytes.data(), outSize, replacement,
                        nullptr);
    return bytes;
}

std::string Utf16Bytes(std::wstring_view text, bool bigEndian) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const wchar_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

std::string EncodeFromUtf16(std::wstring_view text, Charset charset) {
    switch (charset) {
        case Charset::Utf8:
            return Utf8FromUtf16(text);
        case Charset::Utf16Le:
        case Charset::Utf16Be:
            return Utf16Bytes(text, charset == Charset::Utf16Be);
        case Charset::Gbk:
            break;
    }
    return GbkFromUtf16(text);
}

}  // namespace

bool ConvertsGbkAsGb18030() {
    return GbkFileCodePage() == kGb18030CodePage;
}

std::string DecodeText(std::string_view bytes, Charset charset, const ByteReplacement& replace) {
    std::string text;
    const auto valid = [&text](std::wstring_view run) { text += Utf8FromUtf16(run); };
    const auto invalid = [&](char byte) { text += replace(static_cast<unsigned char>(byte)); };
    if (charset == Charset::Utf16Le || charset == Charset::Utf16Be) {
        SplitUtf16Bytes(bytes, charset == Charset::Utf16Be, valid, invalid);
    } else {
        SplitCodePageBytes(charset == Charset::Gbk ? GbkFileCodePage() : CP_UTF8, bytes, valid,
                           invalid);
    }
    return text;
}

bool IsWellFormedUtf8(std::string_view bytes) {
    std::wstring ignored;
    return AppendStrictly(CP_UTF8, bytes, ignored);
}

// The code page calls keep no state between texts: only the character set stays.
struct TextEncoder::Converter {
    Charset ToCharset;
};

TextEncoder::TextEncoder(Charset charset) : Converter_(new Converter{charset}) {}

TextEncoder::~TextEncoder() = default;

std::string TextEncoder::Encode(std::string_view text) {
    std::string bytes;
    SplitCodePageBytes(
        CP_UTF8, text,
        [&](std::wstring_view run) { bytes += EncodeFromUtf16(run, Converter_->ToCharset); },
        [&bytes](char) { bytes += kEncodeReplacement; });
    return bytes;
}

}  // namespace kestrune::platform
