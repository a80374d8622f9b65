#include "spawns/spawn_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "spawns/line_matching.h"
#include "text/text.h"

namespace kestrune {

namespace {

constexpr std::string_view kEditorLineBreak = "\r\n";

// The line breaks that a file's lines end with, most common first when tied.
constexpr std::array<std::string_view, 3> kLineBreaks = {"\r\n", "\n", "\r"};

// Characters that the edit box takes for line breaks.
constexpr std::array<std::string_view, 4> kEditorBreakCharacters = {"\u2028", "\u2029", "\uFDD0",
                                                                    "\uFDD1"};

// One line of bytes: where its content lies, and the line break after it.
struct LineSpan {
    std::size_t Start = 0;
    std::size_t Length = 0;
    std::size_t BreakLength = 0;  // in bytes
    std::string_view Break;       // "\r\n", "\n", "\r", or "" for a last line without one
};

// Splits bytes of `charset` into lines: CR LF, LF and a lone CR each end a line;
// a last line without a line break counts, nothing after the last line break does.
std::vector<LineSpan> SplitLineSpans(std::string_view bytes, Charset charset) {
    const std::size_t unit = charset == Charset::Utf16Le || charset == Charset::Utf16Be ? 2 : 1;
    const auto codeAt = [&](std::size_t at) -> unsigned {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
        switch (charset) {
            case Charset::Utf16Le:
                return byte(at) | byte(at + 1) << 8;
            case Charset::Utf16Be:
                return byte(at) << 8 | byte(at + 1);
            default:
                return byte(at);
        }
    };
    std::vector<LineSpan> lines;
    std::size_t start = 0;
    std::size_t at = 0;
    while (at + unit <= bytes.size()) {
        const unsigned code = codeAt(at);
        if (code != '\r' && code != '\n') {
            at += unit;
            continue;
        }
        const bool crLf =
            code == '\r' && at + 2 * unit <= bytes.size() && codeAt(at + unit) == '\n';
        const std::string_view lineBreak = crLf ? "\r\n" : code == '\r' ? "\r" : "\n";
        lines.push_back({start, at - start, lineBreak.size() * unit, lineBreak});
        at += lineBreak.size() * unit;
        start = at;
    }
    if (start < bytes.size()) {
        lines.push_back({start, bytes.size() - start, 0, {}});
    }
    return lines;
}

// The decoded line with each character that the edit box takes for a line break
// replaced by the characters that stand for its bytes.
std::string WithoutEditorBreaks(std::string text, Charset charset) {
    for (const std::string_view character : kEditorBreakCharacters) {
        std::size_t at = text.find(character);
        if (at == std::string::npos) {
            continue;
        }
        std::string kept;
        for (const char byte : EncodeKeepingBytes(character, charset)) {
            kept += CharFromCode(kFirstByteCharacter + static_cast<unsigned char>(byte));
        }
        for (; at != std::string::npos; at = text.find(character, at + kept.size())) {
            text.replace(at, character.size(), kept);
        }
    }
    return text;
}

}  // namespace

SpawnFile::SpawnFile(std::string bytes)
    : Bytes_(std::move(bytes)), Encoding_(DetectTextFileEncoding(Bytes_)) {
    const std::size_t bodyStart = Encoding_.ByteOrderMark.size();
    const std::string_view body = std::string_view(Bytes_).substr(bodyStart);
    const Charset charset = Encoding_.CharacterSet;
    std::array<std::size_t, kLineBreaks.size()> breakCounts{};
    for (const LineSpan& span : SplitLineSpans(body, charset)) {
        const std::string text = WithoutEditorBreaks(
            DecodeKeepingBytes(body.substr(span.Start, span.Length), charset), charset);
        Lines_.push_back(
            {bodyStart + span.Start, span.Length, span.BreakLength, Text_.size(), text.size()});
        Text_ += text;
        if (!span.Break.empty()) {
            Text_ += kEditorLineBreak;
            ++breakCounts[std::ranges::find(kLineBreaks, span.Break) - kLineBreaks.begin()];
        }
    }
    const auto mostCommon = std::ranges::max_element(breakCounts);
    if (*mostCommon > 0) {
        LineBreak_ = kLineBreaks[mostCommon - breakCounts.begin()];
    }
}

std::string SpawnFile::Bytes(std::string_view text) const {
    if (text == Text_) {
        return Bytes_;
    }
    const Charset charset = Encoding_.CharacterSet;
    const std::vector<LineSpan> spans = SplitLineSpans(text, Charset::Utf8);
    std::vector<std::string_view> before;
    before.reserve(Lines_.size());
    for (const Line& line : Lines_) {
        before.push_back(LineText(line));
    }
    std::vector<std::string_view> after;
    after.reserve(spans.size());
    for (const LineSpan& span : spans) {
        after.push_back(text.substr(span.Start, span.Length));
    }
    const std::vector<std::size_t> kept = MatchUnchangedLines(before, after);
    const std::string newBreak = EncodeKeepingBytes(LineBreak_, charset);
    const std::string cr = EncodeKeepingBytes("\r", charset);
    const std::string lf = EncodeKeepingBytes("\n", charset);

    std::string bytes(Encoding_.ByteOrderMark);
    bytes.reserve(Bytes_.size() + text.size());
    bool afterLoneCr = false;
    std::string_view previousBreak = newBreak;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const bool isNew = kept[i] == kNoEarlierLine;
        const std::string encoded = isNew ? EncodeKeepingBytes(after[i], charset) : std::string();
        const std::string_view content = isNew ? encoded : LineBytes(Lines_[kept[i]]);
        std::string_view lineBreak;
        if (spans[i].BreakLength > 0) {
            // A new line takes the line break of the line before it, as a line written
            // in that line's form should.
            const bool ownBreak = !isNew && Lines_[kept[i]].BreakLength > 0;
            lineBreak = ownBreak ? LineBreakBytes(Lines_[kept[i]]) : previousBreak;
            previousBreak = lineBreak;
        }
        // A lone CR that an empty line's LF follows would read as one CR LF,
        // losing the empty line: that CR gets its own LF.
        if (afterLoneCr && content.empty() && lineBreak.starts_with(lf)) {
            bytes += lf;
        }
        bytes += content;
        bytes += lineBreak;
        afterLoneCr = lineBreak == cr;
    }
    return bytes;
}

std::string_view SpawnFile::LineText(const Line& line) const {
    return std::string_view(Text_).substr(line.TextStart, line.TextLength);
}

std::string_view SpawnFile::LineBytes(const Line& line) const {
    return std::string_view(Bytes_).substr(line.ByteStart, line.ByteLength);
}

std::string_view SpawnFile::LineBreakBytes(const Line& line) const {
    return std::string_view(Bytes_).substr(line.ByteStart + line.ByteLength, line.BreakLength);
}

}  // namespace kestrune
