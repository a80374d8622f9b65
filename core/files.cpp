#include "core/files.h"

#include <cstdio>
#include <memory>

namespace kestrune {

namespace fs = std::filesystem;

fs::path PathFromText(std::string_view path) {
    return fs::path(std::u8string(path.begin(), path.end()));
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
    // Read only and shared: the program never writes the files it reads.
    std::unique_ptr<std::FILE, Closer> file(std::fopen(PathFromText(path).c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::error_code error;
    const auto size = fs::file_size(PathFromText(path), error);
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

}  // namespace kestrune
