#include "map/mono_image.h"

namespace kestrune {

namespace {

constexpr std::int32_t kLargestSide = 65535;

// Rows of a 1-bit BMP hold one bit per pixel, padded to whole 32-bit words.
std::size_t RowStrideFor(std::int32_t width) {
    return (static_cast<std::size_t>(width) + 31) / 32 * 4;
}

void PutLittleEndian(std::vector<char>& bytes, std::size_t offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes[offset + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

}  // namespace

MonoImage::MonoImage(std::int32_t width, std::int32_t height)
    : Width_(width),
      Height_(height),
      RowStride_(RowStrideFor(width)),
      Storage_(kPixelArrayOffset + RowStride_ * static_cast<std::size_t>(height), '\0') {
    const auto pixelBytes =
        static_cast<std::uint32_t>(RowStride_ * static_cast<std::size_t>(height));
    const auto fileBytes = static_cast<std::uint32_t>(Storage_.size());
    // File header.
    Storage_[0] = 'B';
    Storage_[1] = 'M';
    PutLittleEndian(Storage_, 2, fileBytes, 4);
    PutLittleEndian(Storage_, 10, kPixelArrayOffset, 4);
    // Info header: a negative height means the rows are stored top-down.
    PutLittleEndian(Storage_, 14, 40, 4);
    PutLittleEndian(Storage_, 18, static_cast<std::uint32_t>(width), 4);
    PutLittleEndian(Storage_, 22, static_cast<std::uint32_t>(-height), 4);
    PutLittleEndian(Storage_, 26, 1, 2);  // colour planes
    PutLittleEndian(Storage_, 28, 1, 2);  // bits per pixel
    PutLittleEndian(Storage_, 30, 0, 4);  // uncompressed
    PutLittleEndian(Storage_, 34, pixelBytes, 4);
    PutLittleEndian(Storage_, 38, 2835, 4);  // 72 dots per inch, both ways
    PutLittleEndian(Storage_, 42, 2835, 4);
    PutLittleEndian(Storage_, 46, 2, 4);  // palette entries
    PutLittleEndian(Storage_, 50, 2, 4);  // both of them matter
    // Palette, blue-green-red-zero: entry 0 black (the pixels start at 0), entry 1 white.
    PutLittleEndian(Storage_, 54, static_cast<std::uint32_t>(MonoColour::Black), 4);
    PutLittleEndian(Storage_, 58, static_cast<std::uint32_t>(MonoColour::White), 4);
}

std::optional<MonoImage> CreateImage(std::int32_t width, std::int32_t height) {
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
        return std::nullopt;
    }
    return MonoImage(width, height);
}

}  // namespace kestrune
