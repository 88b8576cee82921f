#include "graphics/AtlasPacker.h"

#include "platform/clips/CairoHandles.h"
#include "platform/clips/Fonts.h"
#include "platform/clips/TextLayout.h"
#include "platform/scene/BitmapFont.h"
#include "platform/scene/Texture.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace {

std::string utf8(int code) {
    std::string out;
    const auto c = unsigned(code);
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | (c >> 6)), out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3f)), out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18)), out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f)), out += char(0x80 | (c & 0x3f));
    }
    return out;
}

struct Glyph {
    int code = 0;
    platform::Bitmap image;
};

/// One character drawn white in its text box: the renderer's gutter on every side, the line's full height.
Glyph drawGlyph(int code, const std::string& family, double size, bool italic) {
    using namespace platform::clips;
    const double gutter = TextLayout::Gutter;
    const std::string text = utf8(code);
    cairo_t* measure = scratchContext();
    cairo_set_font_face(measure, Fonts::face(family, italic));
    cairo_set_font_size(measure, size);
    cairo_font_extents_t font;
    cairo_font_extents(measure, &font);
    cairo_text_extents_t extents;
    cairo_text_extents(measure, text.c_str(), &extents);

    const int width = std::max(1, int(std::ceil(extents.x_advance + 2 * gutter)));
    const int height = std::max(1, int(std::ceil(font.ascent + font.descent + 2 * gutter)));
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    CairoContext cr(cairo_create(surface.get()));
    cairo_set_font_face(cr.get(), Fonts::face(family, italic));
    cairo_set_font_size(cr.get(), size);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_move_to(cr.get(), gutter, gutter + font.ascent);
    cairo_show_text(cr.get(), text.c_str());
    cairo_surface_flush(surface.get());
    return {code, bitmapFromSurface(surface.get())};
}

void blit(const platform::Bitmap& from, platform::Bitmap& to, int atX, int atY) {
    for (int y = 0; y < from.height() && atY + y < to.height(); ++y) {
        const int columns = std::min(from.width(), to.width() - atX);
        if (columns > 0)
            std::memcpy(to.row(atY + y) + std::size_t(atX) * 4, from.row(y), std::size_t(columns) * 4);
    }
}

} // namespace

std::vector<platform::Vec2> AtlasPacker::layoutChildren(const std::vector<platform::Vec2>& sizes, int width,
                                                        int gutter) {
    std::vector<platform::Vec2> places;
    double x = 0, y = 0, rowHeight = 0;
    for (const auto& size : sizes) {
        if (x + size.x > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.y + gutter);
        places.push_back({x, y});
        x += size.x + gutter;
    }
    return places;
}

AtlasPacker::GlyphSheet AtlasPacker::packGlyphs(std::string_view chars, const std::string& fontFamily, double fontSize,
                                                bool, bool italic, int charMarginX, const std::string& faceName) {
    auto codes = platform::codePoints(chars);
    if (std::find(codes.begin(), codes.end(), ' ') == codes.end())
        codes.push_back(' ');
    // Bold is the face itself: the game's text font is a bold cut.
    std::vector<Glyph> glyphs;
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        glyphs.push_back(drawGlyph(*code, fontFamily, fontSize, italic));

    std::vector<platform::Vec2> sizes;
    sizes.reserve(glyphs.size());
    for (const auto& glyph : glyphs)
        sizes.push_back({double(glyph.image.width()), double(glyph.image.height())});
    const auto places = layoutChildren(sizes);
    int width = 1, height = 1;
    for (std::size_t n = 0; n < glyphs.size(); ++n) {
        width = std::max(width, int(places[n].x + sizes[n].x));
        height = std::max(height, int(places[n].y + sizes[n].y));
    }

    GlyphSheet sheet{platform::Bitmap(width, height), {}};
    pugi::xml_document document;
    auto font = document.append_child("font");
    auto info = font.append_child("info");
    info.append_attribute("face") = faceName.c_str();
    info.append_attribute("size") = fontSize;
    font.append_child("common").append_attribute("lineHeight") = fontSize;
    auto page = font.append_child("pages").append_child("page");
    page.append_attribute("id") = "0";
    page.append_attribute("file") = "texture.png";
    auto list = font.append_child("chars");
    list.append_attribute("count") = glyphs.size();
    for (std::size_t n = 0; n < glyphs.size(); ++n) {
        const int x = int(places[n].x), y = int(places[n].y);
        blit(glyphs[n].image, sheet.image, x, y);
        auto entry = list.append_child("char");
        entry.append_attribute("id") = glyphs[n].code;
        entry.append_attribute("x") = x;
        entry.append_attribute("y") = y;
        entry.append_attribute("width") = glyphs[n].image.width();
        entry.append_attribute("height") = glyphs[n].image.height();
        entry.append_attribute("xoffset") = 0;
        entry.append_attribute("yoffset") = 0;
        entry.append_attribute("page") = 0;
        entry.append_attribute("xadvance") = glyphs[n].image.width() + 2 * charMarginX;
    }
    std::ostringstream text;
    document.save(text, "  ");
    sheet.description = text.str();
    return sheet;
}

void AtlasPacker::bitmapFontFromString(std::string_view chars, const std::string& fontFamily, double fontSize,
                                       bool bold, bool italic, int charMarginX, const std::string& fontCustomID) {
    const std::string name = fontCustomID.empty() ? fontFamily : fontCustomID;
    auto sheet = packGlyphs(chars, fontFamily, fontSize, bold, italic, charMarginX, name);
    // The sheet is small and cannot be read from a file again, so it stays for restoring after a lost context.
    auto image = std::make_shared<platform::Bitmap>(std::move(sheet.image));
    auto texture = platform::Texture::fromBitmap(*image, {}, [image] { return *image; });
    platform::BitmapFont::registerFont(platform::BitmapFont::fromXml(texture, sheet.description, name), name);
}
