#pragma once

#include "platform/clips/Clip.h"
#include "platform/clips/RasterCache.h"
#include "platform/clips/TextLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::clips {

/// A box of text: a label, an input field that takes keys and typed text while it has the keyboard focus, or HTML
/// text with simple markup. Its box is its extent for drawing and for the pointer. Edits by the user raise a
/// bubbling "change"; the stage raises "focusIn" and "focusOut".
class TextField : public Clip {
public:
    enum class Kind { Label, Input, Html };

    Kind kind() const { return _kind; }
    void setKind(Kind kind) { _kind = kind, changed(); }
    bool isInput() const { return _kind == Kind::Input; }
    const Rect& box() const { return _box; }
    void setBox(const Rect& box) { _box = box, changed(); }
    /// A field that sizes itself keeps its box's left and top edges and takes the size of its text with the
    /// gutter, growing to the right; a wrapping one keeps its width and grows downward.
    bool autoSize() const { return _autoSize; }
    void setAutoSize(bool autoSize) { _autoSize = autoSize, changed(); }
    const TextFormat& format() const { return _format; }
    /// The format of new text; applies at once to plain text.
    void setFormat(const TextFormat& format);
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap) { _wordWrap = wrap, changed(); }
    bool multiline() const { return _multiline; }
    void setMultiline(bool multiline) { _multiline = multiline; }
    /// The most characters an input field takes; 0 for no limit.
    int maxChars() const { return _maxChars; }
    void setMaxChars(int maxChars) { _maxChars = maxChars; }
    bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool password) { _password = password, changed(); }
    std::optional<Color> border() const { return _border; }
    void setBorder(std::optional<Color> color) { _border = color, changed(); }
    std::optional<Color> background() const { return _background; }
    void setBackground(std::optional<Color> color) { _background = color, changed(); }

    /// The plain text, with "\n" between lines.
    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    const std::string& htmlText() const { return _html; }
    void setHtmlText(std::string_view html);
    double textWidth() const;
    double textHeight() const;
    const TextLayout& layout() const;

    // Editing, while focused. The caret is a byte offset into the plain text.
    std::size_t caret() const { return _caret; }
    void setCaret(std::size_t caret);
    bool focused() const { return _focused; }
    void setFocused(bool focused) { _focused = focused, changed(); }
    /// Applies an editing key; returns whether the text changed.
    bool editKey(int keyCode);
    /// Inserts typed text at the caret, within the character limit; returns whether the text changed.
    bool insertText(std::string_view typed);

    bool hasArt() const override { return true; }
    void paintArt(cairo_t* cr) const override;
    Rect artBounds() const override { return _box; }
    bool artContains(Vec2 p) const override { return _box.contains(p); }
    RasterCache* rasterCache() const override { return &_rasters; }

private:
    void changed();
    void fitBoxToText();
    std::string shownText() const;

    Kind _kind = Kind::Label;
    Rect _box{0, 0, 100, 20};
    TextFormat _format;
    bool _wordWrap = false;
    bool _autoSize = false;
    bool _multiline = false;
    int _maxChars = 0;
    bool _password = false;
    std::optional<Color> _border;
    std::optional<Color> _background;
    std::string _text;
    std::string _html;
    std::vector<TextRun> _runs;
    std::size_t _caret = 0;
    bool _focused = false;
    mutable std::optional<TextLayout> _layout;
    mutable RasterCache _rasters;
};

} // namespace platform::clips
