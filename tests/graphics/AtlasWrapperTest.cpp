/*
 * Queues named graphics in a wrapper, has them drawn into one atlas, and checks that each waiting
 * handle of the same name receives its region. The fixture's helpers make plain boxes as art,
 * handles by name, and a region's left edge in pixels, from which the packing order is read. Tests
 * that look at rendered pixels or count uploads create an offscreen GL surface before the wrapper.
 */
#include "graphics/AtlasWrapper.h"

#include "GraphicsFixture.h"
#include "OffscreenGl.h"
#include "graphics/GraphicsServices.h"
#include "graphics/TextureManager.h"
#include "platform/clips/VectorShape.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Stage.h"

#include <GLES2/gl2.h>

#include <string>
#include <vector>

using platform::Color;
using platform::Rect;
using platform::clips::VectorShape;

namespace {

class AtlasWrapperTest : public graphics_testing::GraphicsTest {
protected:
    // White by default, so a colour multiplier shows up unchanged in the pixels.
    static std::shared_ptr<platform::clips::Clip> box(double width, double height, std::uint32_t rgb = 0xffffff) {
        return VectorShape::rectangle({0, 0, width, height}, Color::rgb(rgb));
    }
    static std::vector<std::shared_ptr<TextureWrapper>> handles(const std::vector<std::string>& names) {
        std::vector<std::shared_ptr<TextureWrapper>> out;
        for (const auto& name : names)
            out.push_back(std::make_shared<TextureWrapper>(name));
        return out;
    }
    /// Where a region starts in its atlas, in pixels.
    static double left(const platform::Texture& region) { return region.rootUv({0, 0}).x * region.pixelWidth(); }
};

} // namespace

TEST_F(AtlasWrapperTest, StartsOverABlankSquareOfItsNameAndKeepsOneAlreadyRegistered) {
    AtlasWrapper wrapper("ui", 256);
    EXPECT_EQ(wrapper.atlas->atlasTexture(), TextureManager::i().getTexture("ui"));
    EXPECT_EQ(wrapper.atlas->atlasTexture()->pixelWidth(), 256);
    EXPECT_EQ(wrapper.atlas->atlasTexture()->pixelHeight(), 256);
    EXPECT_TRUE(wrapper.atlas->names().empty());

    const auto registered = TextureManager::i().blankTexture("hud", 8, 8);
    // The registered picture is 8 x 8 and stays in use although 256 is asked for.
    EXPECT_EQ(AtlasWrapper("hud", 256).atlas->atlasTexture(), registered);
}

TEST_F(AtlasWrapperTest, GivesEachHandleItsGraphicInAtlasOrderOrTallestFirst) {
    const struct {
        bool optimiseSorting;
        // Unsorted, the boxes start at 0, 11 and 32; tallest first, at 0, 31 and 52.
        std::vector<std::string> leftToRight;
    } cases[] = {{false, {"first", "plain", "late"}}, {true, {"late", "plain", "first"}}};
    for (const auto& c : cases) {
        AtlasWrapper wrapper("ui", 256);
        // Pushed in the reverse of the expected unsorted order, so that the order has to come from
        // the arguments: the closing 1 sends "late" behind the others, and the true given with
        // "first" brings it to the front.
        wrapper.push(box(30, 30), "late", std::nullopt, 30, false, true, 1);
        wrapper.push(box(20, 20), "plain", std::nullopt, 20);
        wrapper.push(box(10, 10), "first", std::nullopt, 10, true);
        const auto waiting = handles({"plain", "late", "first", "elsewhere"});
        const auto atlas = wrapper.fillTextures(waiting, 1024, 1, 0, false, c.optimiseSorting);

        EXPECT_EQ(atlas, wrapper.atlas);
        EXPECT_EQ(TextureManager::i().getTexture("ui"), atlas->atlasTexture());
        // Filling empties the queue.
        EXPECT_TRUE(wrapper.graphicz.empty());
        // A handle whose name matches no graphic is left without a texture, and the others are
        // still filled.
        EXPECT_EQ(waiting[3]->texture, nullptr);
        ASSERT_NE(waiting[0]->texture, nullptr);
        EXPECT_DOUBLE_EQ(waiting[0]->texture->width(), 20);
        EXPECT_DOUBLE_EQ(waiting[1]->texture->width(), 30);
        double x = 0;
        for (const auto& name : c.leftToRight) {
            const auto region = atlas->texture(name + "_00000");
            ASSERT_NE(region, nullptr) << name;
            EXPECT_DOUBLE_EQ(left(*region), x) << name << c.optimiseSorting;
            x += region->width() + 1;
        }
    }
}

