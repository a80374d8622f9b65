/*
 * Builds a whole map file in memory. It sizes a zero-filled string for the header plus width ×
 * height records and writes the header fields. Then it visits every cell and sets the 0x80 flag in
 * that cell's record wherever a callback says so. Records follow MapCellOffset's column-major
 * order, so the outer loop over columns walks the string forward.
 */
#include "tools/map_file_writer.h"

#include <string_view>

namespace kestrune::tools {

namespace {

constexpr std::string_view kTitle = "Legend of mir";
constexpr std::size_t kTitleOffset = 5;
constexpr std::size_t kKindOffset = 28;
constexpr char kWallFlag = static_cast<char>(0x80);
constexpr std::size_t kBackLayerFlagByte = 1;
constexpr std::size_t kFrontLayerFlagByte = 5;

// Low byte first: the value 0x1234 puts 0x34 at `offset` and 0x12 at `offset + 1`, so the caller
// must leave two bytes of room.
void PutUint16(std::string& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

}  // namespace

std::string MapFileBytes(std::uint16_t width, std::uint16_t height,
                         const std::function<bool(int x, int y)>& blocked) {
    return MapFileBytes(width, height, kTwelveByteRecords, blocked, [](int, int) { return false; });
}

std::string MapFileBytes(std::uint16_t width, std::uint16_t height, MapRecordKind kind,
                         const std::function<bool(int x, int y)>& blocked,
                         const std::function<bool(int x, int y)>& frontWall) {
    // The offset of column `width`, row 0 is the full file length, e.g. for 3 × 2 cells of 12
    // bytes it is 52 + 6 × 12 = 124.
    std::string bytes(MapCellOffset(width, 0, height, kind.RecordSize), '\0');
    PutUint16(bytes, 0, width);
    PutUint16(bytes, 2, height);
    bytes.replace(kTitleOffset, kTitle.size(), kTitle);
    bytes[kKindOffset] = static_cast<char>(kind.HeaderByte);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const std::size_t record = MapCellOffset(
                static_cast<std::size_t>(x), static_cast<std::size_t>(y), height, kind.RecordSize);
            if (blocked(x, y)) {
                bytes[record + kBackLayerFlagByte] = kWallFlag;
            }
            if (frontWall(x, y)) {
                bytes[record + kFrontLayerFlagByte] = kWallFlag;
            }
        }
    }
    return bytes;
}

}  // namespace kestrune::tools
