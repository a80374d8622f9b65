#include "config/ini.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "files/file_reading.h"
#include "files/paths.h"
#include "files/whole_file_write.h"
#include "text/gbk.h"
#include "text/text.h"

namespace kestrune {

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDefaultLineBreak = "\r\n";

// One line of the file's bytes and the line break that ends it ("" for a last
// line without one).
struct RawLine {
    std::string Content;
    std::string LineBreak;
};

std::vector<RawLine> SplitRawLines(std::string_view bytes) {
    std::vector<RawLine> lines;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        std::size_t breakLength = end < bytes.size() ? 1 : 0;
        if (bytes.substr(end, 2) == "\r\n") {
            breakLength = 2;
        }
        lines.push_back(
            {std::string(bytes.substr(0, end)), std::string(bytes.substr(end, breakLength))});
        bytes.remove_prefix(end + breakLength);
    }
    return lines;
}

std::string JoinRawLines(const std::vector<RawLine>& lines) {
    std::string bytes;
    for (const RawLine& line : lines) {
        bytes += line.Content;
        bytes += line.LineBreak;
    }
    return bytes;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
    return EqualIgnoringAsciiCase(TrimBlanks(a), TrimBlanks(b));
}

// The name in a section line such as "[ Server ]", or nothing for other lines.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    const std::size_t close = line.find(']');
    if (line.empty() || line.front() != '[' || close == std::string_view::npos) {
        return std::nullopt;
    }
    return TrimBlanks(line.substr(1, close - 1));
}

struct KeyEntry {
    std::string_view Key;
    std::string_view Value;
};

// The key and value of a "key = value" line, or nothing for a line without "=".
std::optional<KeyEntry> ParseKeyLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyEntry{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

std::string_view WithoutQuotes(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Where a key is, or would go, among the lines of a file.
struct KeyPlace {
    std::optional<std::size_t> SectionLine;  // the first section of that name
    std::optional<std::size_t> KeyLine;      // the key's first line in that section
    std::size_t SectionEnd = 0;              // the line after the section's last non-blank line
    std::string Value;                       // the key's value, decoded
};

KeyPlace FindKey(const std::vector<RawLine>& lines, std::string_view section,
                 std::string_view key) {
    KeyPlace place;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Names are compared on decoded text: a GBK character may end in "[" or "]".
        const std::string line = BytesToText(lines[i].Content);
        if (const auto name = SectionName(line)) {
            if (place.SectionLine) {
                break;
            }
            if (SameName(*name, section)) {
                place.SectionLine = i;
                place.SectionEnd = i + 1;
            }
            continue;
        }
        if (!place.SectionLine) {
            continue;
        }
        if (!TrimBlanks(line).empty()) {
            place.SectionEnd = i + 1;
        }
        const auto entry = ParseKeyLine(line);
        if (entry && !place.KeyLine && SameName(entry->Key, key)) {
            place.KeyLine = i;
            place.Value = WithoutQuotes(entry->Value);
        }
    }
    return place;
}

// The line break the file already uses, so added lines match it.
std::string_view FileLineBreak(const std::vector<RawLine>& lines) {
    for (const RawLine& line : lines) {
        if (!line.LineBreak.empty()) {
            return line.LineBreak;
        }
    }
    return kDefaultLineBreak;
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// The bytes of an INI file as GBK; other encodings are converted, every byte kept.
std::string GbkBytes(std::string_view bytes) {
    const TextFileEncoding encoding = DetectTextFileEncoding(bytes);
    if (encoding.CharacterSet == Charset::Gbk) {
        return std::string(bytes);
    }
    bytes.remove_prefix(encoding.ByteOrderMark.size());
    return EncodeKeepingBytes(DecodeKeepingBytes(bytes, encoding.CharacterSet), Charset::Gbk);
}

}  // namespace

std::string IniValue(std::string_view iniBytes, std::string_view section, std::string_view key) {
    return FindKey(SplitRawLines(iniBytes), section, key).Value;
}

std::optional<std::string> WithIniValue(std::string_view iniBytes, std::string_view section,
                                        std::string_view key, std::string_view value) {
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) {
        return std::nullopt;
    }
    std::vector<RawLine> lines = SplitRawLines(iniBytes);
    const KeyPlace place = FindKey(lines, section, key);
    const std::string lineBreak(FileLineBreak(lines));
    const std::string keyLine = TextToBytes(std::string(key) + "=" + std::string(value));
    if (place.KeyLine) {
        lines[*place.KeyLine].Content = keyLine;
        return JoinRawLines(lines);
    }
    std::vector<RawLine> added;
    if (!place.SectionLine) {
        added.push_back({TextToBytes(std::string("[").append(section).append("]")), lineBreak});
    }
    added.push_back({keyLine, lineBreak});
    // After the section's last entry, or after the file's last line, which then
    // needs a line break of its own.
    const std::size_t insertAt = place.SectionLine ? place.SectionEnd : lines.size();
    if (insertAt > 0 && lines[insertAt - 1].LineBreak.empty()) {
        lines[insertAt - 1].LineBreak = lineBreak;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), added.begin(), added.end());
    return JoinRawLines(lines);
}

std::string ReadIniItem(std::string_view path, std::string_view section, std::string_view key) {
    return IniValue(GbkBytes(ReadWholeFile(path).value_or("")), section, key);
}

bool WriteIniItem(std::string_view path, std::string_view section, std::string_view key,
                  std::string_view value) {
    std::error_code error;
    const bool exists = std::filesystem::exists(PathFromText(path), error);
    const std::optional<std::string> old = exists ? ReadWholeFile(path) : std::string();
    if (!old) {
        return false;  // replacing a file we could not read would lose its other entries
    }
    const std::optional<std::string> updated = WithIniValue(GbkBytes(*old), section, key, value);
    return updated && WriteWholeFile(path, *updated).Ok;
}

}  // namespace kestrune
