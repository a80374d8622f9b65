// A spawn file as the editor holds it: the text for the edit box, and what a
// save needs to write the file back as it was read, byte for byte where the
// user changed nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/gbk.h"

namespace kestrune {

// More lines than any server's list has: a longer file is not opened for editing.
inline constexpr std::size_t kMostSpawnFileLines = 500000;

class SpawnFile {
public:
    // A list that was never read from a file: saved as GBK with CR LF line breaks.
    SpawnFile() = default;

    // A file's bytes, read for editing; any bytes can be read.
    explicit SpawnFile(std::string bytes);

    // The text for the edit box: the file's lines joined by CR LF, with CR LF after
    // the last line when the file has a line break there. Bytes that are no text
    // in the file's encoding, and characters that the edit box would take for line
    // breaks (U+2028, U+2029, U+FDD0, U+FDD1), show as the private-use characters
    // that stand for their bytes (see DecodeKeepingBytes).
    const std::string& Text() const { return Text_; }

    // The bytes that store `text`, an edit of Text(). A line of the file that the
    // text still holds keeps its bytes and its line break; a new or changed line is
    // encoded in the file's character set and ends with the line break of the line
    // before it (the first line: the one that most of the file's lines end with). A byte-order mark
    // stays and none is added. Text() itself gives exactly the bytes that were read.
    std::string Bytes(std::string_view text) const;

    // How many lines the file has.
    std::size_t LineCount() const { return Lines_.size(); }

    // How the file is encoded.
    const TextFileEncoding& Encoding() const { return Encoding_; }

    // The line break that most of the file's lines end with: "\r\n", "\n" or "\r".
    std::string_view LineBreak() const { return LineBreak_; }

private:
    // Where one line lies in the file's bytes and in Text_.
    struct Line {
        std::size_t ByteStart = 0;
        std::size_t ByteLength = 0;   // without the line break
        std::size_t BreakLength = 0;  // 0 for a last line without a line break
        std::size_t TextStart = 0;
        std::size_t TextLength = 0;
    };

    std::string_view LineText(const Line& line) const;
    std::string_view LineBytes(const Line& line) const;
    std::string_view LineBreakBytes(const Line& line) const;

    std::string Bytes_;
    TextFileEncoding Encoding_;
    std::string_view LineBreak_ = "\r\n";
    std::vector<Line> Lines_;
    std::string Text_;
};

}  // namespace kestrune
