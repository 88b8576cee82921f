#pragma once

#include "platform/base/Bitmap.h"
#include "platform/scene/Texture.h"

#include <cstdint>
#include <memory>

namespace testing_support {

/// A texture of one colour (0xRRGGBBAA, straight), premultiplied as every upload is.
inline std::shared_ptr<platform::Texture> solidTexture(int width, int height, std::uint32_t rgba,
                                                       platform::TextureOptions options = {}) {
    platform::Bitmap bitmap(width, height);
    const unsigned a = rgba & 0xff;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = bitmap.row(y) + std::size_t(x) * 4;
            for (int c = 0; c < 3; ++c)
                p[c] = std::uint8_t((((rgba >> (24 - 8 * c)) & 0xff) * a + 127) / 255);
            p[3] = std::uint8_t(a);
        }
    return platform::Texture::fromBitmap(bitmap, options);
}

/// True when every channel of two 0xRRGGBB colours is within `tolerance`.
inline bool nearColour(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    for (int shift : {16, 8, 0}) {
        const int a = int((actual >> shift) & 0xff), e = int((expected >> shift) & 0xff);
        if (a - e > tolerance || e - a > tolerance)
            return false;
    }
    return true;
}

} // namespace testing_support
