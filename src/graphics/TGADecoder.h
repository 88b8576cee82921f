#pragma once

#include "platform/base/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

/// Reads the one kind of TGA file that art tools still write for us: uncompressed true colour, 24 or 32 bits a pixel,
/// in any of the four pixel orders. The texture loader falls back to it when a file is neither PNG nor JPEG.
///
/// Pixels are kept as straight 0xAARRGGBB words; `bitmap` gives them premultiplied, ready for upload. Colour-mapped
/// and run-length files are refused with "Unsupported tga format."; a depth other than 24 or 32 leaves the image
/// opaque white; too few bytes throw.
class TGADecoder {
public:
    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_INDEX_COLOR = 1;
    static constexpr int TYPE_FULL_COLOR = 2;
    static constexpr int TYPE_RLE_BIT = 8;
    static constexpr int DIR_RIGHT_UP = 0;
    static constexpr int DIR_LEFT_UP = 1;
    static constexpr int DIR_RIGHT_DOWN = 2;
    static constexpr int DIR_LEFT_DOWN = 3;

    /// Decodes the whole buffer; throws `std::runtime_error` on the failures above.
    explicit TGADecoder(std::span<const std::uint8_t> bytes);

    int width() const { return _width; }
    int height() const { return _height; }
    int pixelDirection() const { return _direction; }
    /// The pixel at (x, y), top row 0, as 0xAARRGGBB.
    std::uint32_t argbAt(int x, int y) const { return _argb[std::size_t(y) * _width + x]; }
    platform::Bitmap bitmap() const;

    static std::uint32_t extractAlpha(std::uint32_t c) { return c >> 24; }
    static std::uint32_t extractRed(std::uint32_t c) { return (c >> 16) & 0xff; }
    static std::uint32_t extractGreen(std::uint32_t c) { return (c >> 8) & 0xff; }
    static std::uint32_t extractBlue(std::uint32_t c) { return c & 0xff; }
    static std::uint32_t combineARGB(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
        return (a << 24) | ((r & 0xff) << 16) | ((g & 0xff) << 8) | (b & 0xff);
    }

private:
    int _width = 0;
    int _height = 0;
    int _direction = 0;
    std::vector<std::uint32_t> _argb;
};
