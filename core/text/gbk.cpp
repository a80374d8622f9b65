/*
 * Converts between file bytes and UTF-8 by handing each job to the platform converter, and detects
 * a file's encoding from its byte-order mark or its bytes. Next to the plain conversions sits a
 * byte-keeping pair. DecodeKeepingBytes turns each stray byte into a private-use character through
 * ByteCharacter. EncodeKeepingBytes finds those characters through KeptByteAt and writes their
 * bytes back between runs of encoded text. FileByteCounter holds one GBK encoder across calls.
 */
#include "text/gbk.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "text/text.h"

namespace kestrune {

namespace {

constexpr std::string_view kDecodeReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeByteOrderMark = "\xFE\xFF";

// The bytes of one code unit.
std::size_t UnitSize(Charset charset) {
    return charset == Charset::Utf16Le || charset == Charset::Utf16Be ? 2 : 1;
}

// What a byte that is no part of a character becomes: the character that
// stands for it, or U+FFFD.
std::string ByteCharacter(unsigned char byte) {
    // Byte 0x41 becomes U+EF41, which CharFromCode writes as EE BD 81.
    return CharFromCode(kFirstByteCharacter + byte);
}

std::string Replacement(unsigned char) {
    return std::string(kDecodeReplacement);
}

enum class InvalidBytes { Replaced, Kept };

std::string Decode(std::string_view bytes, Charset charset, InvalidBytes invalid) {
    return platform::DecodeText(bytes, charset,
                                invalid == InvalidBytes::Kept ? ByteCharacter : Replacement);
}

// Every byte beyond ASCII (in UTF-16 every byte) as the character that stands for it.
std::string EachByteKept(std::string_view bytes, Charset charset) {
    // In UTF-16 a byte below 0x80 is only half of a code unit, so there even such bytes become
    // byte characters.
    const bool asciiStays = UnitSize(charset) == 1;
    std::string text;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += asciiStays && value < 0x80 ? std::string(1, byte) : ByteCharacter(value);
    }
    return text;
}

// The byte that the character at `text[i]` stands for, when it is one of them.
std::optional<char> KeptByteAt(std::string_view text, std::size_t i) {
    // U+EF00 to U+EFFF are EE BC 80 to EE BF BF in UTF-8.
    if (i + 2 >= text.size() || text[i] != '\xEE') {
        return std::nullopt;
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    const auto third = static_cast<unsigned char>(text[i + 2]);
    if (second < 0xBC || second > 0xBF || third < 0x80 || third > 0xBF) {
        return std::nullopt;
    }
    // The low two bits of the second byte and the low six bits of the third give the byte: EE BD
    // 81 gives 0x40 | 0x01 = 0x41.
    return static_cast<char>(((second & 0x03) << 6) | (third & 0x3F));
}

}  // namespace

std::string BytesToText(std::string_view bytes) {
    return Decode(bytes, Charset::Gbk, InvalidBytes::Replaced);
}

TextFileEncoding DetectTextFileEncoding(std::string_view bytes) {
    // A byte-order mark decides before any look at the content, and the mark found is returned so
    // that DecodeTextFile can strip it.
    for (const TextFileEncoding marked :
         {TextFileEncoding{Charset::Utf8, kUtf8ByteOrderMark},
          TextFileEncoding{Charset::Utf16Le, kUtf16LeByteOrderMark},
          TextFileEncoding{Charset::Utf16Be, kUtf16BeByteOrderMark}}) {
        if (bytes.starts_with(marked.ByteOrderMark)) {
            return marked;
        }
    }
    const bool beyondAscii = std::ranges::any_of(
        bytes, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
    // A file of pure ASCII stays GBK because it reads the same either way. Only text beyond ASCII
    // that is well-formed UTF-8 throughout is taken as UTF-8.
    return {beyondAscii && platform::IsWellFormedUtf8(bytes) ? Charset::Utf8 : Charset::Gbk, {}};
}

std::string DecodeTextFile(std::string_view bytes) {
    const TextFileEncoding encoding = DetectTextFileEncoding(bytes);
    bytes.remove_prefix(encoding.ByteOrderMark.size());
    return Decode(bytes, encoding.CharacterSet, InvalidBytes::Replaced);
}

bool StartsWithByteOrderMark(std::string_view bytes) {
    return bytes.starts_with(kUtf8ByteOrderMark) || bytes.starts_with(kUtf16LeByteOrderMark) ||
           bytes.starts_with(kUtf16BeByteOrderMark);
}

bool LooksLikeUtf16WithoutBom(std::string_view bytes) {
    constexpr std::size_t kStartChecked = 512;  // bytes, an even number
    if (StartsWithByteOrderMark(bytes)) {
        return false;
    }
    // Only the first 512 bytes are examined, and an odd last byte pairs with nothing.
    const std::string_view start = bytes.substr(0, std::min(bytes.size(), kStartChecked));
    const std::size_t units = start.size() / 2;
    std::size_t nulFirst = 0;  // units like "\0A": big-endian ASCII
    std::size_t nulLast = 0;   // units like "A\0": little-endian ASCII
    for (std::size_t i = 0; i + 1 < start.size(); i += 2) {
        const bool firstNul = start[i] == '\0';
        const bool lastNul = start[i + 1] == '\0';
        nulFirst += firstNul && !lastNul;
        nulLast += lastNul && !firstNul;
    }
    // The ten bytes A\0B\0C\0D\0E\0 give 5 units, each with its NUL last, and 5 * 2 >= 5 holds.
    // Fewer than two units never count.
    return units >= 2 && std::max(nulFirst, nulLast) * 2 >= units;
}

std::string TextToBytes(std::string_view text) {
    return platform::TextEncoder(Charset::Gbk).Encode(text);
}

std::string DecodeKeepingBytes(std::string_view bytes, Charset charset) {
    std::string text = Decode(bytes, charset, InvalidBytes::Kept);
    // If encoding the decoded text again does not give exactly the input bytes, that text is
    // dropped for the byte-by-byte form.
    if (EncodeKeepingBytes(text, charset) != bytes) {
        text = EachByteKept(bytes, charset);
    }
    return text;
}

std::string EncodeKeepingBytes(std::string_view text, Charset charset) {
    platform::TextEncoder encoder(charset);
    std::string bytes;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The text before a byte character is encoded as one run. Then i skips the character's two
        // other bytes, and the next run starts after it.
        if (const std::optional<char> byte = KeptByteAt(text, i)) {
            bytes += encoder.Encode(text.substr(runStart, i - runStart));
            bytes += *byte;
            i += 2;
            runStart = i + 1;
        }
    }
    // This encodes the tail after the last byte character, or the whole text when there is none.
    bytes += encoder.Encode(text.substr(runStart));
    return bytes;
}

FileByteCounter::FileByteCounter() : Encoder_(Charset::Gbk) {}

FileByteCounter::~FileByteCounter() = default;

std::size_t FileByteCounter::Count(std::string_view text) {
    // ASCII takes one byte in both forms.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return text.size();
    }
    return Encoder_.Encode(text).size();
}

}  // namespace kestrune
