#include "graphics/AtlasPacker.h"

#include "core/utils/Utils.h"
#include "graphics/TextureManager.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/ClipRasterizer.h"
#include "platform/clips/TextField.h"
#include "platform/scene/BitmapFont.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TextureAtlas.h"

#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <sstream>

using platform::Bitmap;
using platform::Rect;
using platform::clips::Clip;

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

struct Drawn {
    Bitmap image;
    /// What the image covers in the clip's parent's space.
    Rect bounds;
};

/// The clip as its parent shows it, on an image of whole pixels: its bounds with the left and top edges rounded
/// down and the sides rounded up, the margin on every side, at least a pixel square.
Drawn drawItem(const Clip& clip, int margin, const std::optional<platform::ColorTransform>& color) {
    Rect art = clip.bounds(clip.parent().get());
    // Art scaled to nothing or beyond measure is drawn as a transparent pixel.
    if (!std::isfinite(art.x) || !std::isfinite(art.y) || !std::isfinite(art.width) || !std::isfinite(art.height))
        art = {};
    const double left = std::floor(art.x) - margin, top = std::floor(art.y) - margin;
    const int width = std::max(1, int(std::ceil(art.width)) + 2 * margin);
    const int height = std::max(1, int(std::ceil(art.height)) + 2 * margin);
    const auto toImage = platform::Matrix::translation(-left, -top) * clip.matrix();
    Bitmap image = platform::clips::ClipRasterizer::rasterize(clip, toImage, width, height);
    if (color && *color != platform::ColorTransform{})
        image = platform::clips::ClipRasterizer::tinted(image, *color);
    return {std::move(image), {left, top, double(width), double(height)}};
}

/// Places the items in rows and draws them into one image as large as they cover, or with each side rounded up to
/// a power of two.
Bitmap packItems(std::vector<AtlasPacker::TextureItem>& items, int width, int gutter, bool powerOfTwo) {
    std::vector<platform::Vec2> sizes;
    sizes.reserve(items.size());
    for (const auto& item : items)
        sizes.push_back({double(item.graphic.width()), double(item.graphic.height())});
    const auto places = AtlasPacker::layoutChildren(sizes, width, gutter);
    int right = 1, bottom = 1;
    for (std::size_t n = 0; n < items.size(); ++n) {
        items[n].position = places[n];
        right = std::max(right, int(places[n].x + sizes[n].x));
        bottom = std::max(bottom, int(places[n].y + sizes[n].y));
    }
    if (powerOfTwo)
        right = int(std::bit_ceil(unsigned(right))), bottom = int(std::bit_ceil(unsigned(bottom)));
    Bitmap image(right, bottom);
    for (const auto& item : items)
        AtlasPacker::blit(item.graphic, image, int(item.position.x), int(item.position.y));
    return image;
}

/// One item per character of the field's text, the last first, each drawn alone in the field; a space is added
/// when the text has none. The field shows its own text again afterwards.
std::vector<AtlasPacker::TextureItem> drawGlyphs(platform::clips::TextField& field) {
    const std::string shown = field.text();
    auto codes = platform::codePoints(shown);
    if (std::find(codes.begin(), codes.end(), ' ') == codes.end())
        codes.push_back(' ');
    std::vector<AtlasPacker::TextureItem> items;
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        field.setText(utf8(*code));
        auto drawn = drawItem(field, 0, std::nullopt);
        AtlasPacker::TextureItem item;
        item.graphic = std::move(drawn.image);
        item.textureName = std::to_string(*code);
        items.push_back(std::move(item));
    }
    field.setText(shown);
    return items;
}

/// The font description of packed glyphs, in the XML form the GPU text fields read.
std::string fontDescription(const std::vector<AtlasPacker::TextureItem>& glyphs, const std::string& faceName,
                            double fontSize, int charMarginX) {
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
    for (const auto& glyph : glyphs) {
        auto entry = list.append_child("char");
        entry.append_attribute("id") = glyph.textureName.c_str();
        entry.append_attribute("x") = int(glyph.position.x);
        entry.append_attribute("y") = int(glyph.position.y);
        entry.append_attribute("width") = glyph.graphic.width();
        entry.append_attribute("height") = glyph.graphic.height();
        entry.append_attribute("xoffset") = 0;
        entry.append_attribute("yoffset") = 0;
        entry.append_attribute("page") = 0;
        entry.append_attribute("xadvance") = glyph.graphic.width() + 2 * charMarginX;
    }
    std::ostringstream description;
    document.save(description, "  ");
    return description.str();
}

void writeSubTexture(pugi::xml_node root, const std::string& name, const Rect& region,
                     const AtlasPacker::TextureItem& item, const std::string& label) {
    auto sub = root.append_child("SubTexture");
    sub.append_attribute("name") = name.c_str();
    sub.append_attribute("x") = region.x;
    sub.append_attribute("y") = region.y;
    sub.append_attribute("width") = region.width;
    sub.append_attribute("height") = region.height;
    sub.append_attribute("frameX") = item.frameX;
    sub.append_attribute("frameY") = item.frameY;
    sub.append_attribute("frameWidth") = item.frameWidth;
    sub.append_attribute("frameHeight") = item.frameHeight;
    if (!label.empty())
        sub.append_attribute("frameLabel") = label.c_str();
}

