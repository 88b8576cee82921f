#include "EffectsFixture.h"
#include "graphics/meshes/BorderMesh.h"
#include "graphics/meshes/TriangleMesh.h"

#include <cmath>

using graphics_testing::EffectsTest;
using graphics_testing::near;
using platform::Vec2;

namespace {

/// Two triangles covering the square from (0, 0) to (size, size).
std::vector<Vec2> square(double size) {
    return {{0, 0}, {size, 0}, {0, size}, {size, 0}, {size, size}, {0, size}};
}

/// A straight strip along the top of the stage, tips at y = 0 and roots at y = height: one quad of `length`.
std::vector<Vec2> straightStrip(double length, double height) {
    const Vec2 outerP{0, 0}, innerP{0, height}, outerQ{length, 0}, innerQ{length, height};
    return {outerP, innerP, outerQ, innerP, outerQ, innerQ};
}

class MeshesTest : public EffectsTest {};

} // namespace

TEST_F(MeshesTest, TheGroundIsTintedOnlyWhenAMultiplierIsNotOneAndIgnoresDisplayAlpha) {
    auto mesh = platform::create<TriangleMesh>(square(SIZE), Vec2{16, 16}, solidTexture(4, 4, 0x80c040ff));
    stage->addChild(mesh);
    const struct {
        float blue;
        double alpha;
        std::uint32_t expected;
    } cases[] = {{1, 1, 0x80c040}, {1, 0.5, 0x80c040}, {0.999f, 1, 0x80c040}, {0, 1, 0x80c000}};
    for (const auto& [blue, alpha, expected] : cases) {
        mesh->colour.multiplier.b = blue;
        mesh->alpha = alpha;
        EXPECT_EQ(mesh->tinted(), blue != 1) << blue;
        EXPECT_TRUE(near(renderedAt(10, 10), expected)) << std::hex << renderedAt(10, 10) << " for " << blue;
    }
}

TEST_F(MeshesTest, TheLightsWindowSweepsThroughTheAlphaValuesAndWrapsToZero) {
    auto lights =
        platform::create<TriangleMesh>(square(8), Vec2{8, 8}, solidTexture(2, 2, 0xffffffff), true, 0.25, 0.75);
    const struct {
        double low, high, override;
    } frames[] = {{0.001, 0.75, -1}, {0.25, 1, -1}, {0.5, 1, 0.25}, {0.75, 1, 0.5}, {0.001, 0.75, -1}};
    for (const auto& [low, high, override] : frames) {
        lights->stepLights();
        EXPECT_DOUBLE_EQ(lights->lightsWindow().low, low);
        EXPECT_DOUBLE_EQ(lights->lightsWindow().high, high);
        EXPECT_DOUBLE_EQ(lights->lightsWindow().override, override);
    }
    // The phase went from 0.75 by 0.25 to exactly 0, not to an overshoot.
    EXPECT_EQ(lights->animationPercent(), 0.25);
}

TEST_F(MeshesTest, GroundLightsShowOnlyTexelsWhoseAlphaIsInTheWindowOpaqueInTheirOwnColour) {
    // Left half lights early (alpha 0.2), right half late (alpha 0.8); a clear texel has no colour left to show.
    platform::Bitmap bitmap(4, 1);
    const std::uint8_t texels[4][4] = {{20, 40, 10, 51}, {20, 40, 10, 51}, {160, 80, 40, 204}, {0, 0, 0, 0}};
    for (int x = 0; x < 4; ++x)
        for (int c = 0; c < 4; ++c)
            bitmap.row(0)[x * 4 + c] = texels[x][c];
    platform::TextureOptions nearest;
    nearest.filter = platform::TextureFilter::Nearest;
    nearest.repeat = true;
    auto lights = platform::create<TriangleMesh>(square(SIZE), Vec2{SIZE, SIZE},
                                                 platform::Texture::fromBitmap(bitmap, nearest), true, 0.1, 0.5);
    stage->backgroundColor = 0x000080;
    stage->addChild(lights);
    stage->render(); // window [0.001, 0.5): the early texels only
    EXPECT_TRUE(near(pixel(4, 30), 0x64c832)) << std::hex << pixel(4, 30);
    EXPECT_TRUE(near(pixel(40, 30), 0x000080)) << std::hex << pixel(40, 30);
    EXPECT_TRUE(near(pixel(60, 30), 0x000080)) << std::hex << pixel(60, 30);
    for (int frame = 0; frame < 5; ++frame)
        stage->render(); // window [0.5, 1): the late texels only
    EXPECT_TRUE(near(pixel(4, 30), 0x000080)) << std::hex << pixel(4, 30);
    EXPECT_TRUE(near(pixel(40, 30), 0xc86432)) << std::hex << pixel(40, 30);
    stage->render(); // window [0.6, 1) and, wrapped round, [0, 0.1): the clear texel is in it yet stays unseen
    EXPECT_TRUE(near(pixel(60, 30), 0x000080)) << std::hex << pixel(60, 30);
}

