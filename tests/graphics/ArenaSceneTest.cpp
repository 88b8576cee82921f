/*
 * Plays a level scene into an offscreen GL surface and judges it by the pixels read back and by
 * counters of draw calls, texture uploads and running particle systems. The first picture, taken
 * shortly after an explosion, is the one later pictures are compared with. The order matters:
 * uploads are counted only once two renders have warmed the scene, and the settings go off last
 * because they change what is drawn from then on.
 */
#include "scene/ArenaScene.h"

#include "GraphicsFixture.h"
#include "OffscreenGl.h"
#include "core/cookies/GraphicsCookie.h"
#include "graphics/particles/ParticleManager.h"
#include "graphics/terrain/LevelGraphics.h"
#include "platform/scene/GpuContext.h"

#include <cstdint>
#include <filesystem>

using graphics_testing::GraphicsTest;

namespace {

/// Pixels of two pictures that differ by more than a little in any channel.
int differingPixels(const platform::Bitmap& a, const platform::Bitmap& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.at(x, y), q = b.at(x, y);
            // The shifts pass over the lowest byte, the alpha. A channel at 100 against 108 still
            // counts as equal, 109 does not, and the break counts a pixel once however many
            // channels differ.
            for (int shift : {24, 16, 8})
                if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > 8) {
                    ++count;
                    break;
                }
        }
    return count;
}

class ArenaSceneTest : public GraphicsTest {
protected:
    testing_support::OffscreenGl gl{960, 540};
};

} // namespace

TEST_F(ArenaSceneTest, ABusyLevelDrawsEveryLayerInFewDrawCalls) {
    scene_testing::ArenaScene scene(MARROWICK_GAME_DIR);
    if (!scene.loaded())
        GTEST_SKIP() << "the content has not been baked";
    for (int n = 0; n < 50; ++n)
        scene.step();
    scene.explode();
    for (int n = 0; n < 6; ++n)
        scene.step();
    scene.render();
    gl.savePng((std::filesystem::path(::testing::TempDir()) / "arena-scene.png").string());
    const auto busy = gl.readPixels();
    EXPECT_LE(scene.stage->drawCalls(), 60);
    EXPECT_GT(ParticleManager::i().runningSystems().size(), 10u);
    EXPECT_NE(busy.at(10, 10) >> 8, 0u) << "the sky is drawn";

    // Grass waves and lights sparkle from one frame to the next, even with the scene standing still.
    scene.render();
    EXPECT_GT(differingPixels(busy, gl.readPixels()), 200);

    // Once drawn, frames of play with fresh bursts send no pixels to the GPU.
    const std::size_t uploads = platform::GpuContext::textureUploads();
    scene.explode();
    for (int n = 0; n < 20; ++n) {
        scene.step();
        scene.render();
    }
    EXPECT_EQ(platform::GpuContext::textureUploads(), uploads);

    // The grass must hide as soon as the override is set, before another frame; the particle
    // systems are counted only after the next render.
    GraphicsCookie::i().setUserOverride(GraphicsCookie::GROUND_DECOR, GraphicsCookie::OVERRIDE_OFF);
    EXPECT_FALSE(scene.terrain->grass()->visible);
    GraphicsCookie::i().setUserOverride(GraphicsCookie::ANY_PARTICLES, GraphicsCookie::OVERRIDE_OFF);
    scene.render();
    gl.savePng((std::filesystem::path(::testing::TempDir()) / "arena-scene-plain.png").string());
    EXPECT_GT(differingPixels(busy, gl.readPixels()), 5000);
    EXPECT_EQ(ParticleManager::i().runningSystems().size(), 0u);
}
