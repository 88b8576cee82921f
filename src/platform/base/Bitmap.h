#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// Pixels in memory, RGBA with 8 bits a channel, rows top to bottom, colour premultiplied by alpha (as uploaded to
/// the GPU and as cairo draws).
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height) : _width(width), _height(height), _pixels(std::size_t(width) * height * 4) {}

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width <= 0 || _height <= 0; }
    std::span<std::uint8_t> pixels() { return _pixels; }
    std::span<const std::uint8_t> pixels() const { return _pixels; }
    std::uint8_t* row(int y) { return _pixels.data() + std::size_t(y) * _width * 4; }
    const std::uint8_t* row(int y) const { return _pixels.data() + std::size_t(y) * _width * 4; }

    /// The pixel at (x, y) as 0xRRGGBBAA.
    std::uint32_t at(int x, int y) const {
        const auto* p = row(y) + std::size_t(x) * 4;
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

} // namespace platform
