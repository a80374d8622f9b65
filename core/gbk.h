// Conversion between the GBK files of the game server and the UTF-8 text used
// inside the program. The only place that talks to the platform's converter.
// Both directions use GB18030, which writes every GBK character with its GBK
// bytes and can still hold any character that GBK lacks.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace kestrune {

// Decodes file bytes to UTF-8. Each byte that does not start a valid character
// becomes U+FFFD and decoding goes on with the next byte. Throws only when the
// platform has no GB18030 converter at all.
std::string BytesToText(std::string_view bytes);

// Decodes the bytes of a whole text file from the server. Its files are GBK,
// but an editor may have saved one as UTF-8, and read as GBK such a file would
// lose text: the last byte of a UTF-8 character and a following "[" or "]" make
// one GBK character. So a file that starts with the UTF-8 byte-order mark (which
// is dropped), or that is well-formed UTF-8 throughout, is decoded as UTF-8; a
// GBK file with Chinese text is practically never well-formed UTF-8. A file that
// starts with a UTF-16 byte-order mark (FF FE or FE FF, neither of which starts any
// GBK text) is decoded as UTF-16 in that byte order, without the mark.
std::string DecodeTextFile(std::string_view bytes);

// True when the bytes start with a byte-order mark of UTF-8 or UTF-16.
bool StartsWithByteOrderMark(std::string_view bytes);

// Encodes UTF-8 text to file bytes, without terminator or byte-order mark.
// Each byte of a malformed UTF-8 sequence becomes "?".
std::string TextToBytes(std::string_view text);

// Counts the bytes that texts take in the server's files, as TextToBytes gives them.
// It keeps one converter open, so that counting many short texts stays cheap.
class FileByteCounter {
public:
    FileByteCounter();
    ~FileByteCounter();
    FileByteCounter(const FileByteCounter&) = delete;
    FileByteCounter& operator=(const FileByteCounter&) = delete;

    std::size_t Count(std::string_view text);

private:
    struct Encoder;
    std::unique_ptr<Encoder> Encoder_;
};

}  // namespace kestrune
