/*
 * Renders clip trees through the GPU path into an offscreen context and reads the pixels back.
 * Besides the colours, the tests watch the renderer's counters: small art is packed into shared
 * atlas pages, large art gets its own texture, and both must be given up or rebuilt at the right
 * time. GpuScreen bundles the context, the two stages and the renderer, and its frame() draws one
 * picture.
 */
#include "Fixtures.h"
#include "OffscreenGl.h"
#include "platform/clips/ClipGpuRenderer.h"
#include "platform/clips/NativeStage.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::clips;
using clips_test::fixtures;

namespace {

constexpr int Width = 200, Height = 120;

struct GpuScreen {
    // Members are built in this order and destroyed in reverse, so the context is there before the
    // stages and the renderer and goes last.
    testing_support::OffscreenGl gl{Width, Height};
    std::shared_ptr<Stage> gpuStage = create<Stage>();
    std::shared_ptr<NativeStage> stage = create<NativeStage>();
    ClipGpuRenderer renderer{stage};

    GpuScreen() {
        gpuStage->setStageSize(Width, Height);
        gpuStage->resize(Width, Height);
        stage->setSize({Width, Height});
    }
    Bitmap frame() {
        gpuStage->render();
        // Drawn after gpuStage so that the clips land on top of it, and before the pixels are
        // read.
        renderer.render(Width, Height);
        return gl.readPixels();
    }
};

// Counts the dark pixels in a rectangle, right and bottom edges excluded. Dark is judged on the
// packed RGB number, which suits black text on white.
int inkIn(const Bitmap& b, Rect r) {
    int ink = 0;
    for (int y = int(r.y); y < int(r.bottom()); ++y)
        for (int x = int(r.x); x < int(r.right()); ++x)
            ink += (b.at(x, y) >> 8) < 0x404040;
    return ink;
}

} // namespace

TEST(ClipGpuRenderer, DrawsAStepsOfATimelineAndATypedFieldMovedAndTinted) {
    GpuScreen s;
    auto loop = fixtures().create("Loop");
    auto form = fixtures().create("Form");
    form->setPosition({0, 50});
    s.stage->addChild(loop);
    s.stage->addChild(form);
    auto mover = loop->childByName("mover");

    // Frame 1: the mover is transparent at x 0; the dark square is drawn in its black.
    Bitmap p = s.frame();
    EXPECT_EQ(p.at(5, 5) >> 8, 0x000000u);

    for (int i = 0; i < 10; ++i)
        s.stage->advanceFrame();
    // The checks below rely on ten steps having brought the mover to x 100, so the test stops here
    // if they have not.
    ASSERT_EQ(mover->x(), 100);
    ColorTransform red;
    red.multiplier = {1, 0, 0, 1};
    mover->setColorTransform(red);
    ColorTransform grey;
    grey.multiplier = {0.3f, 0.3f, 0.3f, 1};
    // Black times 0.3 is still black, so the offset alone sets the level: 0 + 143 / 255 reads back
    // as 143.
    grey.offset = {143 / 255.0f, 143 / 255.0f, 143 / 255.0f, 0};
    loop->childByName("still")->setColorTransform(grey);

    auto entry = form->memberAs<TextField>("entry");
    // Focus comes first, since textInput names no field.
    s.stage->setFocus(entry);
    s.stage->textInput("Hello");

    p = s.frame();
    EXPECT_EQ(p.at(105, 5) >> 8, 0xff0000u) << "the mover slid to x 100 and is tinted red";
    EXPECT_EQ(p.at(5, 5) >> 8, 0x000000u);
    // Pixels are packed as 0xRRGGBBAA, so a shift by 24 leaves red.
    EXPECT_NEAR(double((p.at(2, 2) >> 24) & 0xff), 143, 2) << "the offset greys the black square";
    EXPECT_EQ(p.at(180, 100) >> 8, 0xffffffu) << "the field's background";
    EXPECT_GT(inkIn(p, {2, 92, entry->textWidth(), 20}), 20) << "the typed text";

    // Every piece lies in one page of the atlas: the whole screen is one draw call.
    EXPECT_EQ(s.renderer.atlasPages(), 1);
    EXPECT_EQ(s.renderer.textureCount(), 0u);
    EXPECT_EQ(s.renderer.drawCalls(), 1);

    mover->setX(120);
    p = s.frame();
    EXPECT_EQ(p.at(125, 5) >> 8, 0xff0000u) << "moved without drawing it again";
}

TEST(ClipGpuRenderer, MasksBecomeScissorRectangles) {
    GpuScreen s;
    auto masked = fixtures().create("Masked");
    masked->setPosition({10, 0});
    s.stage->addChild(masked);
    const Bitmap p = s.frame();
    // With the clip moved by 10, these points are (30, 30), (15, 30) and (30, 55) in its own
    // space: one inside the mask, one to its left and one below.
    EXPECT_EQ(p.at(40, 30) >> 8, 0x0000ffu);
    EXPECT_EQ(p.at(25, 30) >> 8, 0x000000u);
    EXPECT_EQ(p.at(40, 55) >> 8, 0x000000u);
}

