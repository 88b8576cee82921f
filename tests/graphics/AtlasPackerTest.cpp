#include "graphics/AtlasPacker.h"

#include "platform/scene/BitmapFont.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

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
        ASSERT_NE(glyph, nullptr) << c;
        EXPECT_GT(glyph->xAdvance, 0) << c;
    }
    EXPECT_EQ(font->character('x'), nullptr);
    // The glyphs are packed into a picture just large enough, not a power of two.
    EXPECT_LE(font->texture()->width(), AtlasPacker::LAYOUT_WIDTH);
    platform::BitmapFont::unregisterFont("MoolBoran");
}

TEST(BitmapFont, AddsASpaceOnlyWhenTheTextHasNoneAndListsRepeatsEachTime) {
    const auto packed = AtlasPacker::packGlyphs("a1a", "Quicksand", 20, false, false, 3, "Clock");
    EXPECT_EQ(glyphIds(packed.description), (std::vector<int>{' ', 'a', '1', 'a'}));
    EXPECT_EQ(glyphIds(AtlasPacker::packGlyphs("a b", "Quicksand", 20, false, false, 0, "Clock").description),
              (std::vector<int>{'b', ' ', 'a'}));

    pugi::xml_document document;
    document.load_string(packed.description.c_str());
    EXPECT_STREQ(document.child("font").child("info").attribute("face").value(), "Clock");
    const auto first = document.child("font").child("chars").child("char");
    EXPECT_EQ(first.attribute("xadvance").as_int(), first.attribute("width").as_int() + 6);
    // The image holds the glyph cells and nothing more.
    int right = 0;
    for (const auto c : document.child("font").child("chars").children("char"))
        right = std::max(right, c.attribute("x").as_int() + c.attribute("width").as_int());
    EXPECT_EQ(packed.image.width(), right);
}

TEST(AtlasPacker, StartsANewRowOnlyPastTheLayoutWidth) {
    const auto fits = AtlasPacker::layoutChildren({{1000, 10}, {23, 30}, {5, 5}});
    EXPECT_EQ(fits[1], (platform::Vec2{1001, 0}));
    EXPECT_EQ(fits[2], (platform::Vec2{0, 31}));
    const auto over = AtlasPacker::layoutChildren({{1000, 10}, {24, 30}});
    EXPECT_EQ(over[1], (platform::Vec2{0, 11}));
    // One item wider than the layout sits alone at the start of its row.
    const auto wide = AtlasPacker::layoutChildren({{10, 10}, {2000, 5}, {10, 10}});
    EXPECT_EQ(wide[1], (platform::Vec2{0, 11}));
    EXPECT_EQ(wide[2], (platform::Vec2{0, 17}));
}
