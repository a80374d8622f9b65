#include "gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "utf16.h"

namespace kestrune {

namespace {

constexpr const char* kFileCharset = "GB18030";
constexpr const char* kProgramCharset = "UTF-8";
constexpr std::string_view kDecodeReplacement = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::string_view kEncodeReplacement = "?";
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
constexpr const char* kUtf32 = "UTF-32LE";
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

// Decodes UTF-8 bytes, each byte that does not start a valid character becoming
// U+FFFD; `wellFormed` tells whether there was none. The bytes go through UTF-32
// because the converter's UTF-8 reader lets sequences beyond U+10FFFF pass,
// which UTF-32 refuses.
std::string DecodeUtf8(std::string_view bytes, bool& wellFormed) {
    Converter toUtf32(kUtf32, kProgramCharset);
    const std::string codes = toUtf32.Convert(bytes, kUtf32Replacement);
    wellFormed = toUtf32.Replacements() == 0;
    return Converter(kProgramCharset, kUtf32).Convert(codes, kDecodeReplacement);
}

}  // namespace

std::string BytesToText(std::string_view bytes) {
    return Converter(kProgramCharset, kFileCharset).Convert(bytes, kDecodeReplacement);
}

std::string DecodeTextFile(std::string_view bytes) {
    if (bytes.starts_with(kUtf16LittleEndianMark)) {
        return Utf16ToText(bytes.substr(kUtf16LittleEndianMark.size()), ByteOrder::LittleEndian);
    }
    if (bytes.starts_with(kUtf16BigEndianMark)) {
        return Utf16ToText(bytes.substr(kUtf16BigEndianMark.size()), ByteOrder::BigEndian);
    }
    const bool marked = bytes.starts_with(kUtf8ByteOrderMark);
    if (marked) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
    }
    bool wellFormed = false;
    std::string text = DecodeUtf8(bytes, wellFormed);
    return marked || wellFormed ? text : BytesToText(bytes);
}

bool StartsWithByteOrderMark(std::string_view bytes) {
    return bytes.starts_with(kUtf8ByteOrderMark) || bytes.starts_with(kUtf16LittleEndianMark) ||
           bytes.starts_with(kUtf16BigEndianMark);
}

std::string TextToBytes(std::string_view text) {
    return Converter(kFileCharset, kProgramCharset).Convert(text, kEncodeReplacement);
}

struct FileByteCounter::Encoder {
    Converter ToFile{kFileCharset, kProgramCharset};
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
