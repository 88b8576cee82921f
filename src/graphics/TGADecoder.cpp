/*
 * Decodes a TGA buffer in the constructor and hands the result out as a premultiplied bitmap. The
 * constructor reads the header field by field through `Reader`, checks type and size, then writes
 * each pixel to its place in `_argb` with row 0 at the top. `bitmap` only reads that array, so it
 * can be called repeatedly.
 */
#include "graphics/TGADecoder.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::size_t HEADER_SIZE = 18;
/// Larger images than the GPU holds are a broken header, not art.
constexpr int MAX_SIDE = 16384;

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    std::uint8_t byte() {
        if (_at >= _bytes.size())
            throw std::runtime_error("End of tga data.");
        return _bytes[_at++];
    }
    // Low byte first, in two statements because the operands of `|` have no fixed order: bytes
    // 0x2C, 0x01 give 0x2C | 0x100 = 300.
    unsigned short16() {
        const unsigned low = byte();
        return low | (unsigned(byte()) << 8);
    }
    // Unchecked here: the constructor compares the whole expected length first, and `byte` still
    // throws past the end.
    void skip(std::size_t count) { _at += count; }

private:
    std::span<const std::uint8_t> _bytes;
    std::size_t _at = 0;
};

} // namespace

TGADecoder::TGADecoder(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HEADER_SIZE)
        throw std::runtime_error("End of tga data.");
    Reader in(bytes);
    const unsigned idLength = in.byte();
    const unsigned colorMapType = in.byte();
    const unsigned imageType = in.byte();
    in.short16(); // colour map index
    const unsigned colorMapLength = in.short16();
    const unsigned colorMapSize = in.byte();
    in.short16(); // origin
    in.short16();
    _width = int(in.short16());
    _height = int(in.short16());
    const unsigned bitDepth = in.byte();
    // Bits 4 and 5 hold the pixel order: 0x20 gives 2, `DIR_RIGHT_DOWN`, which needs no flip.
    _direction = int((in.byte() >> 4) & 3);

    if (_width <= 0 || _height <= 0 || _width > MAX_SIDE || _height > MAX_SIDE)
        throw std::runtime_error("Invalid tga size.");
    if ((imageType & TYPE_FULL_COLOR) == 0 || (imageType & TYPE_RLE_BIT) != 0)
        throw std::runtime_error("Unsupported tga format.");
    // The header is checked against the data before anything is allocated: a corrupt size must not ask for a
    // gigabyte.
    const std::size_t colorMapBytes = colorMapType == 1 ? std::size_t(colorMapLength) * ((colorMapSize + 7) / 8) : 0;
    // A depth of zero still counts a byte a pixel, so the picture is never more than four times its data.
    const std::size_t bytesPerPixel = std::max(1u, (bitDepth + 7) / 8);
    // A 2 by 2 picture at 24 bits needs 2 * 2 * 3 = 12 bytes, so 30 with the header when there is
    // no id or colour map.
    const std::size_t pixelBytes = std::size_t(_width) * std::size_t(_height) * bytesPerPixel;
    if (bytes.size() < HEADER_SIZE + idLength + colorMapBytes + pixelBytes)
        throw std::runtime_error("End of tga data.");
    _argb.assign(std::size_t(_width) * _height, 0xffffffffu);

    in.skip(idLength);
    in.skip(colorMapBytes);
    if (bitDepth != 24 && bitDepth != 32)
        return;

    const bool bottomUp = _direction == DIR_RIGHT_UP || _direction == DIR_LEFT_UP;
    const bool rightToLeft = _direction == DIR_LEFT_UP || _direction == DIR_LEFT_DOWN;
    for (int row = 0; row < _height; ++row) {
        const int y = bottomUp ? _height - 1 - row : row;
        for (int column = 0; column < _width; ++column) {
            const int x = rightToLeft ? _width - 1 - column : column;
            // Declarators are evaluated left to right, so this reads blue, green, red, the order
            // in the file.
            const std::uint32_t b = in.byte(), g = in.byte(), r = in.byte();
            const std::uint32_t a = bitDepth == 32 ? in.byte() : 0xff;
            _argb[std::size_t(y) * _width + x] = combineARGB(a, r, g, b);
        }
    }
}

platform::Bitmap TGADecoder::bitmap() const {
    platform::Bitmap out(_width, _height);
    for (int y = 0; y < _height; ++y) {
        auto* p = out.row(y);
        for (int x = 0; x < _width; ++x, p += 4) {
            const std::uint32_t c = argbAt(x, y), a = extractAlpha(c);
            // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100, and
            // full alpha leaves the colour unchanged.
            p[0] = std::uint8_t((extractRed(c) * a + 127) / 255);
            p[1] = std::uint8_t((extractGreen(c) * a + 127) / 255);
            p[2] = std::uint8_t((extractBlue(c) * a + 127) / 255);
            p[3] = std::uint8_t(a);
        }
    }
    return out;
}
