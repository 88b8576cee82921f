#pragma once

#include "GraphicsFixture.h"
#include "OffscreenGl.h"
#include "PixelTesting.h"
#include "core/cookies/GraphicsCookie.h"
#include "platform/base/Bitmap.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Texture.h"

#include <cstdint>
#include <memory>

namespace graphics_testing {

/// The texture layer's test with a small stage drawn one to one into an offscreen window, the graphics options in
/// memory and ways to make and look at pixels.
class EffectsTest : public GraphicsTest {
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

    static void setOption(const char* option, bool on) {
        GraphicsCookie::i().setUserOverride(option, on ? GraphicsCookie::OVERRIDE_ON : GraphicsCookie::OVERRIDE_OFF);
    }

    /// Renders the stage and gives the pixel at (x, y) as 0xRRGGBB.
    std::uint32_t renderedAt(int x, int y) {
        stage->render();
        return pixel(x, y);
    }
    std::uint32_t pixel(int x, int y) const { return gl.readPixels().at(x, y) >> 8; }

    /// A texture of one colour (0xRRGGBBAA, straight), premultiplied as every upload is, repeating.
    static std::shared_ptr<platform::Texture> solidTexture(int width, int height, std::uint32_t rgba) {
        platform::TextureOptions options;
        options.repeat = true;
        return testing_support::solidTexture(width, height, rgba, options);
    }
};

/// True when every channel of two 0xRRGGBB colours is within `tolerance`.
inline bool near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3) {
    return testing_support::nearColour(actual, expected, tolerance);
}

} // namespace graphics_testing
