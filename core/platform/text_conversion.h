// Conversion between the bytes of text files and the UTF-8 text used inside the
// program, by the platform's own converter: iconv on POSIX systems, the code page
// calls on Windows (with UTF-16 done by hand). GBK is read and written as
// GB18030 through iconv, which keeps every GBK character's bytes and has bytes
// for any other character, and on Windows as GB18030 (code page 54936) too, or
// as code page 936 where the system lacks it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestrune::platform {

// The character sets of the server's text files.
enum class Charset { Gbk, Utf8, Utf16Le, Utf16Be };

// What each byte of a code unit that is no part of a valid character becomes, in UTF-8.
using ByteReplacement = std::function<std::string(unsigned char byte)>;

// True when GBK text goes through GB18030; false when through code page 936,
// which has no bytes beyond GBK and reads the byte 0x80 as the euro sign.
bool ConvertsGbkAsGb18030();

// Decodes bytes of `charset` to UTF-8. A code unit (two bytes in UTF-16, else
// one byte) that does not start a valid character, or starts one cut off at the
// end, is skipped, each of its bytes becoming replace(byte), and decoding goes
// on with the next unit. Throws when the platform has no converter for `charset`.
std::string DecodeText(std::string_view bytes, Charset charset, const ByteReplacement& replace);

// True when every byte belongs to a valid UTF-8 character (none beyond U+10FFFF).
bool IsWellFormedUtf8(std::string_view bytes);

// Encodes UTF-8 text to one character set, keeping the platform's converter
// open between texts, so that encoding many short texts stays cheap.
class TextEncoder {
public:
    // Throws when the platform has no converter to `charset`.
    explicit TextEncoder(Charset charset);
    ~TextEncoder();
    TextEncoder(const TextEncoder&) = delete;
    TextEncoder& operator=(const TextEncoder&) = delete;

    // The bytes of `text`, without a byte-order mark. Each byte of a malformed
    // UTF-8 sequence becomes the byte "?", and so does each character that has
    // no bytes in the platform's GBK (none on POSIX systems).
    std::string Encode(std::string_view text);

private:
    struct Converter;
    std::unique_ptr<Converter> Converter_;
};

}  // namespace kestrune::platform
