/*
 * Wraps a native text field so that mouse and, by default, key events stop at it, while its change
 * and focusOut events are sent out again by the box. The overlay is a single container, made on
 * first use, that holds such boxes above panels drawn elsewhere. It listens to each panel entering
 * and leaving the stage, and on each entry converts the box's anchor from panel space into its
 * own. A box must have its position before addTextBox, which takes the anchor from it.
 */
#include "gui/widgets/TextBox.h"

#include "core/utils/Utils.h"

using platform::clips::TextField;

namespace {
constexpr double SINGLE_LINE_HEIGHT = 20;

std::shared_ptr<TextBoxOverlay>& overlayInstance() {
    static std::shared_ptr<TextBoxOverlay> overlay;
    return overlay;
}
} // namespace

TextBox::TextBox(double width, double height, int maxChars, bool displayAsPassword, int, const std::string&,
                 std::shared_ptr<TextField> originalTextField, bool stopProp)
    : textField(std::move(originalTextField)), _width(width), _height(height), _maxChars(maxChars),
      _password(displayAsPassword), _stopProp(stopProp) {}

void TextBox::setUp() {
    Clip::setUp();
    // Size, length limit and password setting apply only to a field made here; one handed in keeps
    // its own.
    if (!textField) {
        textField = platform::create<TextField>();
        textField->setKind(TextField::Kind::Input);
        textField->setBorder(platform::Color::rgb(0x000000));
        textField->setBackground(platform::Color::rgb(0xFFFFFF));
        textField->setBox({0, 0, _width, _height});
        textField->setMaxChars(_maxChars);
        textField->setDisplayAsPassword(_password);
        // A height of 20 gives a single line; anything above it wraps and accepts several lines.
        textField->setWordWrap(_height > SINGLE_LINE_HEIGHT);
        textField->setMultiline(_height > SINGLE_LINE_HEIGHT);
    }
    anchor = {textField->x(), textField->y()};
    addChild(textField);
    auto stop = [](platform::Event& e) {
        if (auto* clipEvent = dynamic_cast<platform::clips::ClipEvent*>(&e))
            clipEvent->stopPropagation();
    };
    if (_stopProp)
        for (const char* type : {"keyDown", "keyUp"})
            textField->addEventListener(type, stop);
    for (const char* type : {"mouseDown", "mouseUp", "mouseMove"})
        textField->addEventListener(type, stop);
    std::weak_ptr<TextBox> weak = self<TextBox>();
    for (const char* type : {"change", "focusOut"})
        textField->addEventListener(type, [weak](platform::Event& e) {
            if (auto box = weak.lock())
                box->dispatchEvent(e);
        });
}

// Without a text the field keeps what it already shows, whereas setText with no value empties it.
std::shared_ptr<TextBox> TextBox::fromTextField(std::shared_ptr<TextField> originalTextField,
                                                const std::optional<std::string>& text) {
    auto box = platform::create<TextBox>(80, 20, 0, false, 12, "arial", std::move(originalTextField));
    if (text)
        box->setText(text);
    return box;
}

void TextBox::setText(const std::optional<std::string>& text) {
    if (textField)
        textField->setText(text.value_or(""));
}

TextBoxOverlay& TextBoxOverlay::i() {
    // The reference stays valid because the static pointer owns the overlay, but only until reset.
    return *instance();
}

std::shared_ptr<TextBoxOverlay> TextBoxOverlay::instance() {
    if (!overlayInstance())
        overlayInstance() = platform::create<TextBoxOverlay>(Token{});
    return overlayInstance();
}

void TextBoxOverlay::reset() {
    overlayInstance() = nullptr;
}

void TextBoxOverlay::addTextBox(const std::shared_ptr<TextBox>& textBox,
                                const std::shared_ptr<platform::DisplayObject>& parent) {
    if (!textBox || !parent)
        return;
    // Replaces the anchor that setUp took from the field.
    textBox->anchor = {textBox->x(), textBox->y()};
    // The parent's listeners hold these closures, so a strong pointer to the parent would keep it
    // alive through itself. The box is held weakly as well: while the parent is off the stage,
    // something else must own the box or it will not come back.
    std::weak_ptr<TextBox> weakBox = textBox;
    std::weak_ptr<platform::DisplayObject> weakParent = parent;
    std::weak_ptr<TextBoxOverlay> weakOverlay = self<TextBoxOverlay>();
    auto show = [weakBox, weakParent, weakOverlay] {
        auto box = weakBox.lock();
        auto on = weakParent.lock();
        auto overlay = weakOverlay.lock();
        if (!box || !on || !overlay)
            return;
        // Placed from the anchor each time, never from where the last showing put it.
        box->setPosition(overlay->globalToLocal(on->localToGlobal(box->anchor)));
        overlay->addChild(box);
    };
    parent->addEventListener(platform::DisplayObject::ADDED_TO_STAGE, [show](platform::Event&) { show(); });
    parent->addEventListener(platform::DisplayObject::REMOVED_FROM_STAGE, [weakBox, weakOverlay](platform::Event&) {
        if (auto overlay = weakOverlay.lock())
            overlay->removeTextBox(weakBox.lock());
    });
    // A parent already on the stage has sent its event before this listener existed, so the box is
    // shown at once.
    if (parent->stage())
        show();
}

void TextBoxOverlay::removeTextBox(const std::shared_ptr<TextBox>& textBox) {
    // Null, an already removed box, or one that now sits in another container is left alone.
    if (textBox && textBox->parent().get() == this)
        removeChild(textBox);
}
