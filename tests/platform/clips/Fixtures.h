#pragma once

#include "platform/base/Bitmap.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/ClipRasterizer.h"

#include <cstdint>

namespace clips_test {

/// The library of the small symbols beside these tests.
inline platform::clips::ClipLibrary& fixtures() {
    static platform::clips::ClipLibrary library(CLIP_FIXTURES);
    return library;
}

/// `clip` flattened at scale 1 in its own space, from (0, 0).
inline platform::Bitmap flatten(const platform::clips::Clip& clip, int width, int height, double scale = 1) {
    return platform::clips::ClipRasterizer::rasterize(clip, platform::Matrix::scaling(scale, scale), width, height);
}

/// A pixel as 0xRRGGBB, ignoring alpha, for opaque art.
inline std::uint32_t rgb(const platform::Bitmap& b, int x, int y) {
    return b.at(x, y) >> 8;
}
inline std::uint8_t alphaAt(const platform::Bitmap& b, int x, int y) {
    return std::uint8_t(b.at(x, y) & 0xff);
}

} // namespace clips_test
