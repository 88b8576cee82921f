/*
 * Checks how the scrolling backdrop, the flat backdrop and the drifting clouds place their
 * pictures, mostly by reading positions, scales and texture coordinates from the scene objects
 * without rendering. Layers are put on a 960 x 540 stage or handed to the ParalaxBackground
 * singleton, then moved or zoomed, and their lists of images are compared with figures worked out
 * by hand. The cloud test has to install its configuration and picture before it creates the
 * layer, because the clouds are made during construction. The singleton, the services and the log
 * are shared state that the base fixture sets up and clears around each test.
 */
#include "EffectsFixture.h"
#include "graphics/TextureManager.h"
#include "graphics/background/ForegroundAnimation.h"
#include "graphics/background/ParalaxBackground.h"
#include "platform/scene/Image.h"
#include "platform/scene/TextureAtlas.h"

#include <cmath>

using graphics_testing::EffectsTest;
using platform::Vec2;

namespace {

class BackgroundTest : public EffectsTest {
protected:
    // The inherited stage is only 64 x 64, so layers that must cover a real view get this one. The
    // literals 960 and 540 in the expectations below are its width and height and have to change
    // with it.
    std::shared_ptr<platform::Stage> wideStage = [] {
        auto made = platform::create<platform::Stage>();
        made->setStageSize(960, 540);
        return made;
    }();

    // The layer stays a child of wideStage after the return, so a test that calls this repeatedly
    // removes each layer itself.
    std::shared_ptr<ParalaxBackgroundLayer> layerOfTile(double tileWidth) {
        auto layer = platform::create<ParalaxBackgroundLayer>("background/Sky.png", 0.5, 100, 10);
        wideStage->addChild(layer);
        // A picture 70 high shown 100 high and drawn at 0.7 of that: the tile is as wide as the picture.
        layer->setTexture(solidTexture(int(tileWidth), 70, 0x8080ffff));
        return layer;
    }
    // Takes the largest x + shown width over all images, since overlapping or cut tiles need not
    // end in list order. An empty strip gives 0, which fails a coverage check against 960.
    static double rightEdge(const ParalaxBackgroundLayer& layer) {
        double right = 0;
        for (const auto& image : layer.images())
            right = std::max(right, image->x + image->quadWidth() * image->scaleX);
        return right;
    }
};

// World 1 gives ranges whose midpoints the cloud test expects: size 150 and a turn of 0.015 a
// step. World 2 has no clouds element, which stands for a world without clouds.
const char* CLOUD_CONFIG = R"(<config><textures><worldConfig>
  <world id="1"><clouds texture="Cloud.png" numClouds="3" angularVelMin="0.01" angularVelMax="0.02" sizeMin="100"
                        sizeMax="200" velXMin="-2" velXMax="-1" velYMin="0" velYMax="0"/></world>
  <world id="2"/>
</worldConfig></textures></config>)";

} // namespace

TEST_F(BackgroundTest, TheBackdropSitsOnTheStagesBottomEdge) {
    // The offset is what remains of the height below a 960 x 540 picture scaled to the stage's
    // width: 1024 wide makes it 576 high and 768 - 576 = 192; 1136 wide makes it 639 high and
    // leaves 1.
    const struct { double width, height, offset; } cases[] = {{960, 540, 0}, {1024, 768, 192}, {1136, 640, 1}};
    for (const auto& [width, height, offset] : cases)
        EXPECT_EQ(ParalaxBackground::verticalOffset(width, height), offset) << width;
}

TEST_F(BackgroundTest, LayersFollowPansAndZoomsByTheirParallaxAmount) {
    auto& background = ParalaxBackground::i();
    auto close = platform::create<ParalaxBackgroundLayer>("a.png", 1, 100, 0);
    auto still = platform::create<ParalaxBackgroundLayer>("b.png", 0, 100, 0);
    auto atlas = std::make_shared<platform::TextureAtlas>(solidTexture(64, 16, 0xffffffff));
    atlas->addRegion("a", {0, 0, 32, 16});
    atlas->addRegion("b", {32, 0, 32, 16});
    background.init({close, still}, atlas);
    ASSERT_EQ(background.layers().size(), 2u);
    // The starting scrolls are recorded because init may place a layer anywhere; only the change
    // counts. An amount of 1 takes the whole pan, subtracted from the scroll, and an amount of 0
    // takes none of it.
    const Vec2 nearStart = close->scroll(), stillStart = still->scroll();
    background.move({30, -20});
    EXPECT_EQ(close->scroll(), (nearStart - Vec2{30, -20}));
    EXPECT_EQ(still->scroll(), stillStart);
    background.zoom(1.5);
    EXPECT_DOUBLE_EQ(close->zoom(), 1.5);
    EXPECT_DOUBLE_EQ(still->zoom(), 1);

    // A layer that joins while zoomed takes the one factor of the base zoom, not the product of the steps.
    background.zoom(2);
    // The base zoom is now 1.5 * 2 = 3, so an amount of 0.5 gives 1 + 2 * 0.5 = 2. Multiplying the
    // layer's own steps would give 1.25 * 1.5 = 1.875 instead.
    auto late = platform::create<ParalaxBackgroundLayer>("a.png", 0.5, 100, 0);
    background.init({late}, atlas);
    EXPECT_DOUBLE_EQ(late->zoom(), 1 + (3 - 1) * 0.5);

    background.reset();
    const Vec2 scroll = late->scroll();
    EXPECT_DOUBLE_EQ(late->zoom(), 1);
    EXPECT_EQ(late->scroll(), scroll);
}

