/*
 * Holds a text field's content and caret, edits them from keys and typed text, and paints the
 * result. The content is kept as plain _text and as the formatted _runs that get laid out, and
 * both setters rebuild the two together. Each change ends in changed(), which drops the cached
 * layout; layout() makes a new one when next asked. The caret is a byte offset into the UTF-8
 * _text, while length limits and password stars count code points.
 */
#include "platform/clips/TextField.h"

#include "platform/clips/ClipEvent.h"

#include <algorithm>

namespace platform::clips {

namespace {

// In UTF-8, every byte of a character after its first has the form 10xxxxxx.
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

std::size_t codePoints(std::string_view s) {
    return std::size_t(std::count_if(s.begin(), s.end(), [](char c) { return !continuation(c); }));
}

} // namespace

void TextField::changed() {
    _layout.reset();
    _rasters.invalidate();
    if (_autoSize)
        fitBoxToText();
}

// Without word wrap the box takes the widest line plus a gutter on each side; with it, the width
// stays and only the height follows the text.
void TextField::fitBoxToText() {
    // Trailing spaces count: a field holding only a space is as wide as the space.
    double width = 0;
    for (const auto& line : layout().lines())
        width = std::max(width, line.width);
    if (!_wordWrap)
        _box.width = width + 2 * TextLayout::Gutter;
    _box.height = layout().textHeight() + 2 * TextLayout::Gutter;
    // That layout was made for the old box width, so it must not be reused.
    _layout.reset();
}

void TextField::setFormat(const TextFormat& format) {
    _format = format;
    // HTML runs keep the formats they were parsed with; only plain text is restyled as a whole.
    if (_html.empty())
        _runs = {{_text, _format}};
    changed();
}

void TextField::setText(std::string_view text) {
    // Texts from other systems may end their lines with a carriage return.
    _text.clear();
    // "a\r\nb" and "a\rb" both become "a\nb": a return before a newline is dropped, a lone one
    // replaced.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r')
            _text += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            _text += '\n';
    }
    _html.clear();
    _runs = {{_text, _format}};
    _caret = std::min(_caret, _text.size());
    changed();
}

void TextField::setHtmlText(std::string_view html) {
    _html = std::string(html);
    _runs = TextLayout::parseHtml(html, _format);
    _text.clear();
    for (const auto& run : _runs)
        _text += run.text;
    _caret = std::min(_caret, _text.size());
    changed();
}

std::string TextField::shownText() const {
    if (!_password)
        return _text;
    // One star per character, not per byte, so a two-byte letter shows as one.
    return std::string(codePoints(_text), '*');
}

const TextLayout& TextField::layout() const {
    if (!_layout) {
        _layout.emplace();
        // Stars are laid out as a single unwrapped run, so the formatted runs never reveal the
        // content.
        if (_password)
            _layout->layout({{shownText(), _format}}, _box.width, false);
        else
            _layout->layout(_runs, _box.width, _wordWrap);
    }
    return *_layout;
}

double TextField::textWidth() const {
    return layout().textWidth();
}
double TextField::textHeight() const {
    return layout().textHeight();
}

void TextField::setCaret(std::size_t caret) {
    _caret = std::min(caret, _text.size());
    // Steps back to the first byte when the offset falls inside a character. Left relies on this
    // after subtracting a single byte.
    while (_caret > 0 && _caret < _text.size() && continuation(_text[_caret]))
        --_caret;
    changed();
}

// Returns true only when the text changed; caret moves return false.
bool TextField::editKey(int keyCode) {
    if (!isInput())
        return false;
    switch (keyCode) {
    case KeyEvent::Backspace: {
        if (_caret == 0)
            return false;
        std::size_t from = _caret - 1;
        while (from > 0 && continuation(_text[from]))
            --from;
        _text.erase(from, _caret - from);
        _caret = from;
        // The copy matters: setText() clears _text before reading its argument, so a view of _text
        // itself would be lost.
        setText(std::string(_text));
        return true;
    }
    case KeyEvent::Delete: {
        if (_caret >= _text.size())
            return false;
        std::size_t to = _caret + 1;
        while (to < _text.size() && continuation(_text[to]))
            ++to;
        _text.erase(_caret, to - _caret);
        setText(std::string(_text));
        return true;
    }
    case KeyEvent::Enter: return _multiline && insertText("\n");
    case KeyEvent::Left: setCaret(_caret == 0 ? 0 : _caret - 1); return false;
    case KeyEvent::Right: {
        std::size_t to = std::min(_caret + 1, _text.size());
        // Moves past the whole character here, because setCaret() only rounds backwards and would
        // return the caret to where it was.
        while (to < _text.size() && continuation(_text[to]))
            ++to;
        setCaret(to);
        return false;
    }
    case KeyEvent::Home: setCaret(0); return false;
    case KeyEvent::End: setCaret(_text.size()); return false;
    default: return false;
    }
}

// Takes the typed text character by character and keeps what fits: with a limit of 5 and 3
// characters present, "abc" adds "ab". A limit of zero or less means no limit.
bool TextField::insertText(std::string_view typed) {
    if (!isInput() || typed.empty())
        return false;
    std::string accepted;
    std::size_t count = codePoints(_text);
    for (std::size_t i = 0; i < typed.size();) {
        std::size_t end = i + 1;
        while (end < typed.size() && continuation(typed[end]))
            ++end;
        const std::string_view ch = typed.substr(i, end - i);
        i = end;
        if ((ch == "\n" || ch == "\r") && !_multiline)
            continue;
        if (_maxChars > 0 && count >= std::size_t(_maxChars))
            break;
        accepted += ch == "\r" ? "\n" : std::string(ch);
        ++count;
    }
    if (accepted.empty())
        return false;
    std::string text = _text;
    text.insert(_caret, accepted);
    const std::size_t caret = _caret + accepted.size();
    setText(text);
    // Set after setText(), which leaves the caret before the inserted text.
    _caret = caret;
    return true;
}

void TextField::paintArt(cairo_t* cr) const {
    cairo_save(cr);
    cairo_rectangle(cr, _box.x, _box.y, _box.width, _box.height);
    if (_background) {
        cairo_set_source_rgba(cr, _background->r, _background->g, _background->b, _background->a);
        // Preserves the rectangle, which the clip below still needs as its path.
        cairo_fill_preserve(cr);
    }
    cairo_clip(cr);
    layout().paint(cr, {_box.x, _box.y});
    if (_focused && isInput()) {
        // Stars take one byte each, so the byte offset is converted to a character count to match
        // the text laid out.
        const std::size_t at = _password ? codePoints(std::string_view(_text).substr(0, _caret)) : _caret;
        const Rect caret = layout().caretAt(at);
        const Color& c = _format.color;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        cairo_rectangle(cr, _box.x + caret.x, _box.y + caret.y, 1, caret.height);
        cairo_fill(cr);
    }
    cairo_reset_clip(cr);
    if (_border) {
        cairo_set_source_rgba(cr, _border->r, _border->g, _border->b, _border->a);
        cairo_set_line_width(cr, 1);
        // The half-unit inset keeps the one-unit stroke inside the box: for x 0 and width 100 the
        // sides cover 0 to 1 and 99 to 100.
        cairo_rectangle(cr, _box.x + 0.5, _box.y + 0.5, _box.width - 1, _box.height - 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

} // namespace platform::clips