TEST(ClipGpuRenderer, LargeArtGetsATextureOfItsOwn) {
    GpuScreen s;
    auto wide = VectorShape::rectangle({0, 0, 700, 40}, Color::rgb(0x00ff00));
    wide->setY(60);
    s.stage->addChild(wide);
    s.stage->addChild(fixtures().create("Badge"));
    const Bitmap p = s.frame();
    EXPECT_EQ(p.at(150, 80) >> 8, 0x00ff00u);
    EXPECT_EQ(p.at(2, 2) >> 8, 0x0000ffu);
    EXPECT_EQ(s.renderer.textureCount(), 1u);
    EXPECT_EQ(s.renderer.atlasPages(), 1);
    wide->removeFromParent();
    // Leaving the stage is not enough: this pointer still owns the shape, and its texture with it.
    wide.reset();
    s.stage->advanceFrame();
    s.frame();
    EXPECT_EQ(s.renderer.textureCount(), 0u) << "a texture goes with its art";
}

TEST(ClipGpuRenderer, OneArtShowsInTwoTintsAtOnce) {
    GpuScreen s;
    const std::uint32_t colours[] = {0xff0000, 0x00ff00};
    for (int i = 0; i < 2; ++i) {
        auto badge = fixtures().create("Badge");
        badge->setPosition({20.0 + 40 * i, 20});
        ColorTransform flat;
        flat.multiplier = {0, 0, 0, 1};
        // With the colour multipliers at 0, the offset supplies the whole colour. Its alpha is 0,
        // so the art keeps its own transparency.
        flat.offset = Color::rgb(colours[i], 0);
        badge->setColorTransform(flat);
        s.stage->addChild(badge);
    }
    // The second pass repeats the check when the art has already been drawn once, so a tint baked
    // into the shared art would show.
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap p = s.frame();
        EXPECT_EQ(p.at(20, 20) >> 8, colours[0]) << frame;
        EXPECT_EQ(p.at(60, 20) >> 8, colours[1]) << frame;
    }
}

TEST(ClipGpuRenderer, DrawsAgainAfterALostContext) {
    GpuScreen s;
    auto wide = VectorShape::rectangle({0, 0, 700, 40}, Color::rgb(0x00ff00));
    wide->setY(60);
    s.stage->addChild(wide);
    s.stage->addChild(fixtures().create("Badge"));
    // Fills both the atlas and the separate texture before the context is declared new, so both
    // kinds have to be made again.
    s.frame();
    GpuContext::contextCreatedAnew();
    const Bitmap p = s.frame();
    EXPECT_EQ(p.at(150, 80) >> 8, 0x00ff00u);
    EXPECT_EQ(p.at(2, 2) >> 8, 0x0000ffu);
}

TEST(ClipGpuRenderer, ScreenAfterScreenOfNewArtPacksAgainRatherThanGrowingTheAtlas) {
    GpuScreen s;
    auto lasting = VectorShape::rectangle({0, 0, 30, 30}, Color::rgb(0x0000ff));
    s.stage->addChild(lasting);
    // Each screen shows twelve pieces of its own, over half a page, and leaves one of them behind, as a menu keeps
    // a button while the rest of a screen goes: the survivors pin every page they were packed on.
    std::vector<std::shared_ptr<VectorShape>> survivors;
    for (int screen = 0; screen < 24; ++screen) {
        std::vector<std::shared_ptr<VectorShape>> pieces;
        for (int i = 0; i < 12; ++i) {
            // The height changes with the screen and the blue with i, so no two pieces are alike
            // and none can share an entry in the atlas.
            pieces.push_back(VectorShape::rectangle({0, 0, 200, 200 - double(screen)}, Color::rgb(0x00ff00 + i)));
            pieces.back()->setX(40 + i);
            s.stage->addChild(pieces.back());
        }
        const Bitmap p = s.frame();
        ASSERT_EQ(p.at(5, 5) >> 8, 0x0000ffu) << "screen " << screen;
        // The shift binds before the mask, which drops the blue byte that differs from piece to
        // piece.
        ASSERT_EQ(p.at(150, 60) >> 8 & 0xffff00u, 0x00ff00u) << "screen " << screen;
        survivors.push_back(pieces.back());
        // Moved just past the right edge, the survivor stays on the stage without covering later
        // screens.
        survivors.back()->setX(Width);
        // Takes the survivor out of the list, so the loop below removes the other eleven from the
        // stage.
        pieces.pop_back();
        for (auto& piece : pieces)
            piece->removeFromParent();
        // Gives up the last references held here, so the removed pieces can go before the next
        // screen is packed.
        pieces.clear();
        s.stage->advanceFrame();
    }
    // At the end 37 pieces are shown, two pages' worth; packing never again would have opened fifteen.
    EXPECT_LE(s.renderer.atlasPages(), 4) << "holes left by gone pieces are packed again before a page is added";
}
