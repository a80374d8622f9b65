// A black-and-white image, one bit per pixel, whose storage is at once a BMP file
// and the pixel rows that a toolkit can draw as they are.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrune {

// The two colours of the image, as RGB values.
enum class MonoColour : std::uint32_t { Black = 0x000000, White = 0xFFFFFF };

// The storage is a complete BMP file with top-down rows: file header, info header,
// a black-and-white palette and two bytes of padding, then the pixel rows. So the
// rows start 4-byte aligned, in the layout of Qt's QImage::Format_Mono, and handing
// out either the BMP or the rows copies nothing.
class MonoImage {
public:
    std::int32_t Width() const { return Width_; }
    std::int32_t Height() const { return Height_; }

    // The pixel rows, top row first, each RowStride() bytes from the last. Bit 7 of a
    // row's first byte is its leftmost pixel: a set bit is white, a clear one black.
    // Bits past the last column are clear. The first row starts at an address that is
    // a multiple of 4, and RowStride() is one too.
    const unsigned char* Rows() const {
        return reinterpret_cast<const unsigned char*>(Storage_.data()) + kPixelArrayOffset;
    }
    std::size_t RowStride() const { return RowStride_; }

    // The image as the bytes of a BMP file.
    std::string_view Bmp() const { return {Storage_.data(), Storage_.size()}; }

    // Pixels count from 0 at the top-left corner. Paints the eight pixels of row y
    // that start at column x, a multiple of 8, at once:
    // bit 7 of `white` is column x, bit 0 column x + 7; a set bit paints white and a
    // clear one black. Bits for columns beyond the width are dropped, and so is a
    // position outside the image or off the 8-pixel grid. These eight pixels are one
    // byte of the rows, so this is the fast way to paint a whole image.
    void SetEightPixels(std::int32_t x, std::int32_t y, unsigned white) {
        if (x < 0 || y < 0 || x >= Width_ || y >= Height_ || x % 8 != 0) {
            return;
        }
        const unsigned inside = 0xFF00u >> std::min(Width_ - x, 8);
        Storage_[kPixelArrayOffset + static_cast<std::size_t>(y) * RowStride_ +
                 static_cast<std::size_t>(x) / 8] = static_cast<char>(white & inside);
    }

private:
    // File header (14 bytes) + info header (40) + palette (2 × 4) + padding (2).
    static constexpr std::size_t kPixelArrayOffset = 14 + 40 + 8 + 2;

    friend std::optional<MonoImage> CreateImage(std::int32_t width, std::int32_t height);
    MonoImage(std::int32_t width, std::int32_t height);

    std::int32_t Width_;
    std::int32_t Height_;
    std::size_t RowStride_;
    // Its data comes from operator new, aligned for any scalar, and keeps its
    // address when the image is moved.
    std::vector<char> Storage_;
};

// A blank image, all pixels black. A width or height below 1 gives no image (a
// BMP without pixels is not one that viewers open), and so does one above 65535,
// the largest map side, which keeps every size in the BMP headers within 32 bits.
// Throws std::bad_alloc when there is no memory for the image.
std::optional<MonoImage> CreateImage(std::int32_t width, std::int32_t height);

inline void SetEightImagePixels(MonoImage& image, std::int32_t x, std::int32_t y, unsigned white) {
    image.SetEightPixels(x, y, white);
}

}  // namespace kestrune
