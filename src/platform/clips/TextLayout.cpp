/*
 * Turns simple markup into runs of formatted text, breaks the runs into lines of positioned
 * pieces, and draws those pieces with cairo. Text passes from parseHtml to layout(), which
 * rebuilds the lines and the text size; caretAt and paint only read that result, so layout() has
 * to run before them. Byte offsets count through the texts of the runs joined together, which ties
 * a caret index to a piece. Measuring uses a scratch cairo context, set up by the same font
 * selection as drawing, so that the measured widths match what is painted.
 */
#include "platform/clips/TextLayout.h"

#include "platform/clips/CairoHandles.h"
#include "platform/clips/Fonts.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace platform::clips {

namespace {

// Bold is not passed on here: paint() makes it by drawing the text twice, so it changes neither
// the face nor the measured widths.
void selectFont(cairo_t* cr, const TextFormat& format) {
    cairo_set_font_face(cr, Fonts::face(format.font, format.italic));
    cairo_set_font_size(cr, format.size);
}

cairo_font_extents_t fontExtents(const TextFormat& format) {
    cairo_t* cr = scratchContext();
    selectFont(cr, format);
    cairo_font_extents_t e;
    cairo_font_extents(cr, &e);
    return e;
}

std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// The value of attribute `name` inside a tag's text, quoted or not.
std::string attributeOf(std::string_view tag, std::string_view name) {
    // Lowering changes only ASCII letters and keeps the length, so positions found in `lower` also
    // index `tag`, from which the value is taken with its case intact. `name` must be given in
    // lower case.
    const std::string lower = lowerCase(tag);
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ')
            ++p;
        // A match counts only at the start of the tag or after a space, and with an equals sign
        // behind it. Looking for "size" in "font fontsize=3 size=5" passes over the first hit and
        // returns "5".
        if (p < tag.size() && tag[p] == '=' && (at == 0 || lower[at - 1] == ' ')) {
            ++p;
            while (p < tag.size() && tag[p] == ' ')
                ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const std::size_t end = tag.find(tag[p], p + 1);
                // Without a closing quote the value runs to the end of the tag.
                return std::string(tag.substr(p + 1, end == std::string_view::npos ? end : end - p - 1));
            }
            const std::size_t end = tag.find(' ', p);
            return std::string(tag.substr(p, end == std::string_view::npos ? end : end - p));
        }
        // `p` is already past the rejected name, so the search moves forward on every round and
        // ends.
        at = p;
    }
    return {};
}

void appendText(std::vector<TextRun>& runs, std::string_view text, const TextFormat& format) {
    if (text.empty())
        return;
    // Joining neighbours of equal format keeps a word whole for layout(), which splits each run
    // separately: "ab<span>cd" gives one run "abcd", not two that a line could break between.
    if (!runs.empty() && runs.back().format.font == format.font && runs.back().format.size == format.size &&
        runs.back().format.color == format.color && runs.back().format.italic == format.italic &&
        runs.back().format.bold == format.bold && runs.back().format.href == format.href &&
        runs.back().format.align == format.align)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), format});
}

