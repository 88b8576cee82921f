#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

/// The small formulas that several skins share.
namespace SkinMath {

inline constexpr double TWO_PI = 2 * std::numbers::pi;

/// A channel of a computed colour: truncated to a whole number in [0, 255].
inline std::uint32_t channel(double value) {
    if (!(value > 0))
        return 0;
    return value >= 255 ? 255u : std::uint32_t(value);
}

inline std::uint32_t rgb(double red, double green, double blue) {
    return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

/// (sin(phase) + 1) / 2 x 255: a channel that swings over the whole range.
inline double swing(double phase) {
    return (std::sin(phase) + 1) / 2 * 255;
}

/// Adds `step` and wraps by setting 0 once past 1, as the skins' counters do.
inline void advanceToZero(double& counter, double step) {
    counter += step;
    if (counter > 1)
        counter = 0;
}

/// Adds `step` and wraps by taking 1 off once past 1.
inline void advanceWrapping(double& counter, double step) {
    counter += step;
    if (counter > 1)
        counter -= 1;
}

} // namespace SkinMath
