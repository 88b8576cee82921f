/*
 * Loads atlases and bitmap fonts from short XML texts over one tiny two-colour picture, then
 * checks text, tiles and the statistics overlay by their measurements and pixels. The same picture
 * serves as atlas, font page and tile, so red or green tells which half was drawn. Fonts are
 * registered by name for the whole process, and a TextField finds its font by that name, so the
 * font is registered before the text is made and removed after the test.
 */
#include "SceneFixture.h"
#include "platform/scene/BitmapFont.h"
#include "platform/scene/Image.h"
#include "platform/scene/StatsOverlay.h"
#include "platform/scene/TextField.h"
#include "platform/scene/TextureAtlas.h"
#include "platform/scene/TiledImage.h"

using namespace platform;

namespace {

class TextAndTiles : public scene_testing::SceneTest {
protected:
    /// Two characters side by side: 'a' red, 'b' green, each 2 x 4 pixels.
    static std::shared_ptr<Texture> twoColours() {
        Bitmap bitmap(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                auto* p = bitmap.row(y) + std::size_t(x) * 4;
                p[0] = x < 2 ? 255 : 0, p[1] = x < 2 ? 0 : 255, p[2] = 0, p[3] = 255;
            }
        return Texture::fromBitmap(bitmap);
    }
    // Each glyph is 2 wide but advances by 3, which leaves a gap of 1. The kerning of -1 closes
    // that gap between 'a' and 'b', but not in the opposite order.
    static constexpr const char* FONT = R"(<font>
  <info face="Tiny" size="4"/>
  <common lineHeight="4"/>
  <pages><page id="0" file="texture.png"/></pages>
  <chars count="2">
    <char id="97" x="0" y="0" width="2" height="4" xoffset="0" yoffset="0" xadvance="3"/>
    <char id="98" x="2" y="0" width="2" height="4" xoffset="0" yoffset="0" xadvance="3"/>
  </chars>
  <kernings><kerning first="97" second="98" amount="-1"/></kernings>
</font>)";

    // The registry outlives the fixture, so the font is taken out again after every test,
    // including those that never registered it.
    void TearDown() override { BitmapFont::unregisterFont("Tiny"); }
};

TEST_F(TextAndTiles, AtlasRegionsComeSortedByNameWithTheirFrames) {
    // The entries are listed out of order on purpose: `names("walk")` has to sort them and leave
    // out "idle".
    const auto atlas = TextureAtlas::fromXml(twoColours(), R"(<TextureAtlas imagePath="atlas.png">
  <SubTexture name="walk_00002" x="2" y="0" width="2" height="4"/>
  <SubTexture name="walk_00001" x="0" y="0" width="2" height="4" frameX="-1" frameY="0" frameWidth="4" frameHeight="4"/>
  <SubTexture name="idle" x="0" y="0" width="1" height="1"/>
</TextureAtlas>)",
                                             "atlas.xml");
    EXPECT_EQ(atlas.names("walk"), (std::vector<std::string>{"walk_00001", "walk_00002"}));
    // Both ways of asking give the same texture object, not two equal copies.
    EXPECT_EQ(atlas.textures("walk").front(), atlas.texture("walk_00001"));
    // The trimmed entry reports its frame's width of 4, while the one without a frame reports its
    // region's 2.
    EXPECT_EQ(atlas.texture("walk_00001")->width(), 4);
    EXPECT_EQ(atlas.texture("walk_00002")->width(), 2);
    EXPECT_EQ(atlas.texture("missing"), nullptr);
    EXPECT_EQ(atlas.imagePath(), "atlas.png");

    // The second frame is the green half of the picture.
    auto image = create<Image>(atlas.texture("walk_00002"));
    image->setScale(8);
    stage->addChild(image);
    EXPECT_EQ(renderedAt(8, 8), 0x00ff00u);
}

TEST_F(TextAndTiles, BrokenDescriptionsNameTheirFile) {
    // The first text breaks off inside a tag and the second has a word where a number belongs.
    // Both errors must name the file and say what was wrong.
    const struct {
        const char* xml;
        const char* says;
    } cases[] = {
        {"<TextureAtlas><SubTexture", "well-formed"},
        {R"(<TextureAtlas><SubTexture name="a" x="two" y="0" width="1" height="1"/></TextureAtlas>)", "x=\"two\""}};
    for (const auto& [xml, says] : cases) {
        try {
            TextureAtlas::fromXml(twoColours(), xml, "textures/Broken.xml");
            // `ADD_FAILURE` records the failure and goes on, so the second case is still checked.
            ADD_FAILURE() << "no error for " << xml;
        } catch (const std::runtime_error& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find("textures/Broken.xml"), std::string::npos) << what;
            EXPECT_NE(what.find(says), std::string::npos) << what;
        }
    }
    // Well-formed XML is not enough: a description without the expected font element is refused as
    // well.
    EXPECT_THROW(BitmapFont::fromXml(twoColours(), "<notAFont/>", "font.xml"), std::runtime_error);
}

