// Conversion between the GBK files of the game server and the UTF-8 text used
// inside the program, through the platform's converter (platform/text_conversion.h):
// GB18030 on POSIX systems, which writes every GBK character with its GBK bytes
// and can still hold any character that GBK lacks; code page 936 on Windows.
#pragma once

#include <string>
#include <string_view>

namespace kestrune {

// Decodes file bytes to UTF-8. Each byte that does not start a valid character
// becomes U+FFFD and decoding goes on with the next byte. Throws only when the
// platform has no GBK converter at all.
std::string BytesToText(std::string_view bytes);

// Decodes the bytes of a whole text file from the server. Its files are GBK,
// but an editor may have saved one as UTF-8, and read as GBK such a file would
// lose text: the last byte of a UTF-8 character and a following "[" or "]" make
// one GBK character. So a file that starts with the UTF-8 byte-order mark (which
// is dropped), or that is well-formed UTF-8 throughout, is decoded as UTF-8; a
// GBK file with Chinese text is practically never well-formed UTF-8.
std::string DecodeTextFile(std::string_view bytes);

// Encodes UTF-8 text to file bytes, without terminator or byte-order mark.
// Each byte of a malformed UTF-8 sequence becomes "?", and so does each
// character that has no bytes in the platform's GBK (none on POSIX systems).
std::string TextToBytes(std::string_view text);

}  // namespace kestrune
