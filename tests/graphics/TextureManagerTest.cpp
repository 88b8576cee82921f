/*
 * Checks how pictures are registered under names, handed out again and released, and how vector
 * art is turned into bitmaps and textures. The tests work on one shared manager and tell textures
 * apart by pointer, by size or by single pixels. GPU memory is followed through a byte counter
 * read before and after FrameEndRelease::releaseAll(), which plays the end of a frame. For
 * rasterised art, GraphicsServices::rootScale sets the pixels per point, and the log text shows
 * whether the art had to be cropped or shrunk.
 */
#include "graphics/TextureManager.h"

#include "GraphicsFixture.h"
#include "OffscreenGl.h"
#include "platform/clips/BitmapClip.h"
#include "platform/clips/VectorShape.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"

#include <algorithm>

using graphics_testing::GraphicsTest;
using platform::Bitmap;
using platform::Color;
using platform::clips::VectorShape;

namespace {

class TextureManagerTest : public GraphicsTest {
protected:
    // Bound to the instance that i() hands out, so what a test registers lives in that object and
    // not in the fixture.
    TextureManager& manager = TextureManager::i();

    bool registered(const std::string& name) const { return manager.getTexture(name) != nullptr; }
    // The height is fixed at 4, so the width alone tells two loads under one name apart and gives
    // the byte count: width 16 makes 16 * 4 * 4 = 256 bytes.
    std::shared_ptr<platform::Texture> load(const std::string& name, int width = 4, bool isVolatile = false) {
        return manager.loadTexture(name, Bitmap(width, 4), isVolatile);
    }
};

} // namespace

TEST_F(TextureManagerTest, AskingAgainForANameGivesTheFirstTextureUnlessVolatile) {
    const auto first = load("overlay", 4);
    // The name decides, not the picture: the 8 pixel wide bitmap is ignored and the 4 pixel wide
    // texture comes back. blankTexture follows the same rule.
    EXPECT_EQ(load("overlay", 8), first);
    EXPECT_EQ(manager.blankTexture("overlay", 16, 16), first);

    // A volatile load takes over a name that is already in use, even though the texture there was
    // loaded as a lasting one. Later lookups must then give the new texture.
    const auto replaced = load("overlay", 8, true);
    EXPECT_NE(replaced, first);
    EXPECT_EQ(manager.getTexture("overlay"), replaced);
    EXPECT_EQ(replaced->width(), 8);

    // Loaded without the volatile flag, so it has to survive the call that drops the replaced
    // "overlay".
    load("kept");
    manager.freeVolatileTextures();
    EXPECT_FALSE(registered("overlay"));
    EXPECT_TRUE(registered("kept"));
}

TEST_F(TextureManagerTest, FreesByNameAndByAnyPartOfAName) {
    // The names are chosen to separate a match inside a name from a match at its start: two
    // contain "islands/" in the middle, while the bare "islands" lacks the slash.
    for (const char* name : {"textures/islands/World2/TexGround.png", "textures/islands/default/TexGrass.png",
                             "islands", "textures/backgrounds/noParalax/TexWorld1.png", "debugIsland3"})
        load(name);
    // Freeing an unknown name must leave the registry as it is.
    manager.freeTexture("not registered");
    manager.freeTexture("debugIsland3");
    EXPECT_FALSE(registered("debugIsland3"));

    // Matches anywhere in the name despite the method's own name, so both pictures below
    // "textures/islands/" go. The bare "islands" stays because the slash is part of the search
    // text.
    manager.freePrefix("islands/");
    EXPECT_EQ(manager.names(), (std::vector<std::string>{"islands", "textures/backgrounds/noParalax/TexWorld1.png"}));
    manager.freePrefix("backgrounds/");
    EXPECT_EQ(manager.names(), std::vector<std::string>{"islands"});
}

