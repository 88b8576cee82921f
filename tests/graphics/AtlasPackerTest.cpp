/*
 * Packs glyphs, clip frames and plain bitmaps into single pictures and reads both results back:
 * the XML that names and places each region, and the pixels themselves. The clip tests share a
 * fixture that writes SVG art to a folder, turns it into a clip and has the packer fill the
 * fixture's own description and image, which the lookup helpers then read by region name. A test
 * that reads a second packing resets the description first. Placement is checked at its exact
 * limits, with one pixel left between neighbours and between rows.
 */
#include "graphics/AtlasPacker.h"

#include "GraphicsFixture.h"
#include "graphics/ImprovedAtlasPacker.h"
#include "graphics/TextureManager.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/TextField.h"
#include "platform/scene/BitmapFont.h"
#include "platform/scene/TextureAtlas.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <utility>
#include <vector>

using platform::Bitmap;
using platform::Rect;

namespace {

// Keeps document order and repeats, since the tests compare both. A description that lacks the
// expected elements gives an empty list, because pugixml's null nodes have no children.
std::vector<int> glyphIds(const std::string& description) {
    pugi::xml_document document;
    document.load_string(description.c_str());
    std::vector<int> ids;
    for (const auto c : document.child("font").child("chars").children("char"))
        ids.push_back(c.attribute("id").as_int());
    return ids;
}

} // namespace

TEST(BitmapFont, IsMadeFromTheCharactersOfAText) {
    AtlasPacker::bitmapFontFromString("0123456789:. shotsinbestChapter", "MoolBoran", 100);
    const auto font = platform::BitmapFont::named("MoolBoran");
    ASSERT_NE(font, nullptr);
    EXPECT_DOUBLE_EQ(font->size(), 100);
    EXPECT_DOUBLE_EQ(font->lineHeight(), 100);
    for (char c : std::string("0123456789:. shotsinbestChapter")) {
        const auto* glyph = font->character(c);
        // An assertion rather than an expectation, as the next line dereferences the glyph.
        ASSERT_NE(glyph, nullptr) << c;
        EXPECT_GT(glyph->xAdvance, 0) << c;
    }
    // No x occurs in the text, so the font has no glyph to return for it.
    EXPECT_EQ(font->character('x'), nullptr);
    // The glyphs are packed into a picture just large enough, not a power of two.
    EXPECT_LE(font->texture()->width(), AtlasPacker::LAYOUT_WIDTH);
    // Fonts are looked up by name through a static registry, so one left there could be found by
    // later tests.
    platform::BitmapFont::unregisterFont("MoolBoran");
}

TEST(BitmapFont, AddsASpaceOnlyWhenTheTextHasNoneAndListsRepeatsEachTime) {
    const auto packed = AtlasPacker::packGlyphs("a1a", "Quicksand", 20, false, false, 3, "Clock");
    // Glyphs are listed from the text's last character to its first, as "a b" coming out as b,
    // space, a shows. "a1a" reads the same both ways, with the added space in front and its second
    // a listed again.
    EXPECT_EQ(glyphIds(packed.description), (std::vector<int>{' ', 'a', '1', 'a'}));
    EXPECT_EQ(glyphIds(AtlasPacker::packGlyphs("a b", "Quicksand", 20, false, false, 0, "Clock").description),
              (std::vector<int>{'b', ' ', 'a'}));

    pugi::xml_document document;
    document.load_string(packed.description.c_str());
    EXPECT_STREQ(document.child("font").child("info").attribute("face").value(), "Clock");
    const auto first = document.child("font").child("chars").child("char");
    // The call passes 3, and the advance comes out 6 wider than the cell.
    EXPECT_EQ(first.attribute("xadvance").as_int(), first.attribute("width").as_int() + 6);
    // The image holds the glyph cells and nothing more.
    int right = 0;
    for (const auto c : document.child("font").child("chars").children("char"))
        right = std::max(right, c.attribute("x").as_int() + c.attribute("width").as_int());
    // The furthest right edge of any cell must be the image's width, so neither a trailing gap nor
    // rounding up to a power of two gets through.
    EXPECT_EQ(packed.image.width(), right);
}