TEST_F(BackgroundTest, TheStripCoversTheStageToItsRightEdgeWithOverlappingTiles) {
    const struct {
        double tile, scroll;
        std::size_t images;
        double firstWidth, firstU;
    } cases[] = {
        {300, 0, 5, 300, 0},     // four tiles and a part, two pixels of overlap each
        {300, 600, 5, 300, 0},   // a scroll of whole tiles shows the first tile whole
        {300, 150, 5, 150, 0.5}, // half a tile in
        {1200, 0, 2, 1200, 0},   // a tile wider than the stage: two images, the second cut
    };
    for (const auto& [tile, scroll, images, firstWidth, firstU] : cases) {
        auto layer = layerOfTile(tile);
        // A layer scrolls by the movement times its parallax amount, with the sign turned.
        // Dividing by the amount cancels that: for a scroll of 150 at amount 0.5 the screen moves
        // by -300.
        layer->moveScreen({-scroll / layer->paralaxAmount, 0});
        const auto& strip = layer->images();
        // Must stop the test on a mismatch, since the lines below index the first two images.
        ASSERT_EQ(strip.size(), images) << tile;
        EXPECT_NEAR(strip[0]->quadWidth() * strip[0]->scaleX, firstWidth, 1e-6) << tile << " " << scroll;
        // The cut first tile starts its texture where the scroll has got to: 150 of 300 pixels is
        // u = 0.5, and the remaining half is 150 wide.
        EXPECT_NEAR(strip[0]->texCoords(0).x, firstU, 1e-9) << tile << " " << scroll;
        // Neighbours share two pixels, so after a first tile of 150 the second begins 148 further
        // on.
        EXPECT_NEAR(strip[1]->x, strip[0]->x + firstWidth - 2, 1e-6);
        // No bare pixels at the right edge, however the tiles overlap.
        EXPECT_GE(rightEdge(*layer), 960 - 1e-6) << tile << " " << scroll;
        layer->removeFromParent();
    }
}

TEST_F(BackgroundTest, TheFlatBackdropRunsItsEdgeRowsOnOverTheWholeViewWhereverTheCameraLooks) {
    auto background = ParalaxBackground::shared();
    wideStage->addChild(background);
    background->initNoParalax(solidTexture(2048, 1024, 0xffffffff));
    ASSERT_EQ(background->layers().size(), 1u);
    const auto& layer = *background->layers()[0];
    // The arena's highest and lowest views, and one between.
    for (const double camera : {970.0, 270.0, -760.0}) {
        background->moveTo({0, camera});
        // Each tile owns one run-on above and one below at the same index, which the loop relies
        // on when it reads the three lists side by side.
        ASSERT_EQ(layer.topEdges().size(), layer.images().size());
        ASSERT_EQ(layer.bottomEdges().size(), layer.images().size());
        for (std::size_t i = 0; i < layer.images().size(); ++i) {
            const auto& tile = *layer.images()[i];
            const auto& above = *layer.topEdges()[i];
            const auto& below = *layer.bottomEdges()[i];
            const double tileTop = tile.y, tileBottom = tile.y + tile.quadHeight() * tile.scaleY;
            // Together these four checks leave no gap in a column: the upper run-on goes from the
            // stage's top or higher to the tile's top, and the lower one from the tile's bottom to
            // at least 540.
            EXPECT_LE(above.y, 0) << camera;
            EXPECT_NEAR(above.y + above.quadHeight() * above.scaleY, tileTop, 1e-6) << camera;
            EXPECT_NEAR(below.y, tileBottom, 1e-6) << camera;
            EXPECT_GE(below.y + below.quadHeight() * below.scaleY, 540) << camera;
            EXPECT_EQ(above.x, tile.x);
            EXPECT_EQ(below.scaleX, tile.scaleX);
            // Each run-on repeats one row of texels of its tile's span: the top row above, the bottom row below.
            for (int vertex = 0; vertex < 4; ++vertex) {
                // Half a texel in is the centre of the outermost row of the 1024. Sampling there
                // keeps linear filtering from blending in the next row or, as the texture repeats,
                // the row at the opposite edge.
                EXPECT_NEAR(above.texCoords(vertex).y, 0.5 / 1024, 1e-12);
                EXPECT_NEAR(below.texCoords(vertex).y, 1 - 0.5 / 1024, 1e-12);
                // Vertices 0 and 2 lie on the left and 1 and 3 on the right, so vertex % 2 picks
                // the tile's upper corner on the same side.
                EXPECT_EQ(above.texCoords(vertex).x, tile.texCoords(vertex % 2).x);
            }
        }
    }
    background->removeFromParent();
    // The layered backdrop's strips keep their own edges.
    EXPECT_TRUE(layerOfTile(300)->topEdges().empty());
}

