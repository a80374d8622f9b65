#include "platform/text_conversion.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <stdexcept>

namespace kestrune::platform {

namespace {

constexpr const char* kProgramCharset = "UTF-8";
constexpr const char* kUtf32 = "UTF-32LE";
constexpr std::string_view kDecodeReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEncodeReplacement = "?";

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

// One iconv conversion descriptor, closed when it goes out of scope.
class Iconv {
public:
    Iconv(const char* to, const char* from) : Descriptor_(iconv_open(to, from)) {
        if (Descriptor_ == kInvalid) {
            throw std::runtime_error(std::string("no character-set converter from ") + from +
                                     " to " + to);
        }
    }
    ~Iconv() { iconv_close(Descriptor_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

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

    std::string Convert(std::string_view input, std::string_view replacement) {
        return Convert(input, [replacement](unsigned char) { return replacement; });
    }

    // How many code units the conversions so far have replaced.
    std::size_t Replacements() const { return Replacements_; }

private:
    static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);
    iconv_t Descriptor_;
    std::size_t Replacements_ = 0;
};

// UTF-8 bytes go through UTF-32, because the converter's UTF-8 reader lets
// sequences beyond U+10FFFF pass, which UTF-32 refuses; the replacements too,
// through a converter opened only for text that needs one.
std::string DecodeUtf8(std::string_view bytes, const ByteReplacement& replace) {
    std::optional<Iconv> replacementToUtf32;
    const auto replaceInUtf32 = [&](unsigned char byte) {
        if (!replacementToUtf32) {
            replacementToUtf32.emplace(kUtf32, kProgramCharset);
        }
        return replacementToUtf32->Convert(replace(byte), kEncodeReplacement);
    };
    const std::string codes = Iconv(kUtf32, kProgramCharset).Convert(bytes, replaceInUtf32);
    return Iconv(kProgramCharset, kUtf32).Convert(codes, kDecodeReplacement);
}

}  // namespace

bool ConvertsGbkAsGb18030() {
    return true;
}

std::string DecodeText(std::string_view bytes, Charset charset, const ByteReplacement& replace) {
    if (charset == Charset::Utf8) {
        return DecodeUtf8(bytes, replace);
    }
    return Iconv(kProgramCharset, CharsetName(charset)).Convert(bytes, replace, UnitSize(charset));
}

bool IsWellFormedUtf8(std::string_view bytes) {
    Iconv toUtf32(kUtf32, kProgramCharset);
    toUtf32.Convert(bytes, kEncodeReplacement);
    return toUtf32.Replacements() == 0;
}

struct TextEncoder::Converter {
    Iconv ToCharset;
};

TextEncoder::TextEncoder(Charset charset)
    : Converter_(new Converter{{CharsetName(charset), kProgramCharset}}) {}

TextEncoder::~TextEncoder() = default;

std::string TextEncoder::Encode(std::string_view text) {
    return Converter_->ToCharset.Convert(text, kEncodeReplacement);
}

}  // namespace kestrune::platform