// A picture freed or replaced mid-frame may still be drawn by an image this frame: its GPU memory goes only once the
// frame has ended, once however often it is freed, and an atlas goes with its regions.
TEST_F(TextureManagerTest, FreedAndReplacedTexturesGiveTheirMemoryBackOnceWhenTheFrameEnds) {
    // The GL context has to exist before the first texture is uploaded.
    testing_support::OffscreenGl gl(8, 8);
    using platform::GpuContext;
    // Releases still waiting from earlier work are flushed first; otherwise they would lower the
    // counter later and spoil the differences taken from `before`.
    platform::FrameEndRelease::releaseAll();
    const std::size_t before = GpuContext::textureBytes();
    // Four bytes a pixel: 16384 for the atlas, 256 for the first overlay and 128 for the second.
    const std::size_t atlasBytes = 64UL * 64 * 4, firstBytes = 16UL * 4 * 4, secondBytes = 8UL * 4 * 4;

    const auto atlas = platform::Texture::fromBitmap(Bitmap(64, 64));
    // Asking for the GL name makes the texture exist on the GPU, so its bytes are in the counter
    // before the sums are compared.
    atlas->glName();
    // Both regions refer to the same atlas, so freeing the two names must give back its 16384
    // bytes once, not twice.
    manager.addTexture("textures/backgrounds/Far", platform::Texture::fromRegion(atlas, {0, 0, 32, 32}), false);
    manager.addTexture("textures/backgrounds/Near", platform::Texture::fromRegion(atlas, {32, 0, 32, 32}), false);
    const auto first = load("overlay", 16);
    const auto second = platform::Texture::fromBitmap(Bitmap(8, 4));
    second->glName();
    ASSERT_EQ(GpuContext::textureBytes(), before + atlasBytes + firstBytes + secondBytes);

    manager.addTexture("overlay", second, false);
    // Registering the same texture again replaces it by itself. That must not queue it for
    // release, since it is still the one in use: its 128 bytes are expected to remain after the
    // frame ends.
    manager.addTexture("overlay", second, false);
    manager.freePrefix("backgrounds/");
    // Nothing has gone yet, although the first overlay was replaced and both regions were freed:
    // the memory waits for releaseAll().
    EXPECT_EQ(GpuContext::textureBytes(), before + atlasBytes + firstBytes + secondBytes);

    platform::FrameEndRelease::releaseAll();
    // The test still holds `atlas` and `first`, so the drop comes from the release at the frame's
    // end and not from the last shared pointer going away.
    EXPECT_EQ(GpuContext::textureBytes(), before + secondBytes);
    EXPECT_EQ(manager.getTexture("overlay"), second);

    manager.freeTexture("overlay");
    // The second call finds the name gone. Were the texture queued twice, the counter could end
    // below `before`.
    manager.freeTexture("overlay");
    platform::FrameEndRelease::releaseAll();
    EXPECT_EQ(GpuContext::textureBytes(), before);
}

TEST_F(TextureManagerTest, SizedImagesAreCentredAndKeepTheAspectWhenAsked) {
    const auto texture = load("wide", 200);
    const auto wideTexture = manager.loadTexture("wide2", Bitmap(200, 100));
    // A height of -1 asks for the one that keeps the aspect: 50 * 100 / 200 = 25. The image is
    // then shifted by half its size, to (-25, -12.5), so that its centre lies on the origin.
    const auto image = TextureManager::newImage(wideTexture, 50, -1);
    EXPECT_DOUBLE_EQ(image->width(), 50);
    EXPECT_DOUBLE_EQ(image->height(), 25);
    EXPECT_DOUBLE_EQ(image->x, -25);
    EXPECT_DOUBLE_EQ(image->y, -12.5);
    // With both sizes given the aspect is dropped: the 200 by 4 texture is stretched to 10 by 30.
    EXPECT_DOUBLE_EQ(TextureManager::newImage(texture, 10, 30)->height(), 30);
}