// The field's own box decides each cell, so a space is as wide as the font makes it, not just the field's gutters.
TEST(BitmapFont, IsMadeFromAPreparedFieldInItsFamilyAndSize) {
    auto field = platform::create<platform::clips::TextField>();
    platform::clips::TextFormat format;
    format.font = "Quicksand";
    format.size = 30;
    field->setFormat(format);
    field->setText("42");
    AtlasPacker::bitmapFontFromTextField(*field, 0, "Score");
    const auto font = platform::BitmapFont::named("Score");
    ASSERT_NE(font, nullptr);
    EXPECT_DOUBLE_EQ(font->size(), 30);
    // The space is not in the field's text "42", so finding it shows that the packer adds one here
    // too.
    for (const char c : std::string("42 "))
        EXPECT_NE(font->character(c), nullptr) << c;
    EXPECT_GT(font->character(' ')->xAdvance, 2 * platform::clips::TextLayout::Gutter + 4);
    // The caller still owns the field, so its text must be the same after packing as before.
    EXPECT_EQ(field->text(), "42");
    platform::BitmapFont::unregisterFont("Score");
}

// The second item starts at 1000 + 1 = 1001. At 23 wide it ends on 1024 and still fits; at 24 it
// would end on 1025, so it drops to y 10 + 1 = 11. A row is as high as its tallest item, which
// puts the third item of the first case at y 30 + 1 = 31.
TEST(AtlasPacker, StartsANewRowOnlyPastTheLayoutWidth) {
    const auto fits = AtlasPacker::layoutChildren({{1000, 10}, {23, 30}, {5, 5}});
    EXPECT_EQ(fits[1], (platform::Vec2{1001, 0}));
    EXPECT_EQ(fits[2], (platform::Vec2{0, 31}));
    const auto over = AtlasPacker::layoutChildren({{1000, 10}, {24, 30}});
    EXPECT_EQ(over[1], (platform::Vec2{0, 11}));
    // One item wider than the layout sits alone at the start of its row.
    const auto wide = AtlasPacker::layoutChildren({{10, 10}, {2000, 5}, {10, 10}});
    EXPECT_EQ(wide[1], (platform::Vec2{0, 11}));
    // The wide item's row begins at 11 and is 5 high, so the next begins at 11 + 5 + 1 = 17.
    EXPECT_EQ(wide[2], (platform::Vec2{0, 17}));
}

namespace {

// A spark of three frames that moves 10 points a frame, placed at (5, 7), and a green dot that repeats the spark's
// last label.
constexpr const char* EFFECTS_SVG = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <g data-name="spark" transform="translate(5 7)" data-frames="3" data-labels="1:burst 3:fade">
    <rect data-name="flash" width="10" height="10" fill="#ff0000" data-keys="1:x=0 3:x=20"/>
  </g>
  <g data-name="dot" data-frames="1" data-labels="1:fade"><rect width="4" height="6" fill="#00ff00"/></g>
</svg>)svg";