std::string decodeEntities(std::string_view text) {
    struct Entity {
        std::string_view name, value;
    };
    // The no-break space becomes its two UTF-8 bytes, which tokens() does not take for a space, so
    // no line is broken there.
    static constexpr Entity entities[] = {{"&amp;", "&"},   {"&lt;", "<"},   {"&gt;", ">"},
                                          {"&quot;", "\""}, {"&apos;", "'"}, {"&nbsp;", "\xc2\xa0"}};
    std::string out;
    // One pass over the source, never over the output: "&amp;lt;" becomes the text "&lt;" and not
    // "<". An ampersand that starts no known entity is copied as it stands.
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&')
            for (const auto& e : entities)
                if (text.substr(i, e.name.size()) == e.name) {
                    out += e.value;
                    i += e.name.size();
                    replaced = true;
                    break;
                }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

// Splits text into words, runs of spaces and line breaks, the units that lines are broken between.
std::vector<std::string_view> tokens(std::string_view text) {
    // The tokens are views into `text` and cover it without gaps, so layout() can add up their
    // sizes to get byte offsets. "a  b\n" gives "a", "  ", "b" and "\n"; a line break is a token
    // of its own even next to another one.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i + 1;
        if (text[i] == '\n') {
        } else if (text[i] == ' ') {
            while (j < text.size() && text[j] == ' ')
                ++j;
        } else {
            while (j < text.size() && text[j] != ' ' && text[j] != '\n')
                ++j;
        }
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

} // namespace

// The top of the stack is the format of the text being read. An opening tag pushes a changed copy
// and a closing tag pops one, which brings back the format outside it.
std::vector<TextRun> TextLayout::parseHtml(std::string_view html, const TextFormat& base) {
    std::vector<TextRun> runs;
    std::vector<TextFormat> stack{base};
    std::size_t i = 0;
    while (i < html.size()) {
        const std::size_t open = html.find('<', i);
        // With no further "<", `open - i` is larger than what is left and substr cuts it to the
        // rest of the text.
        appendText(runs, decodeEntities(html.substr(i, open - i)), stack.back());
        if (open == std::string_view::npos)
            break;
        const std::size_t close = html.find('>', open);
        // A "<" that is never closed ends the reading, and the text from it on is dropped.
        if (close == std::string_view::npos)
            break;
        std::string_view tag = html.substr(open + 1, close - open - 1);
        i = close + 1;
        const bool closing = !tag.empty() && tag[0] == '/';
        if (closing)
            tag.remove_prefix(1);
        const bool selfClosing = !tag.empty() && tag.back() == '/';
        if (selfClosing)
            tag.remove_suffix(1);
        const std::string name = lowerCase(tag.substr(0, tag.find(' ')));
        if (name == "br") {
            appendText(runs, "\n", stack.back());
            continue;
        }
        // Unknown tags leave before the stack is touched, so neither their opening nor their
        // closing form upsets the formats around them.
        if (name != "b" && name != "i" && name != "font" && name != "a" && name != "p")
            continue;
        if (closing) {
            // The base format stays at the bottom, so stack.back() remains valid after surplus
            // closing tags.
            if (stack.size() > 1)
                stack.pop_back();
            if (name == "p")
                appendText(runs, "\n", stack.back());
            continue;
        }
        TextFormat format = stack.back();
        if (name == "b")
            format.bold = true;
        else if (name == "i")
            format.italic = true;
        else if (name == "a")
            format.href = attributeOf(tag, "href");
        else if (name == "p") {
            // A paragraph without a known alignment is set left; it does not inherit the alignment
            // around it.
            const std::string align = lowerCase(attributeOf(tag, "align"));
            format.align = align == "center"  ? TextFormat::Align::Center
                           : align == "right" ? TextFormat::Align::Right
                                              : TextFormat::Align::Left;
        } else {
            const std::string color = attributeOf(tag, "color");
            std::uint32_t hex = 0;
            // Only a "#" with six characters after it is tried; otherwise the surrounding colour
            // stays. The alpha is kept from the surrounding format in either case.
            if (color.size() == 7 && color[0] == '#' &&
                std::from_chars(color.data() + 1, color.data() + 7, hex, 16).ec == std::errc())
                format.color = Color::rgb(hex, format.color.a);
            const std::string size = attributeOf(tag, "size");
            double points = 0;
            // from_chars takes no leading plus sign, so "+2" leaves the surrounding size in place,
            // as do zero and negative sizes.
            if (!size.empty() && std::from_chars(size.data(), size.data() + size.size(), points).ec == std::errc() &&
                points > 0)
                format.size = points;
            if (const std::string face = attributeOf(tag, "face"); !face.empty())
                format.font = face;
        }
        // A self-closing tag has no closing tag to pop its format, so it pushes none.
        if (!selfClosing)
            stack.push_back(format);
    }
    return runs;
}

// Returns the advance, not the extent of the ink, so spaces count and pieces can be set side by
// side by adding widths. The copy is there because cairo needs a null-terminated string.
double TextLayout::measure(std::string_view text, const TextFormat& format) {
    if (text.empty())
        return 0;
    cairo_t* cr = scratchContext();
    selectFont(cr, format);
    const std::string s(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

void TextLayout::layout(const std::vector<TextRun>& runs, double width, bool wrap) {
    _lines.clear();
    _lines.emplace_back();
    const double room = width - 2 * Gutter;
    std::size_t offset = 0;
    TextFormat lastFormat = runs.empty() ? TextFormat{} : runs.front().format;
    bool wrapped = false;
    for (const auto& run : runs) {
        lastFormat = run.format;
        for (std::string_view token : tokens(run.text)) {
            Line* line = &_lines.back();
            if (token == "\n") {
                wrapped = false;
                // An empty line gets an empty piece, which gives it the height of its own run's
                // format and a place for the caret.
                if (line->pieces.empty())
                    line->pieces.push_back({"", run.format, offset, line->width, 0});
                _lines.emplace_back();
                // The line break belongs to the line it ends: in "ab\ncd" the second line starts
                // at byte 3.
                _lines.back().start = offset + 1;
                offset += 1;
                continue;
            }
            const double w = measure(token, run.format);
            const bool space = token[0] == ' ';
            // Only a word starts a new line, and only if something stands before it, so a word
            // wider than the room stays whole on its own line. In a box 100 wide the room is 96:
            // after 80 a word of 30 would reach 110 and moves down.
            if (wrap && !space && line->width > 0 && line->width + w > room) {
                _lines.emplace_back();
                _lines.back().start = offset;
                // Growing the vector may move its lines, so the pointer has to be fetched again.
                line = &_lines.back();
                wrapped = true;
            }
            // The spaces at which a line was broken are not carried onto the next one.
            if (space && wrapped && line->pieces.empty()) {
                offset += token.size();
                continue;
            }
            wrapped = false;
            line->pieces.push_back({std::string(token), run.format, offset, line->width, w});
            line->width += w;
            offset += token.size();
        }
    }
    // Lines take the height of their tallest format; an empty line that of the format before it.
    double top = Gutter;
    _textWidth = 0;
    for (auto& line : _lines) {
        // This concerns the last line, when there is no text or the text ends in a line break. The
        // code below takes pieces.front() and relies on there being one.
        if (line.pieces.empty())
            line.pieces.push_back({"", lastFormat, line.start, 0, 0});
        double ascent = 0, descent = 0;
        for (const auto& piece : line.pieces) {
            const auto e = fontExtents(piece.format);
            ascent = std::max(ascent, e.ascent);
            descent = std::max(descent, e.descent);
        }
        // Trailing spaces take no room when aligning.
        double visible = line.width;
        if (!line.pieces.empty() && !line.pieces.back().text.empty() && line.pieces.back().text[0] == ' ')
            visible -= line.pieces.back().width;
        // The first piece decides the alignment of the whole line. With a room of 96 and 40
        // visible, centring shifts by 28 and right alignment by 56; a line wider than the room
        // gives a negative shift, which is held at 0 so that it starts at the gutter.
        const auto align = line.pieces.front().format.align;
        const double shift = align == TextFormat::Align::Center  ? (room - visible) / 2
                             : align == TextFormat::Align::Right ? room - visible
                                                                 : 0;
        for (auto& piece : line.pieces)
            piece.x += Gutter + std::max(0.0, shift);
        line.top = top;
        line.baseline = top + ascent;
        line.height = ascent + descent;
        top += line.height;
        _textWidth = std::max(_textWidth, visible);
    }
    _textHeight = top - Gutter;
}

// An index at the start of a wrapped line belongs to that line, not to the end of the one above.
// The last line that starts at or before the index wins.
Rect TextLayout::caretAt(std::size_t index) const {
    const Line* found = &_lines.front();
    for (const auto& line : _lines)
        if (line.start <= index)
            found = &line;
    double x = found->pieces.empty() ? Gutter : found->pieces.front().x;
    for (const auto& piece : found->pieces) {
        if (index < piece.start)
            break;
        // Each piece that starts at or before the index overwrites `x`, so the last one counts.
        // The limit to the piece's size puts an index beyond the text at its end.
        const std::size_t within = std::min(index - piece.start, piece.text.size());
        x = piece.x + measure(std::string_view(piece.text).substr(0, within), piece.format);
    }
    return {x, found->top, 0, found->height};
}

void TextLayout::paint(cairo_t* cr, Vec2 origin) const {
    for (const auto& line : _lines)
        for (const auto& piece : line.pieces) {
            // A token that begins with a space holds nothing but spaces, so one byte is enough to
            // tell. Empty pieces exist only for height and caret.
            if (piece.text.empty() || piece.text[0] == ' ')
                continue;
            selectFont(cr, piece.format);
            const Color& c = piece.format.color;
            cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
            cairo_move_to(cr, origin.x + piece.x, origin.y + line.baseline);
            cairo_show_text(cr, piece.text.c_str());
            // At size 24 the second copy lies 1 unit to the right. measure() does not include that
            // shift.
            if (piece.format.bold && !Fonts::isTitleFamily(piece.format.font)) {
                // The text face is bold already; bold markup thickens it further by a hair.
                cairo_move_to(cr, origin.x + piece.x + piece.format.size / 24, origin.y + line.baseline);
                cairo_show_text(cr, piece.text.c_str());
            }
        }
}

} // namespace platform::clips
