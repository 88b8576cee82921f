/*
 * Checks what a particle system hands to the renderer, first as vertices and then as pixels on a
 * stage. Each test builds a config whose particles stay put, feeds the system constant draws of
 * 0.5, and advances time, which both gives birth to particles and fills the vertices. Without such
 * a step there is nothing to draw. The last test puts a system between two quads and replaces the
 * GL context, so it manages its own context instead of using the fixture's.
 */
#include "../SceneFixture.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Quad.h"
#include "platform/scene/TextureAtlas.h"
#include "platform/scene/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <optional>
#include <vector>

using platform::create;
using platform::Texture;
using platform::particles::EmitterConfig;
using platform::particles::ParticlePool;
using platform::particles::ParticleSystem;

namespace {

class ParticleDrawing : public scene_testing::SceneTest {
protected:
    // The test framework builds a new fixture for each test, so particles lent in one never reduce
    // the supply of another.
    std::shared_ptr<ParticlePool> pool = std::make_shared<ParticlePool>(100);

    /// Particles that stand still at the emitter for a second, a birth every half second, all one colour.
    static EmitterConfig stillConfig(platform::Color color, double size) {
        EmitterConfig c;
        c.maxParticles = 2;
        c.particleLifespan = 1;
        // Equal start and finish values leave nothing to change with age, so expectations hold at
        // any moment of a particle's life.
        c.startParticleSize = c.finishParticleSize = size;
        c.startColor = c.finishColor = color;
        return c;
    }
    std::shared_ptr<ParticleSystem> makeSystem(const EmitterConfig& config, std::shared_ptr<Texture> texture) {
        return create<ParticleSystem>(config, std::move(texture), pool, [] { return 0.5; });
    }
};

} // namespace

TEST_F(ParticleDrawing, EachParticleIsAQuadOfItsAtlasFrame) {
    // Three frames follow one another by name, but the config below allows only two, so the last
    // must be left out.
    platform::TextureAtlas atlas(solidTexture(16, 4, 0xffffffff));
    atlas.addRegion("spark0", {0, 0, 8, 4});
    atlas.addRegion("spark1", {8, 0, 8, 4});
    atlas.addRegion("spark2", {0, 0, 4, 4});
    EmitterConfig config = stillConfig({2.0f, 0.5f, -1.0f, 1.0f}, 16); // out of range on purpose: drawn clamped
    config.frameCount = 2;
    auto system = makeSystem(config, atlas.texture("spark0"));
    system->addFramesFollowing(atlas);
    ASSERT_EQ(system->frames().size(), 2u) << "the file allows two frames";
    system->setEmitterPosition({100, 50});
    system->start();
    // The first birth is due at once, so even this short step yields one particle; the next is due
    // after half a second.
    system->advanceTime(0.01);

    const auto v = system->vertices();
    ASSERT_EQ(v.size(), 4u);
    // Sizes are points of the first frame's width: 16 over 8 doubles the 8 x 4 frame.
    const float expected[4][8] = {{92, 46, 1, 0.5f, 0, 1, 0, 0},
                                  {108, 46, 1, 0.5f, 0, 1, 0.5f, 0},
                                  {92, 54, 1, 0.5f, 0, 1, 0, 1},
                                  {108, 54, 1, 0.5f, 0, 1, 0.5f, 1}};
    // The frame doubled is 16 x 8 around (100, 50), hence x from 92 to 108 and y from 46 to 54.
    // Its u ends at 0.5 because it is the left half of the texture. Red 2 is clamped to 1 and blue
    // -1 to 0.
    for (int corner = 0; corner < 4; ++corner) {
        const float actual[8] = {v[corner].x, v[corner].y, v[corner].r, v[corner].g,
                                 v[corner].b, v[corner].a, v[corner].u, v[corner].v};
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(actual[i], expected[corner][i]) << corner << "," << i;
    }

    auto& particle = *system->particles()[0];
    particle.frame = 7;
    particle.rotation = std::numbers::pi / 2;
    particle.rotationDelta = 0;
    // A step of no time ages nothing but writes the vertices again, so the changes made directly
    // to the particle show up. The zero rotation delta keeps the angle as set.
    system->advanceTime(0);
    const auto w = system->vertices();
    EXPECT_FLOAT_EQ(w[0].u, 0.5f) << "an index beyond the last frame shows the last";
    EXPECT_FLOAT_EQ(w[1].u, 1.0f);
    // A quarter turn stands the quad on end: the top-left corner goes to the top right.
    EXPECT_NEAR(w[0].x, 104, 1e-4);
    // Relative to the centre the corner is (-8, -4). A quarter turn makes it (4, -8), which lands
    // at (104, 42).
    EXPECT_NEAR(w[0].y, 42, 1e-4);
}

