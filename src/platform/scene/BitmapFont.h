#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// One character of a bitmap font: its picture and how far it moves the pen, in the font's pixels.
struct BitmapChar {
    int id = 0;
    std::shared_ptr<Texture> texture;
    double xOffset = 0;
    double yOffset = 0;
    double xAdvance = 0;
};

/// A character placed by a layout, in the coordinates of the text's box.
struct PlacedChar {
    const BitmapChar* character = nullptr;
    double x = 0;
    double y = 0;
    double scale = 1;
};

/// Text drawn from pictures of its characters in one texture, described by a font document:
/// `<font><info face size/><common lineHeight base/><chars><char id x y width height xoffset yoffset xadvance/>...
/// </chars><kernings><kerning first second amount/>...</kernings></font>`.
///
/// Fonts are registered by name for text fields to find.
class BitmapFont {
public:
    BitmapFont(std::shared_ptr<Texture> texture, std::string name, double size, double lineHeight);
    /// Throws an error naming `source` for a document that is not well formed or has a bad number.
    static std::shared_ptr<BitmapFont> fromXml(std::shared_ptr<Texture> texture, std::string_view xml,
                                               std::string_view source);

    const std::string& name() const { return _name; }
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }

    /// Adds a character from a region of the font's texture.
    void addChar(int id, Rect region, double xOffset, double yOffset, double xAdvance);
    void addKerning(int first, int second, double amount);
    /// Null for a character the font lacks.
    const BitmapChar* character(int id) const;
    double kerning(int first, int second) const;

    /// Places the characters of UTF-8 `text` in a box of the given size, line by line ('\n' breaks a line), at
    /// `fontSize` (the font's own size when 0 or less). Characters the font lacks are left out.
    std::vector<PlacedChar> layout(std::string_view text, double width, double height, double fontSize, HAlign hAlign,
                                   VAlign vAlign) const;

    static void registerFont(std::shared_ptr<BitmapFont> font, const std::string& name = "");
    static std::shared_ptr<BitmapFont> named(std::string_view name);
    static void unregisterFont(std::string_view name);

private:
    std::shared_ptr<Texture> _texture;
    std::string _name;
    double _size;
    double _lineHeight;
    std::map<int, BitmapChar> _chars;
    std::map<std::pair<int, int>, double> _kernings;
};

/// The code points of UTF-8 text; a byte that does not start a valid sequence counts as itself.
std::vector<int> codePoints(std::string_view text);

} // namespace platform
