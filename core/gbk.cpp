#include "core/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace kestrune {

namespace {

constexpr const char* kFileCharset = "GB18030";
constexpr const char* kProgramCharset = "UTF-8";
constexpr std::string_view kDecodeReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEncodeReplacement = "?";

// One iconv conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {
        if (descriptor_ == kInvalid) {
            throw std::runtime_error(std::string("no character-set converter from ") + from +
                                     " to " + to);
        }
    }
    ~Converter() { iconv_close(descriptor_); }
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
            const std::size_t result = iconv(descriptor_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
                output += replacement;
                ++in;
                --inLeft;
                iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return output;
    }

private:
    static inline const iconv_t kInvalid = reinterpret_cast<iconv_t>(-1);
    iconv_t descriptor_;
};

}  // namespace

std::string BytesToText(std::string_view bytes) {
    return Converter(kProgramCharset, kFileCharset).Convert(bytes, kDecodeReplacement);
}

std::string TextToBytes(std::string_view text) {
    return Converter(kFileCharset, kProgramCharset).Convert(text, kEncodeReplacement);
}

}  // namespace kestrune
