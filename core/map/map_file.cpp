/*
 * Opens a map file in stages, any of which can stop with a refusal: finding the file by name in
 * any letter case, opening it as a regular file, reading the first kMapHeaderSize bytes, and
 * checking the header against the file's size. On success the OpenedMapFile holds the checked
 * header and the open MappedFile. ReadMapRecords must then be called on that same object, and it
 * views the records in the mapping. A refused result still carries a path, and when the file is
 * missing or unreadable it also carries a ReadFailure.
 */
#include "map/map_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <new>

#include "files/any_case_names.h"
#include "files/paths.h"

namespace kestrune {

OpenedMapFile OpenMapFile(std::string_view path) {
    OpenedMapFile opened;
    std::optional<std::string> found = FindFileInAnyCase(path);
    if (!found) {
        opened.Refusal = MapRefusal::FileNotFound;
        // A folder at the path is reported as one, and anything else as missing; a path whose
        // status cannot be read counts as no folder.
        std::error_code ignored;  // a path that cannot be looked at names no folder
        opened.Failure =
            std::filesystem::is_directory(PathFromText(path), ignored)
                ? ReadFailure{ReadRefusal::NotRegular, FileKind::Folder, 0,
                              std::make_error_code(std::errc::is_a_directory)}
                : ReadFailure{ReadRefusal::NotFound, FileKind::Regular, 0,
                              std::make_error_code(std::errc::no_such_file_or_directory)};
        opened.Path = path;
        return opened;
    }
    opened.Path = std::move(*found);
    // Opened without waiting: a FIFO or a device with the map's name is refused.
    const platform::OpenedRegularFile regular =
        platform::OpenRegularFile(PathFromText(opened.Path));
    opened.Failure = OpenFailure(regular);
    if (opened.Failure.Refusal != ReadRefusal::None) {
        opened.Refusal = MapRefusal::Unreadable;
        return opened;
    }
    platform::MappedFile file(regular);
    std::array<char, kMapHeaderSize> start{};
    std::error_code error;
    // For a file shorter than a header, fewer bytes come back, and ReadMapHeader then refuses
    // them.
    const std::optional<std::size_t> got = platform::ReadFileAt(regular.Handle, 0, start, error);
    if (!got) {
        opened.Refusal = MapRefusal::Unreadable;
        opened.Failure = {ReadRefusal::Unreadable, FileKind::Regular, 0, error};
        return opened;
    }
    const std::string_view startBytes(start.data(), *got);
    std::optional<MapHeader> header = ReadMapHeader(startBytes);
    if (header) {
        // For example, a 10×10 header with kind byte 0 (12-byte records) on a 1452-byte file (52 +
        // 100×14) is read with 14-byte records, and KindBySize becomes {12, 14}.
        const std::size_t recordSize = RecordSizeForFileSize(*header, file.Size());
        if (recordSize != header->RecordSize) {
            opened.KindBySize = RecordKindBySize{header->RecordSize, recordSize};
            header->RecordSize = recordSize;
        }
    }
    // The Map 2010 title is looked for only among the bytes read, once the file has failed as a
    // map.
    if (!header || file.Size() < header->FileLength()) {
        opened.Refusal =
            startBytes.starts_with(kMap2010Title) ? MapRefusal::Map2010 : MapRefusal::NotAMap;
        return opened;
    }
    opened.Header = *header;
    opened.File.emplace(std::move(file));
    return opened;
}

std::optional<MapRecords> ReadMapRecords(OpenedMapFile& file) {
    const std::uint64_t length = file.Header.FileLength();
    // FileLength can exceed the address space of a 32-bit build, since 65535² cells of 36 bytes
    // come to about 1.5 × 10¹¹ bytes.
    if (length > SIZE_MAX) {
        throw std::bad_alloc();  // more bytes than this program can address
    }
    // This needs File to be engaged, which OpenMapFile does only when Refusal is None. The view
    // spans the header as well, so the records start at kMapHeaderSize.
    const std::optional<std::string_view> bytes = file.File->View(static_cast<std::size_t>(length));
    // A file cut short since its length was checked gives fewer bytes.
    if (!bytes || bytes->size() != length) {
        return std::nullopt;
    }
    return MapRecords{file.Header, bytes->substr(kMapHeaderSize)};
}

}  // namespace kestrune