TEST_F(MeshesTest, AGrassRepeatPicksItsPictureByAWholeNumberHash) {
    // In floating point the hash of repeat 0 lands on 2.998 and picks picture 3 of 5 instead of 4.
    const struct {
        long long repeat;
        int picture;
    } cases[] = {{0, 3}, {1, 1}, {2, 0}, {3, 4}, {4, 3}, {-1, 4}, {1000000, 1}};
    for (const auto& [repeat, picture] : cases)
        EXPECT_EQ(BorderMesh::textureIndexForRepeat(repeat), picture) << repeat;
}

TEST_F(MeshesTest, EachRepeatOfTheStripShowsItsHashedPictureWhenWaving) {
    setOption(GraphicsCookie::WAVING_SHADER, true);
    const std::uint32_t colours[5] = {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffff00ff, 0x00ffffff};
    std::shared_ptr<platform::Texture> pictures[5];
    for (int n = 0; n < 5; ++n)
        pictures[n] = solidTexture(4, 4, colours[n]);
    auto strip = platform::create<BorderMesh>(straightStrip(SIZE, SIZE), Vec2{8, SIZE}, pictures[0], 0.0, std::nullopt,
                                              pictures[1], pictures[2], pictures[3], pictures[4]);
    stage->addChild(strip);
    EXPECT_STREQ(strip->programName(), BorderMesh::BORDER_PROGRAM_NAME);
    stage->render();
    for (int repeat = 0; repeat < SIZE / 8; ++repeat) {
        const std::uint32_t expected = colours[BorderMesh::textureIndexForRepeat(repeat)] >> 8;
        EXPECT_TRUE(near(pixel(repeat * 8 + 4, 40), expected))
            << repeat << ": " << std::hex << pixel(repeat * 8 + 4, 40);
    }

    setOption(GraphicsCookie::WAVING_SHADER, false);
    EXPECT_STREQ(strip->programName(), BorderMesh::SIMPLE_PROGRAM_NAME);
    stage->render();
    EXPECT_TRUE(near(pixel(4, 40), 0xff0000) && near(pixel(28, 40), 0xff0000)) << std::hex << pixel(28, 40);
    strip->colour.multiplier.g = 0.5f;
    EXPECT_STREQ(strip->programName(), BorderMesh::BORDER_TINT_PROGRAM_NAME);
}

TEST_F(MeshesTest, StripCoefficientsStayFiniteOnVerticalEdgesAndArePlainOnParallelOnes) {
    const struct {
        std::vector<Vec2> quad;
        float r;
    } cases[] = {
        {straightStrip(40, 10), 1},
        // A vertical stretch of outline: neither edge has an x difference.
        {{{0, 0}, {10, 0}, {0, 30}, {10, 0}, {0, 30}, {10, 30}}, 1},
        // Only the inner edge is vertical; the lengths serve.
        {{{0, 0}, {10, 5}, {20, 0}, {10, 5}, {20, 0}, {10, 15}}, 0.5f},
        // A steep side whose edges lean apart: x differences of 2 and 0.1 would make 0.05 of equal lengths.
        {{{0, 0}, {10, 0}, {2, 40}, {10, 0}, {2, 40}, {10.1, 40}}, 1},
        // Edges that run opposite ways in x would make a negative ratio.
        {{{0, 0}, {10, 0}, {1, 40}, {10, 0}, {1, 40}, {9.9, 40}}, 1},
    };
    for (const auto& [quad, r] : cases) {
        auto strip = platform::create<BorderMesh>(quad, Vec2{20, 10}, solidTexture(2, 2, 0xffffffff));
        for (const auto& vertex : strip->vertices())
            for (float value : {vertex.r, vertex.g, vertex.b, vertex.a, vertex.u, vertex.v})
                ASSERT_TRUE(std::isfinite(value));
        EXPECT_NEAR(strip->vertices()[1].g, r, 0.01);
    }
}