TEST_F(TextureManagerTest, OversizedArtIsCroppedAndEmptyArtBecomesARedSquare) {
    const auto wide = VectorShape::rectangle({0, 0, 3000, 10}, Color::rgb(0x00ff00));
    const Bitmap cropped = manager.spriteToBitmap(*wide);
    EXPECT_EQ(cropped.width(), TextureManager::MAX_BITMAP_WIDTH);
    EXPECT_EQ(cropped.height(), 10);
    // Column 2047 is the last one kept. Pixels hold red, green, blue and alpha from the high byte
    // down, so this is opaque green: the art was cut at the edge and not scaled to fit.
    EXPECT_EQ(cropped.at(2047, 5), 0x00ff00ffu);
    EXPECT_NE(log.find("Bitmap too big "), std::string::npos) << log;
    EXPECT_NE(log.find(", cropping to 2048"), std::string::npos) << log;

    // A width of 0 leaves nothing to rasterise, so an opaque red 50 by 50 bitmap stands in for it.
    const auto empty = VectorShape::rectangle({0, 0, 0, 10}, Color::rgb(0x00ff00));
    const Bitmap red = manager.spriteToBitmap(*empty);
    EXPECT_EQ(red.width(), 50);
    EXPECT_EQ(red.height(), 50);
    EXPECT_EQ(red.at(25, 25), 0xff0000ffu);
}

// A tutorial card is 2048 points wide: on a large window it was cropped to its left part, with an error line.
TEST_F(TextureManagerTest, ArtThatFitsAtAPixelAPointIsDrawnWholeOnALargeWindow) {
    // At 1.6 pixels a point the card would need 2048 * 1.6 = 3276.8 pixels, which is over the
    // limit, but at one pixel a point it just fits.
    GraphicsServices::i().rootScale = [] { return 1.6; };
    const auto card = VectorShape::rectangle({0, 0, 2048, 512}, Color::rgb(0x00ff00));
    const auto texture = manager.textureFromSprite("card", *card);
    EXPECT_EQ(texture->pixelWidth(), TextureManager::MAX_BITMAP_WIDTH);
    // The size in points stays that of the art, whatever resolution was used to draw it.
    EXPECT_DOUBLE_EQ(texture->width(), 2048);
    EXPECT_DOUBLE_EQ(texture->height(), 512);
    EXPECT_EQ(log.find("Bitmap too big "), std::string::npos) << log;

    // Small art keeps the full root scale: 100 * 1.6 = 160 pixels.
    const auto small = VectorShape::rectangle({0, 0, 100, 10}, Color::rgb(0x00ff00));
    EXPECT_EQ(manager.textureFromSprite("small", *small)->pixelWidth(), 160);
}

// The native display list takes no bitmap over 2047 pixels a side: larger art is drawn smaller and shown enlarged.
TEST_F(TextureManagerTest, ArtFlattenedForTheNativeListShowsAtItsOwnSize) {
    GraphicsServices::i().rootScale = [] { return 2.0; };
    const struct {
        double width, height;
        int pixelWidth;
        const char* logged;
    } cases[] = {
        {100, 50, 200, nullptr},
        {1500, 500, 2046, "spriteToScaledBitmapInstance too big: 3000x1000, setting scale to 0.6823333333333333"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the searches below see just the messages of this
        // rasterisation.
        log.clear();
        const auto art = VectorShape::rectangle({0, 0, c.width, c.height}, Color::rgb(0x00ff00));
        const auto shown = manager.spriteToScaledBitmapInstance(*art);
        // 1500 by 500 points at scale 2 would be 3000 by 1000 pixels. The logged factor is 2047 /
        // 3000 = 0.68233, and the bitmap comes out 2046 pixels wide.
        EXPECT_EQ(shown->bitmap().width(), c.pixelWidth) << c.width;
        EXPECT_LE(shown->bitmap().height(), 2047) << c.width;
        // Whole pixels cost a little accuracy, hence the tolerance of one point: 2046 / (2 *
        // 0.68233) is about 1499.3, not 1500.
        EXPECT_NEAR(shown->width(), c.width, 1) << c.width;
        EXPECT_NEAR(shown->height(), c.height, 1) << c.width;
        // The last column must be fully covered, so rounding may not leave a transparent edge.
        EXPECT_EQ(shown->bitmap().at(c.pixelWidth - 1, 0), 0x00ff00ffu) << c.width;
        if (c.logged)
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("too big"), std::string::npos) << log;
    }
}