class ClipAtlasTest : public graphics_testing::GraphicsTest {
protected:
    std::shared_ptr<platform::clips::Clip> effects() {
        // The file has to be in the folder before the library is asked for the symbol.
        write("clips/Effects.svg", EFFECTS_SVG);
        return library.create("Effects");
    }
    // Takes the options by value, so pointing them at the fixture's members leaves the caller's
    // copy alone. Every call packs under the name "effects", which makes a second call replace the
    // first in the registry.
    std::shared_ptr<platform::TextureAtlas> pack(platform::clips::Clip& container, AtlasPacker::PackOptions options) {
        options.fillXml = &description;
        options.fillBitmap = &image;
        return AtlasPacker::fromClipContainer("effects", container, options);
    }
    // An unknown name gives a null node whose attributes read as 0, so region() then returns an
    // empty rectangle at the origin instead of failing.
    pugi::xml_node sub(const std::string& name) const {
        return description.document_element().find_child_by_attribute("SubTexture", "name", name.c_str());
    }
    Rect region(const std::string& name) const {
        const auto s = sub(name);
        return {s.attribute("x").as_double(), s.attribute("y").as_double(), s.attribute("width").as_double(),
                s.attribute("height").as_double()};
    }
    // The offsets count from the region's top left corner, margin included; the result is red,
    // green, blue, alpha from the highest byte down.
    std::uint32_t pixel(const std::string& name, double dx, double dy) const {
        const Rect r = region(name);
        return image.at(int(r.x + dx), int(r.y + dy));
    }

    // Built over the folder before any clip is written there; each test writes its art first and
    // then creates from it.
    platform::clips::ClipLibrary library{folder / "clips"};
    pugi::xml_document description;
    Bitmap image;
};

} // namespace

TEST_F(ClipAtlasTest, NamesEveryFrameAfterItsClipAndWritesEachNewLabelOnce) {
    const auto container = effects();
    const auto atlas = pack(*container, {});
    std::vector<std::string> names, labels;
    for (const auto s : description.document_element().children("SubTexture"))
        names.emplace_back(s.attribute("name").value()), labels.emplace_back(s.attribute("frameLabel").value());
    EXPECT_EQ(names, (std::vector<std::string>{"spark_00000", "spark_00001", "spark_00002", "dot_00000"}));
    // Labels count frames from 1 and names from 0, so "3:fade" lands on spark_00002. The dot's own
    // "fade" has been written by then and is left blank.
    EXPECT_EQ(labels, (std::vector<std::string>{"burst", "", "fade", ""}));
    EXPECT_STREQ(description.document_element().name(), "TextureAtlas");
    EXPECT_STREQ(description.document_element().attribute("imagePath").value(), "atlas.png");

    // Four pictures in a row cover 37 x 10 pixels; the atlas rounds each side up to a power of two.
    EXPECT_EQ(region("dot_00000"), (Rect{33, 0, 4, 6}));
    // Each spark takes 10 + 1 pixels, so the dot starts at 33 and ends at 37, which rounds up to
    // 64; the height of 10 rounds up to 16.
    EXPECT_EQ(image.width(), 64);
    EXPECT_EQ(image.height(), 16);
    EXPECT_EQ(pixel("spark_00001", 5, 5), 0xff0000ffu);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(TextureManager::i().getTexture("effects"), atlas->atlasTexture());
    // The atlas lists its names alphabetically, whereas the XML above keeps packing order.
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"dot_00000", "spark_00000", "spark_00001", "spark_00002"}));

    // Packed again under the same name, the registry shows the new picture, and the art keeps its own size.
    const auto twice = pack(*container, {.scaleFactor = 2});
    EXPECT_EQ(TextureManager::i().getTexture("effects"), twice->atlasTexture());
    // At double scale the row is 3 x (20 + 1) + 8 = 71 pixels wide, which no longer fits 64 and
    // rounds up to 128.
    EXPECT_EQ(twice->atlasTexture()->pixelWidth(), 128);
    EXPECT_DOUBLE_EQ(twice->texture("spark_00000")->width(), 20);
    EXPECT_DOUBLE_EQ(container->childByName("spark")->scaleX(), 1);
}

