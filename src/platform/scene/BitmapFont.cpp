/*
 * Reads a font document into character pictures and kerning pairs, and places UTF-8 text as a list
 * of positioned characters. Loading goes through `addChar` and `addKerning`, which divide the
 * document's pixels by the texture's scale, so the stored measures are in points. `layout` decodes
 * the text with `codePoints`, looks up each character and pair, and aligns the lines once their
 * widths are known. The placed characters point into the font's own map, so the font must outlive
 * a layout made from it. A process-wide registry shares fonts by name.
 */
#include "platform/scene/BitmapFont.h"

#include "platform/scene/XmlAttributes.h"

namespace platform {
namespace {

// The map is built on the first call, so fonts can be registered during static initialisation too.
// `std::less<>` lets `find` take a `string_view` without building a string.
std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts;
    return fonts;
}

} // namespace

std::vector<int> codePoints(std::string_view text) {
    std::vector<int> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110
        // four. A stray continuation byte gets 0 and so is invalid.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        bool valid = length > 0 && i + std::size_t(length) <= text.size();
        int point = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            valid = (next >> 6) == 2;
            // Each continuation byte adds six bits. For the bytes C3 A9 the lead leaves 3, and 3 *
            // 64 + 41 gives 233, the code point of "é".
            point = (point << 6) | (next & 0x3f);
        }
        // After a broken sequence only one byte is consumed, so the bytes behind it are tried
        // again as leads and a valid character among them is not lost.
        points.push_back(valid ? point : lead);
        i += valid ? std::size_t(length) : 1;
    }
    return points;
}

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, std::string name, double size, double lineHeight)
    : _texture(std::move(texture)), _name(std::move(name)), _size(size), _lineHeight(lineHeight) {}

std::shared_ptr<BitmapFont> BitmapFont::fromXml(std::shared_ptr<Texture> texture, std::string_view xml,
                                                std::string_view source) {
    namespace xa = xml_attributes;
    // The nodes below are handles into this document, which must stay in scope until both loops
    // are done.
    const auto document = xa::parse(xml, source);
    const pugi::xml_node root = document.child("font");
    if (!root)
        throw std::runtime_error(std::string(source) + ": a font description needs a <font> root");
    const pugi::xml_node info = root.child("info");
    const double size = xa::number(info, "size", 0, source);
    const double lineHeight = xa::number(root.child("common"), "lineHeight", size, source);
    auto font = std::make_shared<BitmapFont>(std::move(texture), info.attribute("face").value(), size, lineHeight);
    for (const pugi::xml_node c : root.child("chars").children("char"))
        font->addChar(int(xa::number(c, "id", 0, source)),
                      {xa::number(c, "x", 0, source), xa::number(c, "y", 0, source), xa::number(c, "width", 0, source),
                       xa::number(c, "height", 0, source)},
                      xa::number(c, "xoffset", 0, source), xa::number(c, "yoffset", 0, source),
                      xa::number(c, "xadvance", 0, source));
    for (const pugi::xml_node k : root.child("kernings").children("kerning"))
        font->addKerning(int(xa::number(k, "first", 0, source)), int(xa::number(k, "second", 0, source)),
                         xa::number(k, "amount", 0, source));
    return font;
}

void BitmapFont::addChar(int id, Rect region, double xOffset, double yOffset, double xAdvance) {
    // The texture's scale turns the font's pixels into points.
    const double s = _texture->scale();
    // At a texture scale of 2, a region 32 by 48 pixels becomes a picture of 16 by 24 points.
    auto picture = Texture::fromRegion(_texture, {region.x / s, region.y / s, region.width / s, region.height / s});
    // A repeated id replaces the earlier character in place. Map entries do not move, so pointers
    // from `character` survive later additions.
    _chars[id] = {id, std::move(picture), xOffset / s, yOffset / s, xAdvance / s};
}

void BitmapFont::addKerning(int first, int second, double amount) {
    _kernings[{first, second}] = amount / _texture->scale();
}

const BitmapChar* BitmapFont::character(int id) const {
    const auto found = _chars.find(id);
    return found == _chars.end() ? nullptr : &found->second;
}

// A pair without an entry gives 0, so `layout` can add the result unconditionally. The order of
// the pair matters.
double BitmapFont::kerning(int first, int second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

// Works in two passes: the first places characters at the font's own size with every line starting
// at 0, the second scales them and shifts each line into the box.
std::vector<PlacedChar> BitmapFont::layout(std::string_view text, double width, double height, double fontSize,
                                           HAlign hAlign, VAlign vAlign) const {
    // A font of size 12 drawn at 24 gets scale 2. The check on `_size` also avoids a division by
    // zero.
    const double scale = fontSize > 0 && _size > 0 ? fontSize / _size : 1;
    // Unlike the character measures, `_lineHeight` is stored undivided, so the conversion to
    // points happens here.
    const double lineHeight = _lineHeight / _texture->scale();
    std::vector<PlacedChar> placed;
    std::vector<std::pair<std::size_t, double>> lines; // first character of each line, and its width
    lines.emplace_back(0, 0);
    double pen = 0;
    int previous = -1;
    for (const int point : codePoints(text)) {
        if (point == '\n') {
            lines.back().second = pen;
            lines.emplace_back(placed.size(), 0);
            pen = 0;
            // No kerning applies across a line break.
            previous = -1;
            continue;
        }
        const BitmapChar* c = character(point);
        // A missing character moves neither the pen nor `previous`, so its two neighbours are
        // kerned as if adjacent.
        if (c == nullptr)
            continue;
        if (previous >= 0)
            pen += kerning(previous, point);
        placed.push_back({c, pen + c->xOffset, (double(lines.size()) - 1) * lineHeight + c->yOffset, scale});
        pen += c->xAdvance;
        previous = point;
    }
    lines.back().second = pen;

    // Two lines of 20 at scale 2 are 80 high; in a box of 100 the top is 10 when centred and 20 at
    // the bottom. Text taller than the box gets a negative top and sticks out.
    const double textHeight = double(lines.size()) * lineHeight * scale;
    const double top = vAlign == VAlign::Top      ? 0
                       : vAlign == VAlign::Center ? (height - textHeight) / 2
                                                  : height - textHeight;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        // A line ends where the next one starts; an empty line has both at the same index and
        // places nothing.
        const std::size_t end = line + 1 < lines.size() ? lines[line + 1].first : placed.size();
        const double lineWidth = lines[line].second * scale;
        const double left = hAlign == HAlign::Left     ? 0
                            : hAlign == HAlign::Center ? (width - lineWidth) / 2
                                                       : width - lineWidth;
        for (std::size_t i = lines[line].first; i < end; ++i) {
            placed[i].x = left + placed[i].x * scale;
            placed[i].y = top + placed[i].y * scale;
        }
    }
    return placed;
}

void BitmapFont::registerFont(std::shared_ptr<BitmapFont> font, const std::string& name) {
    // The key is a copy, because `font` is moved from in the next step.
    const std::string key = name.empty() ? font->name() : name;
    registry()[key] = std::move(font);
}

std::shared_ptr<BitmapFont> BitmapFont::named(std::string_view name) {
    const auto found = registry().find(name);
    return found == registry().end() ? nullptr : found->second;
}

// Drops only the registry's share: whoever still holds the font keeps it. An unknown name does
// nothing.
void BitmapFont::unregisterFont(std::string_view name) {
    if (const auto found = registry().find(name); found != registry().end())
        registry().erase(found);
}

} // namespace platform
