// A black-and-white image, one bit per pixel, kept as the bytes of a BMP file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace kestrune {

// The two colours of the image, as RGB values.
enum class MonoColour : std::uint32_t { Black = 0x000000, White = 0xFFFFFF };

// The image's storage is the complete BMP file (file header, info header, a
// black-and-white palette and a bottom-up pixel array with rows padded to 4 bytes),
// so a pixel is written straight into the file bytes and handing out the BMP
// copies nothing.
class MonoImage {
public:
    // Pixels count from 0 at the top-left corner. Paints the eight pixels of row y
    // that start at column x, a multiple of 8, at once:
    // bit 7 of `white` is column x, bit 0 column x + 7; a set bit paints white and a
    // clear one black. Bits for columns beyond the width are dropped, and so is a
    // position outside the image or off the 8-pixel grid. These eight pixels are one
    // byte of the BMP pixel array, so this is the fast way to paint a whole image.
    void SetEightPixels(std::int32_t x, std::int32_t y, unsigned white) {
        if (x < 0 || y < 0 || x >= Width_ || y >= Height_ || x % 8 != 0) {
            return;
        }
        const unsigned inside = 0xFF00u >> std::min(Width_ - x, 8);
        PixelByte(x, y) = static_cast<char>(white & inside);
    }

    // The BMP file; the image is left without storage.
    std::string TakeBmp() && { return std::move(Bmp_); }

private:
    // File header (14 bytes) + info header (40) + palette (2 × 4).
    static constexpr std::size_t kPixelArrayOffset = 14 + 40 + 8;

    friend std::optional<MonoImage> CreateImage(std::int32_t width, std::int32_t height);
    MonoImage(std::int32_t width, std::int32_t height);

    // The byte holding pixel (x, y) and the seven others of its row that share it.
    char& PixelByte(std::int32_t x, std::int32_t y) {
        const auto row = static_cast<std::size_t>(Height_ - 1 - y);  // rows are stored bottom-up
        return Bmp_[kPixelArrayOffset + row * RowBytes_ + static_cast<std::size_t>(x) / 8];
    }

    std::int32_t Width_;
    std::int32_t Height_;
    std::size_t RowBytes_;
    std::string Bmp_;
};

// A blank image, all pixels black. A width or height below 1 gives no image (a
// BMP without pixels is not one that viewers open), and so does one above 65535,
// the largest map side, which keeps every size in the BMP headers within 32 bits.
std::optional<MonoImage> CreateImage(std::int32_t width, std::int32_t height);

inline void SetEightImagePixels(MonoImage& image, std::int32_t x, std::int32_t y, unsigned white) {
    image.SetEightPixels(x, y, white);
}

// The image as the bytes of a BMP file. This takes the image's storage, which
// releases the image.
inline std::string ImageAsBmp(MonoImage&& image) {
    return std::move(image).TakeBmp();
}

}  // namespace kestrune