TEST_F(ParticleDrawing, AdditiveParticlesLightTheStageWhereTheEmitterIsInOneDraw) {
    const struct {
        int blendSource, blendDestination;
        std::uint32_t lit;
    } cases[] = {
        {0x0302, 0x0001, 0x800000}, // source alpha, one: two quarter-red particles add up to half red
        {0x0302, 0x0303, 0x400000}, // straight alpha over: the top one hides the other
    };
    for (const auto& [source, destination, lit] : cases) {
        EmitterConfig config = stillConfig({0.25f, 0, 0, 1}, 8);
        config.blendFuncSource = source;
        config.blendFuncDestination = destination;
        auto system = makeSystem(config, solidTexture(8, 8, 0xffffffff));
        // The system's offset of 20 and the emitter's 16 add up to x = 36 on the stage, where the
        // lit pixel is probed.
        system->x = 20;
        system->setEmitterPosition({16, 40});
        stage->addChild(system);
        system->start();
        // Three quarter seconds cover the births at 0 and 0.5 s and end before the first particle
        // dies at 1 s, so two quads lie exactly on top of each other.
        for (int frame = 0; frame < 3; ++frame)
            system->advanceTime(0.25);
        ASSERT_EQ(system->numParticles(), 2u);

        EXPECT_TRUE(scene_testing::near(renderedAt(36, 40), lit))
            << std::hex << pixel(36, 40) << " for " << source << "/" << destination;
        EXPECT_EQ(stage->drawCalls(), 1);
        // The quads reach from 32 to 40 across, so 41 is just outside.
        EXPECT_EQ(pixel(36 + 5, 40), 0u) << "nothing beyond the 8 x 8 quads";
        EXPECT_EQ(pixel(16, 40), 0u) << "the emitter is in the system's coordinates";
        // The stage is shared by both cases, and a system left on it would add its light and its
        // draw call to the next.
        stage->removeChild(system);
    }
}

TEST(ParticleDrawingOrder, LiesBetweenWhatIsBelowAndAboveAndDrawsAgainAfterALostContext) {
    std::optional<testing_support::OffscreenGl> gl(std::in_place, 64, 64);
    auto stage = create<platform::Stage>();
    stage->setStageSize(64, 64);
    stage->resize(64, 64);

    platform::Bitmap white(8, 8);
    for (auto& channel : white.pixels())
        channel = 255;
    EmitterConfig config;
    config.maxParticles = 1;
    config.startParticleSize = config.finishParticleSize = 8;
    config.startColor = config.finishColor = {0.25f, 0, 0, 1};
    config.blendFuncDestination = 1; // additive
    // The callback holds its own copy of the bitmap and supplies the pixels after the context is
    // lost. Without it the texture would come back transparent and the particle would vanish.
    auto system = create<ParticleSystem>(config, Texture::fromBitmap(white, {}, [white] { return white; }),
                                         std::make_shared<ParticlePool>(10), [] { return 0.5; });
    // The particle covers x 32 to 40 and y 36 to 44, and the blue quad x 38 to 42 and y 42 to 46.
    // They overlap at (39, 43), where the upper one must win.
    system->setEmitterPosition({36, 40});
    system->start();
    system->advanceTime(0.1);

    auto above = create<platform::Quad>(4, 4, 0x0000ff);
    above->x = 38;
    above->y = 42;
    // Children are drawn in the order they are added, so green comes first, then the particle's
    // light, then blue.
    stage->addChild(create<platform::Quad>(64, 64, 0x00ff00));
    stage->addChild(system);
    stage->addChild(above);

    // Under the particle, on the quad above it, and away from both.
    const struct {
        int x, y;
        std::uint32_t colour;
    } probes[] = {{34, 38, 0x40ff00}, {39, 43, 0x0000ff}, {10, 10, 0x00ff00}};
    auto expectProbes = [&](const char* when) {
        stage->render();
        const auto pixels = gl->readPixels();
        for (const auto& [x, y, colour] : probes)
            EXPECT_TRUE(scene_testing::near(pixels.at(x, y) >> 8, colour))
                << when << " at " << x << "," << y << ": " << std::hex << (pixels.at(x, y) >> 8);
    };
    expectProbes("first");

    // The system isn't advanced again, so the second drawing must come from the vertices it
    // already has, with the texture restored.
    gl.reset();
    gl.emplace(64, 64);
    platform::GpuContext::contextCreatedAnew();
    expectProbes("after a lost context");
}
