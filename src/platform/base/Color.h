#pragma once

#include <cstdint>

namespace platform {

/// A straight (not premultiplied) colour with components in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB, as colours are written in the game's tables.
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
                static_cast<float>(hex & 0xff) / 255.0f, alpha};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// Multiplies each channel, then adds an offset in [-1, 1]; nested transforms concatenate.
struct ColorTransform {
    Color multiplier{1, 1, 1, 1};
    Color offset{0, 0, 0, 0};

    /// The transform that applies `inner` first, then this one.
    constexpr ColorTransform operator*(const ColorTransform& inner) const {
        auto mul = [](float m, float im) { return m * im; };
        auto off = [](float m, float io, float o) { return m * io + o; };
        return {{mul(multiplier.r, inner.multiplier.r), mul(multiplier.g, inner.multiplier.g),
                 mul(multiplier.b, inner.multiplier.b), mul(multiplier.a, inner.multiplier.a)},
                {off(multiplier.r, inner.offset.r, offset.r), off(multiplier.g, inner.offset.g, offset.g),
                 off(multiplier.b, inner.offset.b, offset.b), off(multiplier.a, inner.offset.a, offset.a)}};
    }
    constexpr bool hasOffset() const { return offset.r != 0 || offset.g != 0 || offset.b != 0 || offset.a != 0; }
    constexpr bool operator==(const ColorTransform&) const = default;
};

} // namespace platform
