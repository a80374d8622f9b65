#include "text_conversion.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace kestrune::platform {

namespace {

constexpr const char* kGbkCharset = "GB18030";
constexpr const char* kUtf8Charset = "UTF-8";
constexpr const char* kUtf32Charset = "UTF-32LE";
constexpr std::string_view kDecodeReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEncodeReplacement = "?";
constexpr std::string_view kUtf32Replacement{"\xFD\xFF\x00\x00", 4};  // U+FFFD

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

    // Converts all of `input`. A byte that does not start a valid sequence (or
    // starts one cut off at the end) is replaced and skipped, so the output is
    // the same for the same input and the conversion always runs to the end.
    std::string Convert(std::string_view input, std::string_view replacement) {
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
                output += replacement;
                ++Replacements_;
                ++in;
                --inLeft;
                iconv(Descriptor_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return output;
    }

    // How many bytes the conversions so far have replaced.
    std::size_t Replacements() const { return Replacements_; }

private:
    static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);
    iconv_t Descriptor_;
    std::size_t Replacements_ = 0;
};

struct Decoded {
    std::string Text;
    bool WellFormed = true;
};

// UTF-8 bytes go through UTF-32 because the converter's UTF-8 reader lets
// sequences beyond U+10FFFF pass, which UTF-32 refuses.
Decoded Decode(std::string_view bytes, Charset charset) {
    if (charset == Charset::Gbk) {
        Converter fromGbk(kUtf8Charset, kGbkCharset);
        std::string text = fromGbk.Convert(bytes, kDecodeReplacement);
        return {std::move(text), fromGbk.Replacements() == 0};
    }
    Converter toUtf32(kUtf32Charset, kUtf8Charset);
    const std::string codes = toUtf32.Convert(bytes, kUtf32Replacement);
    return {Converter(kUtf8Charset, kUtf32Charset).Convert(codes, kDecodeReplacement),
            toUtf32.Replacements() == 0};
}

}  // namespace

std::string DecodeText(std::string_view bytes, Charset charset) {
    return Decode(bytes, charset).Text;
}

std::optional<std::string> DecodeWellFormedText(std::string_view bytes, Charset charset) {
    Decoded decoded = Decode(bytes, charset);
    if (!decoded.WellFormed) {
        return std::nullopt;
    }
    return std::move(decoded.Text);
}

std::string EncodeGbk(std::string_view text) {
    return Converter(kGbkCharset, kUtf8Charset).Convert(text, kEncodeReplacement);
}

}  // namespace kestrune::platform
