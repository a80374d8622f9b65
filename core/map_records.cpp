/*
 * Finds a map file's cell records inside its bytes without copying them. It checks the title at
 * byte 5, reads width and height as 16-bit values at bytes 0 and 2, takes the record size from
 * byte 28, and accepts the file only if a whole record follows for every cell. ReadMapFile gives
 * the bytes that FindMapRecords can then take.
 */
#include "map_records.h"

#include "files.h"
#include "map_path.h"

namespace kestrune {

namespace {

constexpr std::string_view kTitle = "Legend of mir";
constexpr std::size_t kTitleOffset = 5;
constexpr std::size_t kKindOffset = 28;

// Low byte first: bytes 0x34 then 0x12 give 0x1234, so the result is always 0 to 65535.
std::int32_t ReadUint16(std::string_view file, std::size_t offset) {
    const auto low = static_cast<unsigned char>(file[offset]);
    const auto high = static_cast<unsigned char>(file[offset + 1]);
    return low | high << 8;
}

}  // namespace

std::size_t MapRecordSize(unsigned char kindByte) {
    switch (kindByte) {
        case 2:
            return 14;
        case 6:
            return 36;
        default:
            return 12;
    }
}

std::optional<MapRecords> FindMapRecords(std::string_view file) {
    // The size check comes first, so the title comparison and the reads at bytes 0, 2 and 28 stay
    // inside the file.
    if (file.size() < kMapHeaderSize || file.substr(kTitleOffset, kTitle.size()) != kTitle) {
        return std::nullopt;
    }
    MapRecords records;
    records.Width = ReadUint16(file, 0);
    records.Height = ReadUint16(file, 2);
    records.RecordSize = MapRecordSize(static_cast<unsigned char>(file[kKindOffset]));
    // At most 65535² cells of 36 bytes: the product stays far inside 64 bits.
    const auto cells =
        static_cast<std::uint64_t>(records.Width) * static_cast<std::uint64_t>(records.Height);
    const std::uint64_t recordBytes = cells * records.RecordSize;
    // The subtraction cannot wrap, since the file holds at least a header here. For example, 100 ×
    // 50 cells of kind 2 need 70000 bytes after the header.
    if (cells == 0 || file.size() - kMapHeaderSize < recordBytes) {
        return std::nullopt;
    }
    records.Bytes = file.substr(kMapHeaderSize, static_cast<std::size_t>(recordBytes));
    return records;
}

std::optional<std::string> ReadMapFile(std::string_view path) {
    const std::optional<std::string> found = FindMapFile(path);
    return found ? ReadWholeFile(*found) : std::nullopt;
}

}  // namespace kestrune
