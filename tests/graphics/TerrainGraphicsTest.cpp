/*
 * Checks how terrain geometry becomes display objects: the grass edge along an outline, and the
 * ground, lights and grass layers of a whole level. A test first puts one island texture record
 * into the shared IslandTextureList, then builds a LevelGeometry from terrain pieces and a
 * LevelGraphics from that geometry, and counts the children of the resulting layers. The edge
 * tests need neither list nor level, as they hand points and a picture straight to
 * TerrainEdgeGraphics.
 */
#include "EffectsFixture.h"
#include "core/events/OptionsEvent.h"
#include "graphics/IslandTextureList.h"
#include "graphics/meshes/BorderMesh.h"
#include "graphics/terrain/LevelGraphics.h"
#include "graphics/terrain/TerrainEdgeGraphics.h"
#include "world/levelProcessor/LevelGeometry.h"

using graphics_testing::EffectsTest;
using platform::Vec2;

namespace {

class TerrainGraphicsTest : public EffectsTest {
protected:
    /// The current world's island textures, every picture loaded.
    void islandTextures(bool withLights = true) {
        IslandTexture record;
        // Wraps a solid picture that is already set, so no loader has to run before the terrain is
        // drawn.
        const auto handle = [](std::uint32_t rgba) {
            auto wrapper = std::make_shared<TextureWrapper>("picture.png");
            wrapper->texture = solidTexture(4, 4, rgba);
            return wrapper;
        };
        record.groundTexture = handle(0x402040ff);
        // Without lights the handle still exists but its texture is null, the state of a picture
        // that was not found.
        record.groundLightsTexture = withLights ? handle(0xffffff40) : std::make_shared<TextureWrapper>("lights.png");
        record.grassTexture = handle(0x60e0a0ff);
        record.groundDims = {64, 64};
        record.grassDims = {32, 12};
        record.grassOffset = 6;
        record.sway = 0.2;
        record.animationSpeed = 0.01;
        record.showRange = 0.5;
        // Replaces the whole shared list, so call this before constructing the LevelGraphics under
        // test.
        IslandTextureList::i().islandTextures = {record};
    }
    static TerrainEdgeGraphics edge(std::vector<Vec2> points, std::shared_ptr<platform::Texture> grass) {
        return TerrainEdgeGraphics(std::move(points), 6, 0, {32, 12}, true, 1, 0.2, 0.05, 70, std::move(grass));
    }
};

} // namespace

TEST_F(TerrainGraphicsTest, AnOutlineIsEdgedOneQuadAPointWithTheGrassStandingOutward) {
    // Clockwise on the screen (y down), as island outlines run.
    const std::vector<Vec2> box{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const auto triangles = edge(box, solidTexture(2, 2, 0xffffffff)).edgeTriangles();
    // Four points give four quads, the last one closing the outline from the fourth point to the
    // first: 4 * 2 triangles * 3 corners = 24.
    ASSERT_EQ(triangles.size(), 8u * 3);
    // Each quad: outer P, inner P, outer Q, inner P, outer Q, inner Q. The top edge's tips stand above it.
    EXPECT_LT(triangles[0].y, 0);
    EXPECT_GT(triangles[1].y, 0);
    EXPECT_NEAR((triangles[0] - box[0]).length(), 12, 1e-9);
    EXPECT_NEAR((triangles[1] - box[0]).length(), 6, 1e-9);

    const auto layer = edge(box, solidTexture(2, 2, 0xffffffff)).drawEdge();
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<BorderMesh>(layer->getChildAt(0)), nullptr);
    // With no points or no grass picture drawEdge still returns a layer, just an empty one, so
    // callers need no null check.
    EXPECT_EQ(edge({}, solidTexture(2, 2, 0xffffffff)).drawEdge()->numChildren(), 0);
    EXPECT_EQ(edge(box, nullptr).drawEdge()->numChildren(), 0);
}

TEST_F(TerrainGraphicsTest, EveryIslandGetsGroundLightsAndGrassAndTheDecorOptionHidesTheGrass) {
    islandTextures();
    // Switched off before the terrain exists, so the grass can be hidden at first only if
    // construction reads the current option.
    setOption(GraphicsCookie::GROUND_DECOR, false);
    const std::vector<TerrainPiece> boxes{{{100, 100}, 60, 30}, {{500, 200}, 40, 40}};
    const LevelGeometry geometry(boxes, 1);
    ASSERT_EQ(geometry.islands.size(), 2u);
    auto graphics = platform::create<LevelGraphics>(geometry, std::vector<int>{3});
    // Two islands with a ground and a lights child each.
    EXPECT_EQ(graphics->ground()->numChildren(), 4);
    EXPECT_EQ(graphics->groundSparks().size(), 2u);
    EXPECT_EQ(graphics->grass()->numChildren(), 2);
    EXPECT_FALSE(graphics->grass()->visible);

    setOption(GraphicsCookie::GROUND_DECOR, true);
    EXPECT_TRUE(graphics->grass()->visible);
    // Unloading twice must be harmless, and afterwards the option change below must no longer
    // reach the grass.
    graphics->unload();
    graphics->unload();
    setOption(GraphicsCookie::GROUND_DECOR, false);
    EXPECT_TRUE(graphics->grass()->visible) << "an unloaded terrain still follows the option";
}

TEST_F(TerrainGraphicsTest, AnIslandWithoutLightsOrFineTrianglesDrawsWhatItHas) {
    islandTextures(false);
    LevelGeometry geometry(std::vector<TerrainPiece>{{{100, 100}, 60, 30}, {{500, 200}, 40, 40}}, 1);
    // The first island loses its fine triangles, so it gets neither ground nor grass. The second
    // keeps both, and with no lights picture there is one ground child and no spark.
    geometry.fineTriangles[0] = std::nullopt;
    auto graphics = platform::create<LevelGraphics>(geometry, std::vector<int>{});
    EXPECT_EQ(graphics->ground()->numChildren(), 1);
    EXPECT_TRUE(graphics->groundSparks().empty());
    EXPECT_EQ(graphics->grass()->numChildren(), 1);
}

TEST_F(TerrainGraphicsTest, ARoundPieceIsDrawnAsAnIslandOfItsOwn) {
    islandTextures();
    TerrainPiece round{{300, 300}, 40, 40};
    round.round = true;
    const LevelGeometry geometry(std::vector<TerrainPiece>{round}, 1);
    // A round piece goes into circles and not into islands, so the terrain's own island layers
    // have nothing to draw for it.
    ASSERT_EQ(geometry.circles.size(), 1u);
    ASSERT_TRUE(geometry.islands.empty());
    auto graphics = platform::create<LevelGraphics>(geometry, std::vector<int>{});
    // Its own ground layer and grass follow this terrain's layers.
    ASSERT_EQ(graphics->levelBackground->numChildren(), 6);
    ASSERT_EQ(graphics->levelForeground->numChildren(), 3);
    // Index 5 is the last of the six background children, the layer added for the circle.
    const auto circle = std::dynamic_pointer_cast<platform::Sprite>(graphics->levelBackground->getChildAt(5));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Sprite>(circle->getChildAt(0))->numChildren(), 2);
}
