// Conversion between the text files of the game server (GBK, sometimes UTF-8 or
// UTF-16) and the UTF-8 text used inside the program, through the platform's
// converter (platform/text_conversion.h): GB18030 on POSIX systems, which writes
// every GBK character with its GBK bytes and can still hold any character that
// GBK lacks; on Windows GB18030 too, or code page 936 where the system lacks it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text_conversion.h"

namespace kestrune {

using platform::Charset;

// How a text file is encoded: its character set and the byte-order mark it
// starts with ("" when it has none).
struct TextFileEncoding {
    Charset CharacterSet = Charset::Gbk;
    std::string_view ByteOrderMark;
};

// Decodes file bytes to UTF-8. Each byte that does not start a valid character
// becomes U+FFFD and decoding goes on with the next byte. Throws only when the
// platform has no GBK converter at all.
std::string BytesToText(std::string_view bytes);

// The encoding of a whole text file from the server. Its files are GBK, but an
// editor may have saved one as UTF-8 or UTF-16, and read as GBK such a file
// would lose text: the last byte of a UTF-8 character and a following "[" or "]"
// make one GBK character. So a file that starts with the byte-order mark of
// UTF-8, UTF-16 LE or UTF-16 BE is of that character set, and a file that holds
// bytes beyond ASCII and is well-formed UTF-8 throughout is UTF-8; a GBK file
// with Chinese text is practically never well-formed UTF-8. Any other file is GBK.
TextFileEncoding DetectTextFileEncoding(std::string_view bytes);

// Decodes the bytes of a whole text file in the encoding that
// DetectTextFileEncoding finds, without its byte-order mark; a byte that is no
// part of a valid character becomes U+FFFD.
std::string DecodeTextFile(std::string_view bytes);

// True when the bytes start with a byte-order mark of UTF-8 or UTF-16.
bool StartsWithByteOrderMark(std::string_view bytes);

// True when the bytes look like UTF-16 saved without a byte-order mark: no mark,
// and over the file's start at least half of its 2-byte units hold one NUL byte,
// on the same side each time, beside one that is not. Such a file is read as GBK,
// by this program and by the server, and each of its characters breaks apart; a
// GBK or UTF-8 text file holds no NUL at all.
bool LooksLikeUtf16WithoutBom(std::string_view bytes);

// Encodes UTF-8 text to file bytes, without terminator or byte-order mark.
// Each byte of a malformed UTF-8 sequence becomes "?", and so does each
// character that has no bytes in the platform's GBK (none on POSIX systems).
std::string TextToBytes(std::string_view text);

// Counts the bytes that texts take in the server's files, as TextToBytes gives them.
// It keeps one encoder open, so that counting many short texts stays cheap.
class FileByteCounter {
public:
    FileByteCounter();
    ~FileByteCounter();
    FileByteCounter(const FileByteCounter&) = delete;
    FileByteCounter& operator=(const FileByteCounter&) = delete;

    std::size_t Count(std::string_view text);

private:
    platform::TextEncoder Encoder_;
};

// Text that keeps every byte of a file, those that are no text included: the
// private-use character U+EF00 + b stands for the single byte b.
inline constexpr char32_t kFirstByteCharacter = 0xEF00;

// Decodes bytes of `charset` to UTF-8 so that EncodeKeepingBytes gives exactly
// `bytes` back. Each byte that is no part of a valid character (in UTF-16 each
// byte of such a two-byte unit) becomes the character that stands for it. When
// the decoded text would not give the same bytes back (the bytes hold a
// character of that private-use range, or one of the few characters with two
// byte forms), every byte beyond ASCII (in UTF-16 every byte) stands for itself.
std::string DecodeKeepingBytes(std::string_view bytes, Charset charset);

// Encodes UTF-8 text to `charset`, without a byte-order mark: each character
// U+EF00 to U+EFFF becomes the byte it stands for, each byte of a malformed
// UTF-8 sequence becomes "?", and so does a character that the platform's GBK lacks.
std::string EncodeKeepingBytes(std::string_view text, Charset charset);

}  // namespace kestrune
