/*
 * Parses a map's fixed header and matches the record size to the file's length. ReadMapHeader
 * takes the width and height as little-endian 16-bit numbers and the kind byte.
 * RecordSizeForFileSize may replace the kind's size with one that fits the length. FindMapRecords
 * joins both for bytes already in memory and cuts the view to exactly the records.
 */
#include "map/map_records.h"

namespace kestrune {

namespace {

constexpr std::string_view kTitle = "Legend of mir";
constexpr std::size_t kTitleOffset = 5;
constexpr std::size_t kKindOffset = 28;

std::int32_t ReadUint16(std::string_view file, std::size_t offset) {
    const auto low = static_cast<unsigned char>(file[offset]);
    const auto high = static_cast<unsigned char>(file[offset + 1]);
    // Bytes 0x34 then 0x12 give 0x1234, which is 4660; the result is always from 0 to 65535.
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

std::optional<MapHeader> ReadMapHeader(std::string_view file) {
    // The size is checked first, so the substr at offset 5 always lies inside the bytes.
    if (file.size() < kMapHeaderSize || file.substr(kTitleOffset, kTitle.size()) != kTitle) {
        return std::nullopt;
    }
    MapHeader header;
    header.Width = ReadUint16(file, 0);
    header.Height = ReadUint16(file, 2);
    header.RecordSize = MapRecordSize(static_cast<unsigned char>(file[kKindOffset]));
    // A map of zero cells is refused, so FileLength always exceeds the header and width − 1 is a
    // real column.
    if (header.Width == 0 || header.Height == 0) {
        return std::nullopt;
    }
    return header;
}

std::size_t RecordSizeForFileSize(const MapHeader& header, std::uint64_t fileSize) {
    const auto fits = [&](std::size_t recordSize) {
        MapHeader kind = header;
        kind.RecordSize = recordSize;
        return kind.FileLength() == fileSize;
    };
    // The header's own size is tried first and wins when it fits. 12, 14 and 36 give different
    // lengths for the same cell count, so at most one size fits.
    if (fits(header.RecordSize)) {
        return header.RecordSize;
    }
    for (const std::size_t recordSize : {std::size_t{12}, std::size_t{14}, std::size_t{36}}) {
        if (fits(recordSize)) {
            return recordSize;
        }
    }
    // When no size fits, the header's size is kept, and the caller's length check then decides.
    return header.RecordSize;
}

std::optional<MapRecords> FindMapRecords(std::string_view file) {
    std::optional<MapHeader> header = ReadMapHeader(file);
    if (header) {
        header->RecordSize = RecordSizeForFileSize(*header, file.size());
    }
    if (!header || file.size() < header->FileLength()) {
        return std::nullopt;
    }
    // The file is at least FileLength bytes long, so this difference fits in size_t.
    const auto recordBytes = static_cast<std::size_t>(header->FileLength() - kMapHeaderSize);
    return MapRecords{*header, file.substr(kMapHeaderSize, recordBytes)};
}

}  // namespace kestrune