/// The region shrunk by `by` on every side, but never past its centre: a negative size would show the picture
/// mirrored and reach into its neighbours.
Rect inset(const Rect& region, double by) {
    const double dx = std::min(by, region.width / 2), dy = std::min(by, region.height / 2);
    return {region.x + dx, region.y + dy, region.width - 2 * dx, region.height - 2 * dy};
}

void writeAtlasDescription(pugi::xml_node root, const std::vector<AtlasPacker::TextureItem>& items,
                           int subTextureGutter) {
    if (!root.attribute("imagePath"))
        root.append_attribute("imagePath");
    root.attribute("imagePath") = "atlas.png";
    for (const auto& item : items) {
        const Rect region{item.position.x, item.position.y, double(item.graphic.width()),
                          double(item.graphic.height())};
        writeSubTexture(root, item.textureName, region, item, item.frameName);
        if (subTextureGutter > 0)
            writeSubTexture(root, item.textureName + "GutterVersion", inset(region, subTextureGutter), item, {});
    }
}

std::string text(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "  ");
    return out.str();
}

/// The union of the clip's bounds in its parent's space over all its frames.
Rect boundsOverFrames(Clip& clip) {
    Rect all;
    bool any = false;
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        const Rect r = clip.bounds(clip.parent().get());
        if (r.empty())
            continue;
        if (!any) {
            all = r, any = true;
            continue;
        }
        const double left = std::min(all.x, r.x), top = std::min(all.y, r.y);
        all = {left, top, std::max(all.right(), r.right()) - left, std::max(all.bottom(), r.bottom()) - top};
    }
    return all;
}

