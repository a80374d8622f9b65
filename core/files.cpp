/*
 * Converts file names between UTF-8 text and std::filesystem::path, reads whole files, and splits
 * text into lines. ReadTextLines chains ReadWholeFile, DecodeTextFile and SplitLines.
 */
#include "files.h"

#include <cstdio>
#include <memory>

#include "gbk.h"
#include "platform/file_open.h"

namespace kestrune {

namespace fs = std::filesystem;

fs::path PathFromText(std::string_view path) {
    // The bytes are taken as char8_t as they are, without any UTF-8 check.
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::string TextFromPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string joined(folder);
    joined += kPathSeparator;
    joined += name;
    return joined;
}

bool FileExists(std::string_view path) {
    std::error_code error;
    return fs::is_regular_file(PathFromText(path), error);
}

std::optional<std::string> ReadWholeFile(std::string_view path) {
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    const fs::path name = PathFromText(path);
    // Read only and shared: the program never writes the files it reads.
    std::unique_ptr<std::FILE, Closer> file(platform::OpenForReading(name));
    if (!file) {
        return std::nullopt;
    }
    std::error_code error;
    // If file_size fails, nothing is read here and the chunk loop below reads the whole file.
    const auto size = fs::file_size(name, error);
    std::string bytes;
    if (!error) {
        bytes.resize(size);
        // This shrinks the string to the byte count actually read when the file turned out
        // shorter.
        bytes.resize(std::fread(bytes.data(), 1, size, file.get()));
    }
    // The size may change while reading, or be unknown (a pipe): read what remains.
    char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
        bytes.append(chunk, got);
    }
    // This separates a read error from end of file; on an error any bytes already read are
    // dropped.
    if (std::ferror(file.get())) {
        return std::nullopt;
    }
    return bytes;
}

// Examples: "a\r\nb\rc" gives a, b, c; "a\n" gives ["a"]; "\n" gives [""].
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        // The bounds check comes before reading text[end + 1], so a CR at the very end is a lone
        // CR.
        const bool crLf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(std::string_view path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return SplitLines(DecodeTextFile(*bytes));
}

}  // namespace kestrune
