#include "files/file_reading.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "files/paths.h"
#include "platform/file_open.h"
#include "text/gbk.h"
#include "text/lines.h"

namespace kestrune {

namespace fs = std::filesystem;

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
    const auto size = fs::file_size(name, error);
    std::string bytes;
    if (!error) {
        bytes.resize(size);
        bytes.resize(std::fread(bytes.data(), 1, size, file.get()));
    }
    // The size may change while reading, or be unknown (a pipe): read what remains.
    char chunk[65536];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;) {
        bytes.append(chunk, got);
    }
    if (std::ferror(file.get())) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::string>> ReadTextLines(std::string_view path) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return SplitLines(DecodeTextFile(*bytes));
}

}  // namespace kestrune
