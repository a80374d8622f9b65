/*
 * Decodes UTF-16 bytes of either byte order to UTF-8. Each surrogate pair is joined into one code
 * point, and an unpaired surrogate or an odd last byte becomes U+FFFD.
 */
#include "utf16.h"

#include "text.h"

namespace kestrune {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string Utf16ToText(std::string_view bytes, ByteOrder order) {
    const std::size_t units = bytes.size() / 2;
    const auto unitAt = [&](std::size_t i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char32_t>(order == ByteOrder::LittleEndian ? first | second << 8
                                                                      : first << 8 | second);
    };
    std::string text;
    text.reserve(bytes.size() * 3 / 2);
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unitAt(i + 1))) {
            // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and ++i consumes
            // the low unit.
            text += CharFromCode(0x10000 + ((unit - 0xD800) << 10) + (unitAt(++i) - 0xDC00));
        } else {
            // CharFromCode gives U+FFFD for a surrogate on its own.
            text += CharFromCode(unit);
        }
    }
    // An odd last byte makes no full unit, so the loop skips it and it becomes one U+FFFD here.
    if (bytes.size() % 2 != 0) {
        text += CharFromCode(kReplacement);
    }
    return text;
}

}  // namespace kestrune
