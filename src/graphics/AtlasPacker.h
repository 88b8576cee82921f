#pragma once

#include "platform/base/Bitmap.h"
#include "platform/base/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

/// Makes pictures at run time from text: the bitmap font of the clock and the end-of-level panel, drawn once at
/// start-up from the few characters those texts use, and registered with the GPU text fields under its name.
///
/// Each glyph's cell is the character's own text box, so the room the text renderer leaves around a character
/// belongs to the cell and to its advance, and every cell shares the line's height with its top on the line's top.
/// Glyphs are white: the text fields tint them.
class AtlasPacker {
public:
    static constexpr int LAYOUT_WIDTH = 1024;
    static constexpr int GUTTER = 1;

    struct GlyphSheet {
        platform::Bitmap image;
        /// The font description, in the form the GPU text fields read.
        std::string description;
    };

    /// Registers a bitmap font of the characters, named `fontCustomID` or else the family.
    static void bitmapFontFromString(std::string_view chars, const std::string& fontFamily, double fontSize = 12,
                                     bool bold = false, bool italic = false, int charMarginX = 0,
                                     const std::string& fontCustomID = "");
    /// Draws and packs the glyphs without registering anything. A space is added when the text has none.
    static GlyphSheet packGlyphs(std::string_view chars, const std::string& fontFamily, double fontSize, bool bold,
                                 bool italic, int charMarginX, const std::string& faceName);
    /// Places items of these sizes in rows `width` wide, `gutter` apart, in order; an item never splits.
    static std::vector<platform::Vec2> layoutChildren(const std::vector<platform::Vec2>& sizes,
                                                      int width = LAYOUT_WIDTH, int gutter = GUTTER);
};