TEST_F(BackgroundTest, ALayerWithoutHeightShowsNothing) {
    auto layer = platform::create<ParalaxBackgroundLayer>("flat.png", 0.3, 0, 0);
    layer->setTexture(solidTexture(8, 8, 0xffffffff));
    EXPECT_TRUE(layer->images().empty());
    // The atlas has no region of this name. Such a layer is dropped from the list and named in the
    // log, while init itself carries on.
    ParalaxBackground::i().init(std::vector<ParalaxLayerSpec>{{"background/Missing.png", 0.1, 100, 0, 0}},
                                std::make_shared<platform::TextureAtlas>(solidTexture(8, 8, 0xffffffff)));
    EXPECT_TRUE(ParalaxBackground::i().layers().empty());
    EXPECT_NE(log.find("background/Missing"), std::string::npos) << log;
}

TEST_F(BackgroundTest, CloudsDriftTurnAndReenterAtTheSideTheyAreHeadingFrom) {
    auto config = std::make_shared<graphics_testing::ConfigInMemory>(CLOUD_CONFIG);
    config->load();
    GraphicsServices::i().config = config;
    TextureManager::i().addTexture("textures/noAtlas/Cloud.png", solidTexture(16, 16, 0x808080ff), false);
    // A random source fixed at 0.5 puts every drawn value at the middle of its range. The first
    // argument counts worlds from 0, so 0 reads world 1 and the 1 at the end of the test reads
    // world 2.
    auto layer = platform::create<ForegroundAnimation>(0, platform::Rect{0, 0, 1000, 500}, [] { return 0.5; });
    ASSERT_EQ(layer->clouds().size(), 3u);
    EXPECT_EQ(layer->clouds()[0]->blendMode, ForegroundAnimation::CLOUD_BLEND_MODE);
    EXPECT_NEAR(layer->clouds()[0]->width(), 150, 1e-6);

    // The multiplier scales the drift alone: at 0 the cloud stays where it is but still turns by
    // its 0.015.
    layer->speedMultiplier = 0;
    const auto& cloud = layer->clouds()[0];
    const double x = cloud->x, turn = cloud->rotation;
    layer->update();
    EXPECT_EQ(cloud->x, x);
    EXPECT_DOUBLE_EQ(cloud->rotation, turn + 0.015);

    // A cloud heading left comes back one pixel inside the right edge of the 1000 wide area, at
    // 999, and one heading right at 1. Its height is drawn at random, here half of 500.
    const struct {
        Vec2 velocity;
        double x;
    } sideways[] = {{{-3, 0}, 999}, {{3, 0}, 1}};
    for (const auto& [velocity, reentry] : sideways) {
        cloud->vel = velocity;
        cloud->randomisePos();
        EXPECT_EQ(cloud->x, reentry);
        EXPECT_EQ(cloud->y, 500 - 250);
    }
    // With no sideways speed, a cloud that rises comes back from below. This edge is taken from
    // the arena's bounds, not from the rectangle given to the layer.
    cloud->vel = {0, -3};
    cloud->randomisePos();
    EXPECT_EQ(cloud->y, Config::ARENA_BOUNDS.bottom() + 1);

    EXPECT_TRUE(platform::create<ForegroundAnimation>(1)->clouds().empty());
}
