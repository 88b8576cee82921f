#pragma once

#include "platform/clips/Clip.h"
#include "platform/clips/TextField.h"
#include "platform/scene/DisplayObject.h"

#include <memory>
#include <optional>
#include <string>

/// One input field of the native layer whose typing and clicks stay with it: keys never reach the game's key
/// bindings (unless `stopProp` is off) and presses never reach what lies beneath. Its "change" and "focusOut" are
/// passed on as the box's own.
class TextBox : public platform::clips::Clip {
public:
    explicit TextBox(double width = 80, double height = 20, int maxChars = 0, bool displayAsPassword = false,
                     int textSize = 12, const std::string& font = "arial",
                     std::shared_ptr<platform::clips::TextField> originalTextField = nullptr, bool stopProp = true);

    static std::shared_ptr<TextBox> fromTextField(std::shared_ptr<platform::clips::TextField> originalTextField,
                                                  const std::optional<std::string>& text = {});

    std::shared_ptr<platform::clips::TextField> textField;

    std::string getText() const { return textField ? textField->text() : std::string(); }
    void setText(const std::optional<std::string>& text);

    /// Where the box sits over its GPU parent, in the parent's own space; the overlay places it from this.
    platform::Vec2 anchor;

protected:
    void setUp() override;

private:
    double _width, _height;
    int _maxChars;
    bool _password, _stopProp;
};

/// The one native container, above the menu layer, on which text boxes are shown over GPU-drawn panels while
/// those panels are on the stage.
class TextBoxOverlay : public platform::clips::Clip {
public:
    static TextBoxOverlay& i();
    static std::shared_ptr<TextBoxOverlay> instance();
    /// Forgets the overlay, so that a test can start again.
    static void reset();

    /// Shows the box over `parent` each time the parent reaches the stage, and takes it away when it leaves.
    void addTextBox(const std::shared_ptr<TextBox>& textBox, const std::shared_ptr<platform::DisplayObject>& parent);
    void removeTextBox(const std::shared_ptr<TextBox>& textBox);

    struct Token {};
    explicit TextBoxOverlay(Token) {}
};