TEST_F(TextAndTiles, TextDrawsCharactersWithKerningAtItsSizeAndAlignment) {
    BitmapFont::registerFont(BitmapFont::fromXml(twoColours(), FONT, "tiny.fnt"));
    // Twice the font's size: 'a' over x 0 to 4, and 'b' kerned one font pixel back, over 4 to 8.
    auto text = create<TextField>(64, 16, "ab", "Tiny", 8);
    text->hAlign = HAlign::Left;
    text->vAlign = VAlign::Top;
    stage->addChild(text);
    stage->render();
    EXPECT_EQ(pixel(1, 2), 0xff0000u);
    // At scale 2 'b' starts at (3 - 1) x 2 = 4 and ends at 8. Pixel 9 is past the text, and y 9 is
    // below its 8 rows.
    EXPECT_EQ(pixel(6, 2), 0x00ff00u);
    EXPECT_EQ(pixel(9, 2), 0x000000u);
    EXPECT_EQ(pixel(1, 9), 0x000000u);

    // Centred: the line is 10 wide and 8 high in a 64 x 16 box, so it starts at (27, 4). A second line goes below.
    text->hAlign = HAlign::Center;
    text->vAlign = VAlign::Center;
    // The width of 10 is the sum of the advances, (3 - 1 + 3) x 2, and decides the centring: (64 -
    // 10) / 2 = 27. The bounds end with the last glyph, 2 points earlier, so they are 8 wide.
    EXPECT_EQ(text->textBounds(), (Rect{27, 4, 8, 8}));
    text->text = "a\nb";
    // A line with one character advances by 6, so it starts at (64 - 6) / 2 = 29, and its glyph is
    // 4 wide. Two lines of 8 fill the height of 16.
    EXPECT_EQ(text->textBounds(), (Rect{29, 0, 4, 16}));

    text->text = "ab";
    text->color = 0xff0000;
    stage->render();
    EXPECT_EQ(pixel(28, 6), 0xff0000u);
    EXPECT_EQ(pixel(33, 6), 0x000000u) << "green times red";
}

TEST_F(TextAndTiles, TiledImageRepeatsItsTextureFromTheOffsetAndCutsAtTheBox) {
    // The two-colour texture at twice its size repeats every 8 points, red then green, starting 4 points in.
    auto tiles = create<TiledImage>(twoColours(), 60, 10);
    tiles->tileScale = 2;
    tiles->offsetX = 4;
    stage->addChild(tiles);
    stage->render();
    // The offset of 4 leaves the right half of a tile, green, at 0 to 4. After that red starts at
    // 4, 12, 20 and so on, with green in between. The last green strip, 56 to 60, ends at the box,
    // so 61 is black.
    const struct {
        int x;
        std::uint32_t rgb;
    } cases[] = {{1, 0x00ff00},  {5, 0xff0000},  {11, 0x00ff00}, {13, 0xff0000},
                 {19, 0x00ff00}, {20, 0xff0000}, {59, 0x00ff00}, {61, 0x000000}};
    for (const auto& [x, rgb] : cases)
        EXPECT_EQ(pixel(x, 5), rgb) << x;
    EXPECT_EQ(pixel(5, 12), 0x000000u);
    // All the repeats share one texture and go out in a single draw call.
    EXPECT_EQ(stage->drawCalls(), 1);
}

TEST_F(TextAndTiles, StatsOverlayShowsTheFiguresOfTheLastFrames) {
    auto stats = create<StatsOverlay>();
    stage->addChild(stats);
    stage->addChild(create<Quad>(4, 4));
    // Sixteen frames of a thirtieth of a second make about 0.53 seconds. Each one is advanced and
    // then rendered, as the overlay reports on both time and draw calls.
    for (int frame = 0; frame < 16; ++frame) {
        stage->advanceFrame(1.0 / 30);
        stage->render();
    }
    EXPECT_NEAR(stats->framesPerSecond(), 30, 1e-6);
    EXPECT_NE(stats->text().find("FPS 30.0\n"), std::string::npos) << stats->text();
    EXPECT_NE(stats->text().find("DRW "), std::string::npos) << stats->text();
    // Its own tiny font draws ink in the corner.
    EXPECT_EQ(pixel(2 + 1, 2 + 1), 0xffffffu) << "the top of the F";

    stats->toggle();
    EXPECT_FALSE(stats->visible);
}

} // namespace