/// Draws each frame of a clip as an item. `lastLabel` carries over from clip to clip, so a label repeated by the
/// next clip is not written again.
void appendFrames(Clip& clip, const AtlasPacker::PackOptions& options, std::string& lastLabel,
                  std::vector<AtlasPacker::TextureItem>& items) {
    const int frames = clip.totalFrames();
    std::optional<platform::ColorTransform> color;
    if (options.preserveColor) {
        color = clip.colorTransform();
        color->multiplier.a *= float(clip.alpha());
    }
    const double scaleX = clip.scaleX(), scaleY = clip.scaleY();
    clip.setScaleX(scaleX * options.scaleFactor);
    clip.setScaleY(scaleY * options.scaleFactor);
    const Rect frameRect = options.checkBounds && frames > 1 ? boundsOverFrames(clip) : Rect{};

    for (int frame = 1; frame <= frames; ++frame) {
        clip.gotoAndStop(frame);
        auto drawn = drawItem(clip, options.margin, color);
        AtlasPacker::TextureItem item;
        item.graphic = std::move(drawn.image);
        item.textureName = AtlasPacker::appendIntToString(clip.name(), frame - 1);
        const std::string label = clip.timeline() ? clip.timeline()->labelOnFrame() : std::string();
        if (!label.empty() && label != lastLabel)
            item.frameName = lastLabel = label;
        item.frameX = int(frameRect.x - drawn.bounds.x);
        item.frameY = int(frameRect.y - drawn.bounds.y);
        item.frameWidth = int(frameRect.width);
        item.frameHeight = int(frameRect.height);
        items.push_back(std::move(item));
    }
    // The art is left at its own size: the container may be shown after it was packed.
    clip.setScaleX(scaleX);
    clip.setScaleY(scaleY);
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

void AtlasPacker::blit(const Bitmap& from, Bitmap& to, int x, int y, int maxWidth, int maxHeight) {
    if (x < 0 || y < 0)
        return;
    const int rows = std::min({from.height(), maxHeight, to.height() - y});
    const int columns = std::min({from.width(), maxWidth, to.width() - x});
    if (columns <= 0)
        return;
    for (int row = 0; row < rows; ++row)
        std::memcpy(to.row(y + row) + std::size_t(x) * 4, from.row(row), std::size_t(columns) * 4);
}

std::string AtlasPacker::appendIntToString(const std::string& name, int number) {
    std::string digits = std::to_string(number);
    if (digits.size() < FRAME_DIGITS)
        digits.insert(0, FRAME_DIGITS - digits.size(), '0');
    return name + "_" + digits;
}

std::shared_ptr<platform::clips::TextField> AtlasPacker::glyphField(std::string_view chars,
                                                                    const std::string& fontFamily, double fontSize,
                                                                    bool bold, bool italic) {
    auto field = platform::create<platform::clips::TextField>();
    platform::clips::TextFormat format;
    format.font = fontFamily;
    format.size = fontSize;
    format.color = platform::Color::rgb(0xffffff);
    format.bold = bold;
    format.italic = italic;
    field->setAutoSize(true);
    field->setFormat(format);
    field->setText(chars);
    return field;
}

AtlasPacker::GlyphSheet AtlasPacker::packGlyphs(platform::clips::TextField& field, int charMarginX,
                                                const std::string& faceName) {
    auto items = drawGlyphs(field);
    Bitmap image = packItems(items, LAYOUT_WIDTH, GUTTER, false);
    return {std::move(image), fontDescription(items, faceName, field.format().size, charMarginX)};
}

AtlasPacker::GlyphSheet AtlasPacker::packGlyphs(std::string_view chars, const std::string& fontFamily, double fontSize,
                                                bool bold, bool italic, int charMarginX, const std::string& faceName) {
    return packGlyphs(*glyphField(chars, fontFamily, fontSize, bold, italic), charMarginX, faceName);
}

void AtlasPacker::bitmapFontFromTextField(platform::clips::TextField& field, int charMarginX,
                                          const std::string& fontCustomID) {
    const std::string name = fontCustomID.empty() ? field.format().font : fontCustomID;
    auto sheet = packGlyphs(field, charMarginX, name);
    // The sheet is small and cannot be read from a file again, so it stays for restoring after a lost context.
    auto image = std::make_shared<Bitmap>(std::move(sheet.image));
    auto texture = platform::Texture::fromBitmap(*image, {}, [image] { return *image; });
    platform::BitmapFont::registerFont(platform::BitmapFont::fromXml(texture, sheet.description, name), name);
}

void AtlasPacker::bitmapFontFromString(std::string_view chars, const std::string& fontFamily, double fontSize,
                                       bool bold, bool italic, int charMarginX, const std::string& fontCustomID) {
    // Every family is drawn by the bundled fonts, so no device font is ever asked for.
    bitmapFontFromTextField(*glyphField(chars, fontFamily, fontSize, bold, italic), charMarginX, fontCustomID);
}

std::shared_ptr<platform::TextureAtlas> AtlasPacker::fromClipContainer(const std::string& atlasName, Clip& container,
                                                                       const PackOptions& options) {
    container.gotoAndStop(1);
    std::vector<TextureItem> items;
    std::string lastLabel;
    // A copy of the list: drawing a frame runs its scripts, which may change the children.
    const auto clips = container.children();
    for (const auto& clip : clips)
        appendFrames(*clip, options, lastLabel, items);
    Bitmap image = packItems(items, options.atlasWidth, options.gutterSize, true);

    pugi::xml_document own;
    pugi::xml_document& document = options.fillXml ? *options.fillXml : own;
    pugi::xml_node root = document.document_element();
    if (!root)
        root = document.append_child("TextureAtlas");
    writeAtlasDescription(root, items, options.subTextureGutterSize);

    std::shared_ptr<platform::TextureAtlas> atlas;
    if (options.generateAtlas)
        atlas = std::make_shared<platform::TextureAtlas>(
            platform::TextureAtlas::fromXml(registerImage(atlasName, image), text(root), atlasName));
    if (options.fillBitmap)
        *options.fillBitmap = std::move(image);
    return atlas;
}

std::shared_ptr<platform::Texture> AtlasPacker::registerImage(const std::string& name, const Bitmap& image,
                                                              bool mipMaps, double scale) {
    auto& registry = TextureManager::i();
    // Packing a name again shows what was packed now: the registry would otherwise keep the earlier picture under
    // the new description.
    registry.freeTexture(name);
    // The image cannot be read from a file again, so it stays for restoring after a lost context.
    auto kept = std::make_shared<const Bitmap>(image);
    return registry.loadTexture(name, *kept, false, mipMaps, false, scale, [kept] { return *kept; });
}

std::shared_ptr<platform::TextureAtlas> AtlasPacker::fromClassVector(const std::string& atlasName,
                                                                     platform::clips::ClipLibrary& library,
                                                                     const std::vector<std::string>& symbols,
                                                                     const PackOptions& options) {
    auto container = platform::create<Clip>();
    for (const auto& symbol : symbols) {
        std::string error;
        auto clip = library.tryCreate(symbol, error);
        if (!clip) {
            Utils::logError("Can not pack " + symbol + " into " + atlasName, error);
            continue;
        }
        clip->setName(symbol);
        container->addChild(clip);
    }
    return fromClipContainer(atlasName, *container, options);
}

std::vector<std::shared_ptr<platform::Texture>> AtlasPacker::getTexturesByClass(const platform::TextureAtlas& atlas,
                                                                                std::string_view symbol) {
    // Only the symbol's own frames: "Coin" must not take the frames of "CoinStack" or "Coin_big".
    const std::string prefix = std::string(symbol) + "_";
    std::vector<std::shared_ptr<platform::Texture>> frames;
    for (const auto& name : atlas.names(prefix)) {
        const std::string_view number = std::string_view(name).substr(prefix.size());
        if (number.size() >= FRAME_DIGITS &&
            std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            frames.push_back(atlas.texture(name));
    }
    return frames;
}
