#include "map/map_file.h"

#include <array>
#include <cstdint>
#include <new>

#include "files/paths.h"
#include "map/map_path.h"

namespace kestrune {

OpenedMapFile OpenMapFile(std::string_view path) {
    OpenedMapFile opened;
    std::optional<std::string> found = FindMapFile(path);
    if (!found) {
        opened.Refusal = MapRefusal::FileNotFound;
        opened.Path = path;
        return opened;
    }
    opened.Path = std::move(*found);
    std::optional<platform::MappedFile> file =
        platform::MappedFile::Open(PathFromText(opened.Path));
    std::array<char, kMapHeaderSize> start{};
    const std::optional<std::size_t> got = file ? file->ReadStart(start) : std::nullopt;
    if (!got) {
        opened.Refusal = MapRefusal::Unreadable;
        return opened;
    }
    const std::optional<MapHeader> header = ReadMapHeader({start.data(), *got});
    if (!header || file->Size() < header->FileLength()) {
        opened.Refusal = MapRefusal::NotAMap;
        return opened;
    }
    opened.Header = *header;
    opened.File.emplace(std::move(*file));
    return opened;
}

std::optional<MapRecords> ReadMapRecords(OpenedMapFile& file) {
    const std::uint64_t length = file.Header.FileLength();
    if (length > SIZE_MAX) {
        throw std::bad_alloc();  // more bytes than this program can address
    }
    const std::optional<std::string_view> bytes = file.File->View(static_cast<std::size_t>(length));
    // A file cut short since its length was checked gives fewer bytes.
    if (!bytes || bytes->size() != length) {
        return std::nullopt;
    }
    return MapRecords{file.Header, bytes->substr(kMapHeaderSize)};
}

}  // namespace kestrune