TEST_F(TextureManagerTest, ArtIsRasterisedOnceByName) {
    const auto art = VectorShape::rectangle({0, 0, 20, 10}, Color::rgb(0x0000ff));
    const auto other = VectorShape::rectangle({0, 0, 40, 40}, Color::rgb(0xff0000));
    const auto first = manager.textureFromSprite("button_up", *art);
    // The name is already registered, so `other` is not drawn and the width stays 20.
    EXPECT_EQ(manager.textureFromSprite("button_up", *other), first);
    EXPECT_DOUBLE_EQ(first->width(), 20);
    // The third argument forces a new drawing under the same name.
    EXPECT_NE(manager.textureFromSprite("button_up", *other, true), first);
    // This combination of arguments is refused with an exception, not quietly ignored.
    EXPECT_THROW(manager.textureFromSprite("mips", *art, false, true, std::nullopt, -1, true), std::logic_error);
}

// The art is drawn at the root's scale, so on a window twice the design size it meets the screen pixel for pixel,
// and the image shows it where the art lay, at the art's own size.
TEST_F(TextureManagerTest, ARasterisedClipDrawsAsATextureWhereTheArtLay) {
    GraphicsServices::i().rootScale = [] { return 2.0; };
    testing_support::OffscreenGl gl(64, 64);
    auto stage = platform::create<platform::Stage>();
    // 32 points shown on 64 pixels make two pixels a point, matching rootScale above, so the
    // texture is drawn without resampling.
    stage->setStageSize(32, 32);
    stage->resize(64, 64);

    auto art = VectorShape::rectangle({4, 6, 10, 8}, Color::rgb(0xff8000));
    const auto image = manager.imageFromSprite("swatch", *art, false, nullptr, -1, true, true);
    EXPECT_DOUBLE_EQ(image->x, 4);
    EXPECT_DOUBLE_EQ(image->y, 6);
    EXPECT_EQ(image->texture()->pixelWidth(), 2 * 10);
    EXPECT_DOUBLE_EQ(image->width(), 10);
    stage->addChild(image);
    stage->render();

    const Bitmap pixels = gl.readPixels();
    // Shifts the alpha byte out, leaving the colour to compare.
    const auto rgb = [&](int x, int y) { return pixels.at(x, y) >> 8; };
    // The art's rectangle spans stage points 4..14 by 6..14, screen pixels 8..28 by 12..28.
    EXPECT_EQ(rgb(9, 13), 0xff8000u);
    // The last pixel inside the rectangle at its lower right corner. The three after it lie to the
    // left, below and to the right of the art.
    EXPECT_EQ(rgb(27, 27), 0xff8000u);
    EXPECT_NE(rgb(6, 20), 0xff8000u);
    EXPECT_NE(rgb(20, 30), 0xff8000u);
    EXPECT_NE(rgb(40, 20), 0xff8000u);
}

TEST_F(TextureManagerTest, SharedButtonPartsAreDrawnOnceAndTheArtIsLeftAsItWas) {
    auto button = platform::create<platform::clips::Clip>();
    auto left = VectorShape::rectangle({0, 0, 10, 10}, Color::rgb(0xff0000));
    auto right = VectorShape::rectangle({10, 0, 10, 10}, Color::rgb(0xff0000));
    auto label = VectorShape::rectangle({0, 10, 20, 5}, Color::rgb(0x00ff00));
    // The two caps have the same size and share a symbol, which is the key for drawing them once.
    // The label has no symbol and sits between them in the child list.
    left->setSymbol("ButtonCap");
    right->setSymbol("ButtonCap");
    for (const auto& child : {left, label, right})
        button->addChild(child);

    const auto sprite = manager.spriteFromSprite(*button, "play_up", {"ButtonCap"});
    // Child 1 is the right cap and child 2 the remaining art, flattened under the name "play_up".
    // The shared parts thus come first, although the label lay between them in the button.
    ASSERT_EQ(sprite->numChildren(), 3);
    const auto cap = manager.getTexture("ButtonCap");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Image>(sprite->getChildAt(1))->texture(), cap);
    EXPECT_DOUBLE_EQ(sprite->getChildAt(1)->x, 10);
    EXPECT_EQ(std::dynamic_pointer_cast<platform::Image>(sprite->getChildAt(2))->texture(),
              manager.getTexture("play_up"));
    // Compares the pointers and their order, so a child taken out while the rest is drawn has to
    // return to its old place.
    EXPECT_EQ(button->children(), (std::vector<std::shared_ptr<platform::clips::Clip>>{left, label, right}));
}