// On a large window the registry draws art past its largest picture at a smaller scale; the atlas's one texture then
// takes that scale for every picture, so each region still reports its art's size.
TEST_F(AtlasWrapperTest, ArtDrawnSmallerToFitSetsTheScaleOfTheWholeAtlas) {
    // At a root scale of 2 the long box would need 3000 pixels. The atlas ends up 2048 wide, so
    // the shared scale can be at most 2048 / 1500, about 1.37, for the small box as well.
    GraphicsServices::i().rootScale = [] { return 2.0; };
    AtlasWrapper wrapper("ui", 64);
    wrapper.push(box(20, 20), "small", std::nullopt, 20);
    wrapper.push(box(1500, 10), "long", std::nullopt, 1500);
    const auto waiting = handles({"small", "long"});
    const auto atlas = wrapper.fillTextures(waiting);
    ASSERT_NE(waiting[1]->texture, nullptr);
    // The tolerance of 1 leaves room for rounding to whole pixels at a fractional scale.
    EXPECT_NEAR(waiting[0]->texture->width(), 20, 1);
    EXPECT_NEAR(waiting[1]->texture->width(), 1500, 1);
    EXPECT_EQ(atlas->atlasTexture()->pixelWidth(), 2048);
}

TEST_F(AtlasWrapperTest, TintsOnlyTheGraphicsMarkedForIt) {
    testing_support::OffscreenGl gl(32, 16);
    auto stage = platform::create<platform::Stage>();
    // Stage and surface have the same size, so one stage unit is one pixel and the samples below
    // can use the images' own positions.
    stage->setStageSize(32, 16);
    stage->resize(32, 16);
    AtlasWrapper wrapper("ui", 64);
    wrapper.colorTransform = platform::ColorTransform{{1, 0, 0, 1}, {0, 0, 0, 0}};
    wrapper.push(box(8, 8), "tinted", std::nullopt, 8);
    // The last false opts this box out of the wrapper's colour transform.
    wrapper.push(box(8, 8), "plain", std::nullopt, 8, false, false);
    const auto waiting = handles({"tinted", "plain"});
    wrapper.fillTextures(waiting);

    for (int n = 0; n < 2; ++n) {
        auto image = platform::create<platform::Image>(waiting[std::size_t(n)]->texture);
        image->x = 16 * n;
        stage->addChild(image);
    }
    stage->render();
    // The images start at x 0 and 16 and are 8 wide, so x 4 and 20 sample their middles, clear of
    // the edges.
    const auto pixels = gl.readPixels();
    EXPECT_EQ(pixels.at(4, 4) >> 8, 0xff0000u);
    EXPECT_EQ(pixels.at(20, 4) >> 8, 0xffffffu);
}

// Each smaller level is drawn from the art, in place of the GPU's; the gutters widen so that neighbours stay apart
// down to the last level. An upload of the wrong size would throw.
TEST_F(AtlasWrapperTest, MipLevelsAreDrawnForEveryLevelWithWiderGutters) {
    testing_support::OffscreenGl gl(8, 8);
    AtlasWrapper wrapper("ui", 64);
    wrapper.push(box(64, 32), "wide", std::nullopt, 64);
    wrapper.push(box(16, 16), "small", std::nullopt, 16);
    // Read after the wrapper exists and just before the fill, so the difference below counts the
    // fill alone.
    const std::size_t uploads = platform::GpuContext::textureUploads();
    // No handle is waiting, and the atlas is built all the same.
    const auto atlas = wrapper.fillTextures({}, 1024, 1, 0, true);

    EXPECT_TRUE(atlas->atlasTexture()->mipMaps());
    // The gap is 4 pixels here instead of the usual 1, since each smaller level halves it.
    EXPECT_DOUBLE_EQ(left(*atlas->texture("small_00000")), 64 + 4);
    // One upload for the full picture and one for each level below it.
    EXPECT_EQ(platform::GpuContext::textureUploads() - uploads, 1u + AtlasWrapper::MIP_LEVELS);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
