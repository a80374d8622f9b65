#include "gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "text.h"

namespace kestrune {

namespace {

constexpr const char* kProgramCharset = "UTF-8";
constexpr std::string_view kDecodeReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEncodeReplacement = "?";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeByteOrderMark = "\xFE\xFF";
constexpr const char* kUtf32 = "UTF-32LE";
constexpr std::string_view kUtf32Replacement{"\xFD\xFF\x00\x00", 4};  // U+FFFD

const char* CharsetName(Charset charset) {
    switch (charset) {
        case Charset::Utf8:
            return "UTF-8";
        case Charset::Utf16Le:
            return "UTF-16LE";
        case Charset::Utf16Be:
            return "UTF-16BE";
        case Charset::Gbk:
            break;
    }
    return "GB18030";
}

// The bytes of one code unit, which a decoding error skips at once.
std::size_t UnitSize(Charset charset) {
    return charset == Charset::Utf16Le || charset == Charset::Utf16Be ? 2 : 1;
}

// The character that stands for a byte, in UTF-8 and in UTF-32LE.
std::string ByteCharacter(unsigned char byte) {
    return CharFromCode(kFirstByteCharacter + byte);
}

std::string ByteCharacterUtf32(unsigned char byte) {
    const char32_t code = kFirstByteCharacter + byte;
    return {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8), '\0', '\0'};
}

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    Converter(const char* to, const char* from) : Descriptor_(iconv_open(to, from)) {
        if (Descriptor_ == kInvalid) {
            throw std::runtime_error(std::string("no character-set converter from ") + from +
                                     " to " + to);
        }
    }
    ~Converter() { iconv_close(Descriptor_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `input`. A code unit of `unitSize` bytes that does not
    // start a valid sequence (or starts one cut off at the end) is skipped, each
    // of its bytes replaced by `replace(byte)`, so the output is the same for the
    // same input and the conversion always runs to the end.
    template <typename Replace>
    std::string Convert(std::string_view input, Replace replace, std::size_t unitSize = 1) {
        std::string output;
        output.reserve(input.size() * 3 / 2);
        char* in = const_cast<char*>(input.data());  // iconv's interface is not const-correct
        std::size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(Descriptor_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                const std::size_t skipped = std::min(unitSize, inLeft);
                for (std::size_t i = 0; i < skipped; ++i) {
                    output += replace(static_cast<unsigned char>(in[i]));
                }
                ++Replacements_;
                in += skipped;
                inLeft -= skipped;
                iconv(Descriptor_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return output;
    }

    std::string Convert(std::string_view input, std::string_view replacement,
                        std::size_t unitSize = 1) {
        return Convert(
            input, [replacement](unsigned char) { return replacement; }, unitSize);
    }

    // How many code units the conversions so far have replaced.
    std::size_t Replacements() const { return Replacements_; }

private:
    static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);
    iconv_t Descriptor_;
    std::size_t Replacements_ = 0;
};

// What a byte that is no part of a character becomes.
enum class InvalidBytes { Replaced, Kept };

std::string Decode(std::string_view bytes, Charset charset, InvalidBytes invalid) {
    const bool kept = invalid == InvalidBytes::Kept;
    if (charset == Charset::Utf8) {
        // Through UTF-32, because the converter's UTF-8 reader lets sequences
        // beyond U+10FFFF pass, which UTF-32 refuses.
        Converter toUtf32(kUtf32, kProgramCharset);
        const std::string codes = kept ? toUtf32.Convert(bytes, ByteCharacterUtf32)
                                       : toUtf32.Convert(bytes, kUtf32Replacement);
        return Converter(kProgramCharset, kUtf32).Convert(codes, kDecodeReplacement);
    }
    Converter converter(kProgramCharset, CharsetName(charset));
    const std::size_t unit = UnitSize(charset);
    return kept ? converter.Convert(bytes, ByteCharacter, unit)
                : converter.Convert(bytes, kDecodeReplacement, unit);
}

bool IsWellFormedUtf8(std::string_view bytes) {
    Converter toUtf32(kUtf32, kProgramCharset);
    toUtf32.Convert(bytes, kUtf32Replacement);
    return toUtf32.Replacements() == 0;
}

// Every byte beyond ASCII (in UTF-16 every byte) as the character that stands for it.
std::string EachByteKept(std::string_view bytes, Charset charset) {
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
    return static_cast<char>(((second & 0x03) << 6) | (third & 0x3F));
}

}  // namespace

std::string BytesToText(std::string_view bytes) {
    return Decode(bytes, Charset::Gbk, InvalidBytes::Replaced);
}

TextFileEncoding DetectTextFileEncoding(std::string_view bytes) {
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
    return {beyondAscii && IsWellFormedUtf8(bytes) ? Charset::Utf8 : Charset::Gbk, {}};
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

std::string TextToBytes(std::string_view text) {
    return Converter(CharsetName(Charset::Gbk), kProgramCharset).Convert(text, kEncodeReplacement);
}

std::string DecodeKeepingBytes(std::string_view bytes, Charset charset) {
    std::string text = Decode(bytes, charset, InvalidBytes::Kept);
    if (EncodeKeepingBytes(text, charset) != bytes) {
        text = EachByteKept(bytes, charset);
    }
    return text;
}

std::string EncodeKeepingBytes(std::string_view text, Charset charset) {
    Converter converter(CharsetName(charset), kProgramCharset);
    std::string bytes;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (const std::optional<char> byte = KeptByteAt(text, i)) {
            bytes += converter.Convert(text.substr(runStart, i - runStart), kEncodeReplacement);
            bytes += *byte;
            i += 2;
            runStart = i + 1;
        }
    }
    bytes += converter.Convert(text.substr(runStart), kEncodeReplacement);
    return bytes;
}

struct FileByteCounter::Encoder {
    Converter ToFile{CharsetName(Charset::Gbk), kProgramCharset};
};

FileByteCounter::FileByteCounter() : Encoder_(std::make_unique<Encoder>()) {}

FileByteCounter::~FileByteCounter() = default;

std::size_t FileByteCounter::Count(std::string_view text) {
    // ASCII takes one byte in both forms.
    if (std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return text.size();
    }
    return Encoder_->ToFile.Convert(text, kEncodeReplacement).size();
}

}  // namespace kestrune
