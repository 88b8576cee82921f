#pragma once

#include "OffscreenGl.h"
#include "PixelTesting.h"
#include "platform/base/Bitmap.h"
#include "platform/base/Object.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace scene_testing {

/// A small stage drawn one to one into an offscreen window, and ways to look at what it drew.
class SceneTest : public ::testing::Test {
protected:
    static constexpr int SIZE = 64;

    testing_support::OffscreenGl gl{SIZE, SIZE};
    std::shared_ptr<platform::Stage> stage = makeStage();

    static std::shared_ptr<platform::Stage> makeStage() {
        auto stage = platform::create<platform::Stage>();
        stage->setStageSize(SIZE, SIZE);
        stage->resize(SIZE, SIZE);
        return stage;
    }

    /// Renders the stage and gives the pixel at (x, y) as 0xRRGGBB.
    std::uint32_t renderedAt(int x, int y) {
        stage->render();
        return pixel(x, y);
    }
    std::uint32_t pixel(int x, int y) const { return gl.readPixels().at(x, y) >> 8; }

    /// A texture of one colour (0xRRGGBBAA, straight), premultiplied as every upload is.
    static std::shared_ptr<platform::Texture> solidTexture(int width, int height, std::uint32_t rgba,
                                                           platform::TextureOptions options = {}) {
        return testing_support::solidTexture(width, height, rgba, options);
    }
};

/// True when every channel of two 0xRRGGBB colours is within `tolerance`.
inline bool near(std::uint32_t actual, std::uint32_t expected, int tolerance = 2) {
    return testing_support::nearColour(actual, expected, tolerance);
}

} // namespace scene_testing
