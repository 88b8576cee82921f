/*
 * Draws small scenes with real GL into the 64 x 64 offscreen window and reads single pixels back.
 * The fixture builds a fresh stage for each test, one point to a pixel unless the test changes its
 * viewport. Some tests draw several cases on that one stage and swap its children or blend mode in
 * between. Exact comparison is kept for solid colours; `near` allows for rounding where alpha,
 * filtering or interpolation is involved.
 */
#include "SceneFixture.h"
#include "platform/scene/BlendMode.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"

#include <numbers>

using namespace platform;
using scene_testing::near;

namespace {

class Drawing : public scene_testing::SceneTest {};

TEST_F(Drawing, PlacesNestedSpritesByPivotScaleAndRotation) {
    auto outer = create<Sprite>();
    outer->x = 10;
    auto quad = create<Quad>(10, 5, 0xff0000);
    // Pivot at the centre, doubled and turned a quarter: a 10 x 20 block centred on (30, 20) of the stage.
    quad->pivotX = 5;
    quad->pivotY = 2.5;
    quad->setScale(2);
    quad->rotation = std::numbers::pi / 2;
    // The outer sprite adds its own 10, which puts the pivot at x 30 on the stage.
    quad->x = 20;
    quad->y = 20;
    outer->addChild(quad);
    stage->addChild(outer);

    stage->render();
    // The block covers x 25 to 35 and y 10 to 30. Without the quarter turn it would cover x 20 to
    // 40 and y 15 to 25, so (23, 20) and (37, 20) would be red and (26, 11) black.
    const struct {
        int x, y;
        std::uint32_t rgb;
    } cases[] = {{30, 20, 0xff0000}, {26, 11, 0xff0000}, {34, 29, 0xff0000}, {23, 20, 0x000000},
                 {37, 20, 0x000000}, {30, 8, 0x000000},  {30, 32, 0x000000}};
    for (const auto& [x, y, rgb] : cases)
        EXPECT_EQ(pixel(x, y), rgb) << x << ", " << y;

    const Rect bounds = quad->getBounds(stage.get());
    EXPECT_NEAR(bounds.x, 25, 1e-9);
    EXPECT_NEAR(bounds.y, 10, 1e-9);
    EXPECT_NEAR(bounds.width, 10, 1e-9);
    EXPECT_NEAR(bounds.height, 20, 1e-9);
    // The pivot point lands on the quad's x and y whatever the scale and rotation: 20 in the
    // sprite, 30 on the stage.
    EXPECT_NEAR(quad->localToGlobal({5, 2.5}).x, 30, 1e-9);
}

TEST_F(Drawing, MultipliesAlphaDownTheTreeAndSkipsInvisibleObjects) {
    auto parent = create<Sprite>();
    parent->alpha = 0.5;
    auto quad = create<Quad>(64, 32, 0xffffff);
    quad->alpha = 0.5;
    parent->addChild(quad);
    auto hidden = create<Quad>(64, 32, 0xffffff);
    hidden->y = 32;
    // This quad would paint the lower half white if it were drawn, which the black pixel at (10,
    // 40) rules out.
    hidden->visible = false;
    parent->addChild(hidden);
    stage->addChild(parent);

    stage->render();
    // 0.5 x 0.5 leaves a quarter of white over black: 255 / 4 is about 64, or 0x40.
    EXPECT_TRUE(near(pixel(10, 10), 0x404040)) << std::hex << pixel(10, 10);
    EXPECT_EQ(pixel(10, 40), 0x000000u);
}

TEST_F(Drawing, ImageColourMultipliesItsTextureCornerByCorner) {
    auto image = create<Image>(solidTexture(4, 4, 0x80ff40ff));
    image->setWidth(64);
    image->setHeight(64);
    stage->addChild(image);
    EXPECT_TRUE(near(renderedAt(32, 32), 0x80ff40));

    // One colour for the whole picture: red keeps the texture's red channel of 0x80 and multiplies
    // green and blue by zero.
    image->setColor(0xff0000);
    EXPECT_TRUE(near(renderedAt(32, 32), 0x800000));

    // Corner colours blend across the picture: white on the left, black on the right.
    image->setColor(0xffffff);
    // Corners 1 and 3 are the two on the right, so the tint falls from white to black along x and
    // is the same all the way down.
    image->setVertexColor(1, 0x000000);
    image->setVertexColor(3, 0x000000);
    stage->render();
    // The centre of pixel 1 is 1.5 / 64 of the way across, so about 98% of the texture colour is
    // left; at pixel 32 it is about half. The wider tolerance leaves room for the interpolation.
    EXPECT_TRUE(near(pixel(1, 32), 0x7efc3f, 6));
    EXPECT_TRUE(near(pixel(62, 32), 0x000000, 6));
    EXPECT_TRUE(near(pixel(32, 32), 0x407f20, 6));
}

TEST_F(Drawing, ShowsTheRegionOfATrimmedAtlasPictureInItsFrame) {
    // A 4 x 4 atlas: the left half red, the right half green.
    Bitmap bitmap(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Pixels are four bytes in the order red, green, blue, alpha.
            auto* p = bitmap.row(y) + std::size_t(x) * 4;
            p[0] = x < 2 ? 255 : 0, p[1] = x < 2 ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    auto atlas = Texture::fromBitmap(bitmap);
    // The green half, trimmed from an 8 x 4 frame in which it lay 4 pixels from the left.
    auto green = Texture::fromRegion(atlas, {2, 0, 2, 4}, Rect{-4, 0, 8, 4});
    // The texture reports the width of its frame, 8, and not the 2 pixels it takes up in the
    // atlas. Layout therefore behaves as if the picture had never been trimmed.
    EXPECT_EQ(green->width(), 8);
    auto image = create<Image>(green);
    image->setScale(8);
    stage->addChild(image);

    EXPECT_EQ(image->width(), 64);
    // In the frame the green strip covers x 4 to 6, which is 32 to 48 on screen at scale 8. Pixels
    // 16 and 56 fall in the empty margins to its left and right.
    stage->render();
    EXPECT_EQ(pixel(16, 16), 0x000000u);
    EXPECT_EQ(pixel(40, 16), 0x00ff00u);
    EXPECT_EQ(pixel(56, 16), 0x000000u);
}

TEST_F(Drawing, LetterboxesTheStageIntoItsViewport) {
    // A 64 x 32 stage in the middle band of the 64 x 64 window; the bars stay black.
    stage->setStageSize(64, 32);
    stage->setViewport({0, 16, 64, 32});
    // The background colour fills the viewport and not the bars: (40, 20) is blue, while (5, 5)
    // above the band and (40, 60) below it are black.
    stage->backgroundColor = 0x0000ff;
    stage->addChild(create<Quad>(32, 32, 0xff0000));
    stage->render();
    EXPECT_EQ(pixel(5, 5), 0x000000u);
    EXPECT_EQ(pixel(5, 20), 0xff0000u);
    EXPECT_EQ(pixel(40, 20), 0x0000ffu);
    EXPECT_EQ(pixel(40, 60), 0x000000u);

    // A stage drawn as a second layer leaves the first one's pixels alone.
    auto overlay = makeStage();
    // Without this the second stage would clear the window first and wipe out what the first one
    // drew.
    overlay->clearBeforeRender = false;
    overlay->addChild(create<Quad>(8, 8, 0x00ff00));
    overlay->render();
    EXPECT_EQ(pixel(4, 4), 0x00ff00u);
    EXPECT_EQ(pixel(5, 20), 0xff0000u);
}

TEST_F(Drawing, MipMapsAverageAPictureDrawnFarSmaller) {
    // Black and white stripes one pixel wide, drawn at an eighth of their size.
    Bitmap stripes(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            auto* p = stripes.row(y) + std::size_t(x) * 4;
            // Even columns are white and odd ones black, so a proper average is mid grey, while
            // any single sample is one of the two extremes.
            p[0] = p[1] = p[2] = x % 2 == 0 ? 255 : 0;
            p[3] = 255;
        }
    const struct {
        bool mipMaps;
        bool grey;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& [mipMaps, grey] : cases) {
        // The stage is shared by both cases, so the picture of the case before has to go first.
        stage->removeChildren();
        auto image =
            create<Image>(Texture::fromBitmap(stripes, {.mipMaps = mipMaps, .filter = TextureFilter::Trilinear}));
        image->setScale(0.125);
        // Each screen pixel then samples the centre of one stripe, where the linear filter mixes in nothing else.
        image->x = 1.0 / 16;
        stage->addChild(image);
        // The centre of pixel 4 maps to (4.5 - 0.0625) x 8 = 35.5 in the picture, the middle of
        // the black column 35. Without mip maps the result is therefore black; with them it is the
        // average, about 0x80.
        const auto middle = renderedAt(4, 4);
        EXPECT_EQ(near(middle, 0x808080, 12), grey) << mipMaps << ": " << std::hex << middle;
    }
}

TEST_F(Drawing, BlendsEachNamedModeOverAKnownBackground) {
    // Grey 128 beneath red at half alpha (premultiplied: 128, 0, 0, 0.5).
    const struct {
        std::string_view mode;
        std::uint32_t expected;
    } cases[] = {{BlendMode::NORMAL, 0xc04040}, {BlendMode::ADD, 0xff8080},   {BlendMode::MULTIPLY, 0x804040},
                 {BlendMode::SCREEN, 0xc08080}, {BlendMode::ERASE, 0x404040}, {BlendMode::NONE, 0x800000}};
    auto background = create<Quad>(64, 64, 0x808080);
    stage->addChild(background);
    auto layer = create<Sprite>();
    auto top = create<Quad>(64, 64, 0xff0000);
    // Half alpha turns red into 128 once premultiplied; the modes below combine that with the
    // grey.
    top->alpha = 0.5;
    layer->addChild(top);
    stage->addChild(layer);
    // Worked for the red channel: normal keeps half the grey, 128 + 64 = 192; add reaches 256 and
    // is capped at 255; multiply gives 64 + 64 = 128; screen gives 128 + 128 x 0.5 = 192; erase
    // leaves 64, half the grey; none replaces the grey with 128.
    for (const auto& [mode, expected] : cases) {
        // The mode is set on the parent: the quad's "auto" inherits it.
        layer->blendMode = std::string(mode);
        const auto actual = renderedAt(32, 32);
        EXPECT_TRUE(near(actual, expected)) << mode << ": " << std::hex << actual;
    }
}

TEST_F(Drawing, RegisteredBlendModesDrawByName) {
    // The source is multiplied by the destination and the destination by the source, so the
    // product enters the sum twice.
    BlendMode::registerMode("doubleProduct", {0x0306 /* GL_DST_COLOR */, 0x0300 /* GL_SRC_COLOR */});
    stage->addChild(create<Quad>(64, 64, 0x808080));
    auto cloud = create<Quad>(64, 64, 0x404040);
    cloud->blendMode = "doubleProduct";
    stage->addChild(cloud);
    // Twice the product: 2 x 0.5 x 0.25 = 0.25.
    EXPECT_TRUE(near(renderedAt(32, 32), 0x404040));
}

TEST_F(Drawing, BatchesQuadsThatShareTextureAndBlendModeIntoOneDrawCall) {
    auto first = solidTexture(2, 2, 0xffffffff);
    auto second = solidTexture(2, 2, 0xffffffff);
    // Both regions refer to the same underlying texture as `first`, which is why they can share a
    // batch with it.
    auto regionA = Texture::fromRegion(first, {0, 0, 1, 1});
    auto regionB = Texture::fromRegion(first, {1, 1, 1, 1});
    // A null texture stands for a plain quad. Display order is kept, so one differing object in
    // the middle costs two extra calls: the third object cannot join the first one's batch. "auto"
    // directly on the stage comes out as "normal", so that mix stays in one batch.
    const struct {
        const char* what;
        std::vector<std::shared_ptr<Texture>> textures;
        std::vector<std::string> modes;
        int drawCalls;
    } cases[] = {
        {"one texture", {first, first, first}, {"auto", "auto", "auto"}, 1},
        {"regions of one atlas", {regionA, regionB, first}, {"auto", "auto", "auto"}, 1},
        {"two textures", {first, second, first}, {"auto", "auto", "auto"}, 3},
        {"a plain quad between", {first, nullptr, first}, {"auto", "auto", "auto"}, 3},
        {"a blend mode between", {first, first, first}, {"auto", "add", "auto"}, 3},
        {"blend modes that agree", {first, first, first}, {"auto", "normal", "auto"}, 1},
    };
    for (const auto& c : cases) {
        stage->removeChildren();
        for (std::size_t i = 0; i < c.textures.size(); ++i) {
            std::shared_ptr<DisplayObject> object = c.textures[i]
                                                        ? std::shared_ptr<DisplayObject>(create<Image>(c.textures[i]))
                                                        : std::shared_ptr<DisplayObject>(create<Quad>(2, 2));
            object->blendMode = c.modes[i];
            // Spaced 4 points apart and at most 2 wide, the objects do not overlap. The breaks
            // come from a change of texture or blend mode alone.
            object->x = double(i) * 4;
            stage->addChild(object);
        }
        stage->render();
        EXPECT_EQ(stage->drawCalls(), c.drawCalls) << c.what;
    }
}

} // namespace
