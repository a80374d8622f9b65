// Conversion between the bytes of text files and the UTF-8 text used inside the
// program, by the platform's own converter: iconv on POSIX systems, the code page
// calls on Windows. GBK is read and written as GB18030 through iconv, which keeps
// every GBK character's bytes and has bytes for any other character, and as code
// page 936 on Windows, the code page the game servers themselves use there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune::platform {

enum class Charset { Gbk, Utf8 };

// Decodes bytes to UTF-8 text. Each byte that does not start a valid character
// becomes U+FFFD and decoding goes on with the next byte.
std::string DecodeText(std::string_view bytes, Charset charset);

// The bytes as UTF-8 text when every byte belongs to a valid character, else nothing.
std::optional<std::string> DecodeWellFormedText(std::string_view bytes, Charset charset);

// Encodes UTF-8 text as GBK bytes. Each byte of a malformed UTF-8 sequence, and
// each character that has no GBK bytes on this platform, becomes "?".
std::string EncodeGbk(std::string_view text);

}  // namespace kestrune::platform
