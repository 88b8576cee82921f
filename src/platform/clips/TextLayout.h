#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <cairo.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::clips {

/// How a stretch of text looks. `font` is any font name; Fonts maps it onto a bundled face.
struct TextFormat {
    enum class Align { Left, Center, Right };
    std::string font = "Quicksand";
    double size = 12;
    Color color = Color::rgb(0x000000);
    bool bold = false;
    bool italic = false;
    Align align = Align::Left;
    /// The link target of text inside `<a href>`.
    std::string href;
};

/// A stretch of text in one format.
struct TextRun {
    std::string text;
    TextFormat format;
};

/// Lays runs of text out in lines inside a box of a given width, measuring with the fonts that draw them, and
/// draws the result. Text fields use it for their text, tooltips for the width of theirs.
class TextLayout {
public:
    /// Room between the box and its text, on every side.
    static constexpr double Gutter = 2;

    struct Piece {
        std::string text;
        TextFormat format;
        /// Byte offset of the piece in the plain text.
        std::size_t start = 0;
        double x = 0;
        double width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        /// Byte offset of the line in the plain text.
        std::size_t start = 0;
        double top = 0;
        double baseline = 0;
        double height = 0;
        double width = 0;
    };

    /// Reads the simple markup of HTML text fields: b, i, br, p (align), font (color, size, face), a (href), and
    /// the entities amp, lt, gt, quot, apos and nbsp. Unknown tags are dropped with their text kept.
    static std::vector<TextRun> parseHtml(std::string_view html, const TextFormat& base);
    /// The width of a text on one line.
    static double measure(std::string_view text, const TextFormat& format);

    /// Breaks `runs` into lines no wider than `width` when `wrap` (else only at line breaks), and aligns each line
    /// within `width`.
    void layout(const std::vector<TextRun>& runs, double width, bool wrap);
    const std::vector<Line>& lines() const { return _lines; }
    /// The width and height that the text takes, without the gutter.
    double textWidth() const { return _textWidth; }
    double textHeight() const { return _textHeight; }
    /// The top of the caret before byte `index` of the plain text, and the height of its line.
    Rect caretAt(std::size_t index) const;
    /// Draws the lines with their top-left corner at `origin`.
    void paint(cairo_t* cr, Vec2 origin) const;

private:
    std::vector<Line> _lines;
    double _textWidth = 0;
    double _textHeight = 0;
};

} // namespace platform::clips
