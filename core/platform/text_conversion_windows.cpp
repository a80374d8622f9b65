#include "text_conversion.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace kestrune::platform {

namespace {

constexpr UINT kGbkCodePage = 936;
constexpr wchar_t kReplacement = 0xFFFD;
constexpr std::size_t kLongestCharacter = 4;  // bytes: UTF-8's longest; GBK's take 2
constexpr char kEncodeReplacement[] = "?";

UINT CodePage(Charset charset) {
    return charset == Charset::Gbk ? kGbkCodePage : CP_UTF8;
}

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

// The bytes in UTF-16, each byte that does not start a valid character as
// U+FFFD. Valid text takes one call; otherwise the bytes go character by
// character, the shortest run of bytes that converts being the next character.
std::wstring DecodeToUtf16(std::string_view bytes, Charset charset) {
    const UINT codePage = CodePage(charset);
    std::wstring text;
    if (AppendStrictly(codePage, bytes, text)) {
        return text;
    }
    while (!bytes.empty()) {
        const std::size_t longest = std::min(kLongestCharacter, bytes.size());
        std::size_t length = 1;
        while (length <= longest && !AppendStrictly(codePage, bytes.substr(0, length), text)) {
            ++length;
        }
        if (length > longest) {
            text += kReplacement;
            length = 1;
        }
        bytes.remove_prefix(length);
    }
    return text;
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

}  // namespace

std::string DecodeText(std::string_view bytes, Charset charset) {
    return Utf8FromUtf16(DecodeToUtf16(bytes, charset));
}

std::optional<std::string> DecodeWellFormedText(std::string_view bytes, Charset charset) {
    std::wstring text;
    if (!AppendStrictly(CodePage(charset), bytes, text)) {
        return std::nullopt;
    }
    return Utf8FromUtf16(text);
}

std::string EncodeGbk(std::string_view text) {
    const std::wstring wide = WithinBasicPlane(DecodeToUtf16(text, Charset::Utf8));
    if (wide.empty()) {
        return {};
    }
    // No best fit: a character without GBK bytes shows as "?", not as a look-alike.
    const int inSize = CallSize(wide.size());
    const int outSize = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), inSize,
                                            nullptr, 0, kEncodeReplacement, nullptr);
    std::string bytes(static_cast<std::size_t>(outSize), '\0');
    WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), inSize, bytes.data(),
                        outSize, kEncodeReplacement, nullptr);
    return bytes;
}

}  // namespace kestrune::platform