TEST_F(ClipAtlasTest, FrameValuesPlaceEachFrameInTheClipsWholeExtentOnlyWhenMeasured) {
    // The spark's frames lie at x 5, 15 and 25 of the container, all at y 7: together 30 x 10 from (5, 7).
    const struct {
        // When measured, frameX is the extent's left edge less the frame's own: 5 - 15 = -10 for
        // the second frame. Unmeasured, it counts from the container's origin, 0 - 15 = -15, and
        // the frame size stays 0.
        bool checkBounds;
        std::vector<int> frameX;
        int frameY, frameWidth, frameHeight;
    } cases[] = {{true, {0, -10, -20}, 0, 30, 10}, {false, {-5, -15, -25}, -7, 0, 0}};
    for (const auto& c : cases) {
        description.reset();
        const auto atlas = pack(*effects(), {.checkBounds = c.checkBounds});
        for (int frame = 0; frame < 3; ++frame) {
            const auto s = sub(AtlasPacker::appendIntToString("spark", frame));
            EXPECT_EQ(s.attribute("frameX").as_int(), c.frameX[std::size_t(frame)]) << c.checkBounds << frame;
            EXPECT_EQ(s.attribute("frameY").as_int(), c.frameY) << c.checkBounds;
            EXPECT_EQ(s.attribute("frameWidth").as_int(), c.frameWidth) << c.checkBounds;
            EXPECT_EQ(s.attribute("frameHeight").as_int(), c.frameHeight) << c.checkBounds;
        }
        // A measured frame makes the region report the whole extent; an unmeasured one its own size.
        EXPECT_DOUBLE_EQ(atlas->texture("spark_00002")->width(), c.checkBounds ? 30 : 10);
    }
}

// A margin of 2 makes each spark 14 x 14, and an inset of 3 on each side leaves 8 x 8. The dot
// grows to 8 x 10 and starts at 3 x (14 + 1) = 45, so its inset region is at x 48 and measures 2 x
// 4.
TEST_F(ClipAtlasTest, MarginsPadEveryPictureAndGutterVersionsAreInset) {
    const auto atlas = pack(*effects(), {.margin = 2, .subTextureGutterSize = 3});
    EXPECT_EQ(region("spark_00000"), (Rect{0, 0, 14, 14}));
    EXPECT_EQ(region("spark_00000GutterVersion"), (Rect{3, 3, 8, 8}));
    EXPECT_EQ(region("dot_00000GutterVersion"), (Rect{48, 3, 2, 4}));
    EXPECT_EQ(sub("spark_00001GutterVersion").attribute("frameX").as_int(),
              sub("spark_00001").attribute("frameX").as_int());
    // Offset 1 lies in the margin, 2 is the first pixel of art, and 12 = 2 + 10 is the first one
    // past it.
    EXPECT_EQ(pixel("spark_00000", 1, 1), 0u);
    EXPECT_EQ(pixel("spark_00000", 2, 2), 0xff0000ffu);
    EXPECT_EQ(pixel("spark_00000", 12, 12), 0x00000000u);
    // Four pictures, each with a gutter version beside it.
    EXPECT_EQ(atlas->names().size(), 8u);

    // A gutter wider than half the dot leaves an empty region at its middle, not a mirrored one.
    description.reset();
    pack(*effects(), {.subTextureGutterSize = 3});
    // Half of the dot's width of 4 caps the inset at 2, while its height of 6 is used up exactly
    // by 3 from each side.
    EXPECT_EQ(region("dot_00000GutterVersion"), (Rect{33 + 2, 3, 0, 0}));
}

TEST_F(ClipAtlasTest, ClipsAreDrawnThroughTheirColourOnlyWhenColoursArePreserved) {
    const auto container = effects();
    // Multiplying green by 0 and adding full red turns the green dot pure red, so the two passes
    // cannot be mistaken for each other.
    platform::ColorTransform redder;
    redder.multiplier = {1, 0, 1, 1};
    redder.offset = {1, 0, 0, 0};
    container->childByName("dot")->setColorTransform(redder);
    for (const bool preserveColor : {true, false}) {
        // Without an atlas nothing is returned or registered, yet the description and image are
        // still filled, and the pixel check relies on them.
        const auto atlas = pack(*container, {.preserveColor = preserveColor, .generateAtlas = false});
        EXPECT_EQ(atlas, nullptr);
        EXPECT_EQ(pixel("dot_00000", 2, 3), preserveColor ? 0xff0000ffu : 0x00ff00ffu) << preserveColor;
        description.reset();
    }
    EXPECT_EQ(TextureManager::i().getTexture("effects"), nullptr);
}

TEST_F(ClipAtlasTest, ClassesArePackedUnderTheirSymbolNames) {
    write("clips/Coin.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" data-frames="2">
        <rect width="8" height="8" fill="#ffcc00"/></svg>)svg");
    write("clips/CoinStack.svg",
          R"svg(<svg xmlns="http://www.w3.org/2000/svg"><rect width="8" height="16"/></svg>)svg");
    const auto atlas = AtlasPacker::fromClassVector("items", library, {"Coin", "Missing", "CoinStack"});
    EXPECT_NE(log.find("Missing"), std::string::npos) << log;
    // CoinStack sorts ahead of Coin because a capital S comes before the underscore in ASCII. The
    // unknown class is logged and skipped without stopping the others.
    EXPECT_EQ(atlas->names(), (std::vector<std::string>{"CoinStack_00000", "Coin_00000", "Coin_00001"}));
    // A symbol's frames only, though another symbol's name begins with its own.
    EXPECT_EQ(AtlasPacker::getTexturesByClass(*atlas, "Coin"),
              (std::vector{atlas->texture("Coin_00000"), atlas->texture("Coin_00001")}));
    EXPECT_EQ(AtlasPacker::getTexturesByClass(*atlas, "CoinStack").size(), 1u);
}

TEST_F(ClipAtlasTest, PicturesKeepTheirNamesWhateverOrderTheyArePackedIn) {
    // Every byte gets the shade, alpha included, so a pixel of shade 0x11 reads back as 0x11111111
    // and tells which picture landed there.
    const auto solid = [](int width, int height, std::uint8_t shade) {
        Bitmap bitmap(width, height);
        for (auto& byte : bitmap.pixels())
            byte = shade;
        return bitmap;
    };
    AtlasPacker::PackOptions options{.atlasWidth = 64, .fillBitmap = &image, .fillXml = &description};
    ImprovedAtlasPacker::fromVector("pictures", {solid(10, 10, 0x11), solid(10, 30, 0x22), solid(10, 20, 0x33)},
                                    {"short", "tall", "middle"}, options);
    // Sorted tallest first, the pictures start at 0, 11 and 22. The names must move with them,
    // though they were given in another order.
    EXPECT_EQ(region("tall_00000"), (Rect{0, 0, 10, 30}));
    EXPECT_EQ(region("middle_00000"), (Rect{11, 0, 10, 20}));
    EXPECT_EQ(region("short_00000"), (Rect{22, 0, 10, 10}));
    EXPECT_EQ(pixel("short_00000", 5, 5), 0x11111111u);
    EXPECT_EQ(pixel("tall_00000", 5, 25), 0x22222222u);

    // Unsorted, they keep their order, and a row breaks only past the atlas's width.
    for (const auto& [second, place] : {std::pair{23, Rect{41, 0, 23, 4}}, std::pair{24, Rect{0, 5, 24, 4}}}) {
        description.reset();
        // The final false turns sorting off. The second picture starts at 40 + 1 = 41: a width of
        // 23 ends exactly on 64, while 24 would pass it and goes to y 4 + 1 = 5.
        ImprovedAtlasPacker::fromVector("pictures", {solid(40, 4, 1), solid(second, 4, 1)}, {"first", "second"},
                                        options, false);
        EXPECT_EQ(region("second_00000"), place) << second;
    }
    // Each picture needs its name; lists of unequal length are refused.
    EXPECT_THROW(ImprovedAtlasPacker::fromVector("pictures", {solid(1, 1, 1)}, {}), std::invalid_argument);
}
