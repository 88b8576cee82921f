/*
 * Wraps drawn native buttons in one whose look is managed here. The originals stay on as sources
 * of art, one per selection state; pointer handlers change the button state, and a redraw puts the
 * matching art, with the highlight above it, into a container that serves as all the native
 * states. Clicks take a separate path through a guarded callback. The sound player and cursor
 * handler are shared by all buttons and may be left unset.
 */
#include "gui/widgets/QuibButton.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "gui/QuibUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibTooltip.h"
#include "platform/clips/NativeStage.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"

#include <exception>

using platform::clips::Clip;
using platform::clips::PointerEvent;
using platform::clips::SimpleButton;

namespace {

std::function<void(std::string_view)>& soundPlayer() {
    static std::function<void(std::string_view)> player;
    return player;
}
std::function<void(bool)>& cursorHandler() {
    static std::function<void(bool)> handler;
    return handler;
}

// A disabled button is tinted 0.7 of the way towards light grey.
platform::ColorTransform greyTransform() {
    // Each colour channel c becomes 0.3c + 0.56, so black turns to 0.56 and white to 0.86, while
    // alpha is unchanged.
    platform::ColorTransform grey;
    grey.multiplier = {0.3f, 0.3f, 0.3f, 1};
    grey.offset = {143 / 255.0f, 143 / 255.0f, 143 / 255.0f, 0};
    return grey;
}

constexpr std::uint32_t HIGHLIGHT_COLOUR = 0xFFEC00;
constexpr double HIGHLIGHT_WIDTH = 5;
// A long button carries its caption in the top part of its art; the outline frames only that.
constexpr double LONG_BUTTON_SHARE = 1.8;
constexpr double UNDERLINE_MARGIN = 10;

} // namespace

void QuibButton::setSoundPlayer(std::function<void(std::string_view)> player) {
    soundPlayer() = std::move(player);
}
void QuibButton::setCursorHandler(std::function<void(bool)> handler) {
    cursorHandler() = std::move(handler);
}

// The handler is looked up when the pointer moves in or out, so it can be set after the objects
// are prepared.
void QuibButton::initCustomCursors(Clip& object) {
    object.addEventListener("rollOver", [](platform::Event&) {
        if (cursorHandler())
            cursorHandler()(true);
    });
    object.addEventListener("rollOut", [](platform::Event&) {
        if (cursorHandler())
            cursorHandler()(false);
    });
}

void QuibButton::setUp() {
    SimpleButton::setUp();
    _container = platform::create<Clip>();
    auto me = self<QuibButton>();
    listen<&QuibButton::onPress>("mouseDown", me);
    listen<&QuibButton::onRelease>("mouseUp", me);
    listen<&QuibButton::onOver>("rollOver", me);
    listen<&QuibButton::onOut>("rollOut", me);
    listen<&QuibButton::onAdded>("addedToStage", me);
    // Chosen once: outside developer mode a tap that ends on the button clicks it, as on a phone.
    _triggerOnClick = Config::DEBUG_MODE;
    listen<&QuibButton::onTrigger>(_triggerOnClick ? "click" : "touchEnd", me);
}

// The new button takes over the original's hit area, matrix, colours, name and place in the
// parent, and the original becomes art 0. A null original is logged and gives null. The tooltip
// key is not used here.
std::shared_ptr<QuibButton> QuibButton::replaceButton(const std::shared_ptr<SimpleButton>& original,
                                                      ClickFunction clickFunction, std::optional<std::string> text,
                                                      const std::optional<std::string>&, bool longButton) {
    if (!original) {
        Utils::logError("Could not create QuibButton with null originalButton");
        return nullptr;
    }
    auto button = platform::create<QuibButton>();
    // Must come before the art is added, because the highlight's height depends on it.
    button->longButton = longButton;
    button->addOriginalButton(original, 0);
    button->setHitState(original->hitState());
    // All three native states show the same container, so the look changes only through what a
    // redraw puts into it.
    button->setUpState(button->_container);
    button->setOverState(button->_container);
    button->setDownState(button->_container);
    button->_selectedState = 0;
    button->setButtonState(BUTTON_STATE_UP);
    button->setMatrix(original->matrix());
    button->setColorTransform(original->colorTransform());
    button->setName(original->name());
    if (auto parent = original->parent()) {
        // The index is read while the original is still a child, which gives the new button the
        // same depth. The parent's named member is then pointed at the new button, so lookups by
        // that name find it.
        parent->addChildAt(button, parent->childIndex(*original));
        if (!original->name().empty())
            parent->setMember(original->name(), button);
        parent->removeChild(original);
    }
    if (text)
        button->setText(*text);
    initCustomCursors(*button);
    button->clickFunction = std::move(clickFunction);
    return button;
}

// Makes a two-state checkbox from a single button: its up art becomes the deselected look and its
// over art the selected one. Both are read before `selected` is overwritten. Without over art both
// looks are the same.
std::shared_ptr<platform::clips::SimpleButton>
QuibButton::splitOneButtonCheckbox(platform::clips::SimpleButton& selected) {
    auto deselected = platform::create<platform::clips::SimpleButton>();
    deselected->setName("deselected");
    const auto up = selected.upState();
    const auto over = selected.overState() ? selected.overState() : up;
    deselected->setUpState(up);
    deselected->setOverState(up);
    deselected->setDownState(up);
    selected.setUpState(over);
    selected.setOverState(over);
    selected.setDownState(over);
    return deselected;
}

// Art 0 is the selected look, 1 the deselected one and 2 the optional third state, so the selected
// state is an index into these. A missing container or selected button is logged and gives null.
std::shared_ptr<QuibButton> QuibButton::replaceCheckbox(const std::shared_ptr<Clip>& container,
                                                        ClickFunction clickFunction, std::optional<std::string> text,
                                                        const std::optional<std::string>& tooltipKey) {
    if (!container) {
        Utils::logError("Could not create QuibButton with null originalCheckbox");
        return nullptr;
    }
    auto selected = container->memberAs<SimpleButton>("selected");
    if (!selected) {
        Utils::logError("Could not create QuibButton checkbox with null selected button");
        return nullptr;
    }
    if (auto parent = container->parent()) {
        // The position goes from the container's space through the global one into the parent's:
        // with an unscaled container at (100, 50), a button at (10, 5) lands at (110, 55). The
        // button has to move out before the container goes, since its replacement is inserted into
        // the parent it then has.
        const platform::Vec2 at = parent->globalToLocal(container->localToGlobal({selected->x(), selected->y()}));
        parent->addChildAt(selected, parent->childIndex(*container));
        selected->setPosition(at);
        parent->removeChild(container);
    }
    auto deselected = container->memberAs<SimpleButton>("deselected");
    if (!deselected)
        deselected = splitOneButtonCheckbox(*selected);
    auto button = replaceButton(selected, std::move(clickFunction), std::move(text), tooltipKey);
    button->longButton = false;
    button->addOriginalButton(deselected, 1);
    // Taken off the display only; the new button still holds it as a source of art.
    deselected->removeFromParent();
    if (auto third = container->memberAs<SimpleButton>("state3")) {
        button->addOriginalButton(third, 2);
        third->removeFromParent();
    }
    button->redraw();
    return button;
}

void QuibButton::addOriginalButton(const std::shared_ptr<SimpleButton>& button, int index) {
    // Parts inside the art take no pointer events of their own.
    for (const auto& art : {button->upState(), button->overState(), button->downState()})
        if (art)
            art->setMouseChildren(false);
    // Indices may arrive with gaps; the slots between stay null until filled.
    if (index >= int(_originals.size()))
        _originals.resize(std::size_t(index) + 1);
    _originals[std::size_t(index)] = button;
    // The outline is measured on the up art in its own space and then shifted by the art's
    // position, because both sit side by side in the container. For a long button, a height of 90
    // gives an outline 50 high.
    platform::Rect box;
    if (auto up = button->upState())
        box = up->bounds(up.get());
    box.height = longButton ? box.height / LONG_BUTTON_SHARE : box.height;
    if (auto up = button->upState())
        box.x += up->x(), box.y += up->y();
    // Each added art replaces the outline, so the last one added decides its size.
    _highlight = platform::clips::VectorShape::rectangle(box, std::nullopt, platform::Color::rgb(HIGHLIGHT_COLOUR),
                                                         HIGHLIGHT_WIDTH);
    if (_buttonState != 0)
        redraw();
}

bool QuibButton::toggleSelected() {
    setSelected(!selected());
    return selected();
}

void QuibButton::setSelectedState(int state) {
    _selectedState = state;
    redraw();
}

void QuibButton::setEnabled(bool enabled) {
    SimpleButton::setEnabled(enabled);
    // Enabling sets a default transform, which also replaces the colours copied from the original.
    // With the flag off, the colours are left alone.
    if (greyoutWhenDisabled)
        setColorTransform(enabled ? platform::ColorTransform{} : greyTransform());
}

void QuibButton::setText(const std::string& text) {
    if (_text == text)
        return;
    _text = text;
    QuibUtils::setButtonText(self<QuibButton>(), text);
}

void QuibButton::setTooltip(std::string_view key) {
    _tooltip = QuibTooltip::forClip(self<Clip>(), Utils::localize(key));
}

void QuibButton::setLineWidth() {
    auto button = self<QuibButton>();
    auto field = QuibUtils::buttonClasses(button, QuibUtils::is<platform::clips::TextField>());
    if (field.empty())
        return;
    const double width =
        std::static_pointer_cast<platform::clips::TextField>(field.front())->textWidth() + UNDERLINE_MARGIN;
    for (const char* symbol : {"SprButtonUnderline", "SprButtonUnderlineCentered"})
        for (const auto& line : QuibUtils::buttonClasses(button, QuibUtils::isSymbol(symbol)))
            line->setWidth(width);
}

std::string QuibButton::buttonName() const {
    if (_originals.empty() || !_originals.front())
        return "Unknown";
    return _originals.front()->name();
}

void QuibButton::clicked() {
    if (!clickFunction || !enabled())
        return;
    if (Config::DEBUG_MODE) {
        clickFunction();
        return;
    }
    // The callback may remove this button from the display and drop its last owner, yet its name
    // is still needed for the error line.
    auto keep = self<QuibButton>();
    // In developer mode the exception goes on to the caller; here it is logged and the player gets
    // the generic notice.
    try {
        clickFunction();
    } catch (const std::exception& error) {
        Utils::logError(buttonName() + " click err ", error.what());
        UiServices::showNotice(GENERIC_ERROR);
    }
}

void QuibButton::setHilighted(bool hilighted) {
    _hilighted = hilighted;
    if (!_highlight)
        return;
    // Added last, the outline lies over the art; a redraw adds it again after clearing.
    if (hilighted)
        _container->addChild(_highlight);
    else
        _highlight->removeFromParent();
}

// A state other than 0 fixes the art shown while the real state goes on changing underneath; 0
// returns to the real one.
void QuibButton::setOverrideDoorState(int state) {
    _overrideButtonState = state;
    redraw();
}

void QuibButton::setButtonState(int state) {
    if (state == _buttonState) {
        Utils::log("not changing state.");
        return;
    }
    // Only the change from down to over is delayed. Dragging off a pressed button goes from down
    // to up and redraws at once.
    const bool released = _buttonState == BUTTON_STATE_DOWN && state == BUTTON_STATE_OVER;
    _buttonState = state;
    if (!released) {
        redraw();
        return;
    }
    // The pressed art stays up for a frame or two, so that a quick tap is seen.
    std::weak_ptr<QuibButton> weak = self<QuibButton>();
    // The redraw shows the state held when it runs, so a new press in between keeps the pressed
    // art. The weak pointer lets the button go before then.
    UiServices::onNextFrame([weak] {
        if (auto button = weak.lock())
            button->redraw();
    });
}

void QuibButton::redraw() {
    const int shown = _overrideButtonState != 0 ? _overrideButtonState : _buttonState;
    QuibUtils::clearChildren(*_container);
    _shownArt = nullptr;
    std::shared_ptr<SimpleButton> current;
    // A selected state without a slot falls back to the first art: with two arts, state 2 shows
    // art 0.
    if (!_originals.empty())
        current = _selectedState >= 0 && _selectedState < int(_originals.size())
                      ? _originals[std::size_t(_selectedState)]
                      : _originals.front();
    if (current) {
        switch (shown) {
        case BUTTON_STATE_OVER: _shownArt = current->overState(); break;
        case BUTTON_STATE_DOWN: _shownArt = current->downState(); break;
        default: _shownArt = current->upState(); break;
        }
        // Art without an over or down drawing shows its up drawing instead.
        if (!_shownArt)
            _shownArt = current->upState();
    }
    if (_shownArt)
        _container->addChild(_shownArt);
    if (_hilighted && _highlight)
        _container->addChild(_highlight);
}

void QuibButton::playBlip() {
    if (!soundPlayer())
        return;
    const double r = QuibUtils::random();
    // The thresholds cut the range 0 to 1 into quarters: 0.6 plays "menuBlipV2".
    const char* name = r > 0.75 ? "menuBlipV1" : r > 0.5 ? "menuBlipV2" : r > 0.25 ? "menuBlipV3" : "menuBlipV4";
    soundPlayer()(name);
}

void QuibButton::onPress(PointerEvent&) {
    // A disabled button neither changes its art nor makes a sound.
    if (!enabled())
        return;
    setButtonState(BUTTON_STATE_DOWN);
    if (clickNoise)
        playBlip();
}

void QuibButton::onRelease(PointerEvent&) {
    // The pointer is still on the button here, so it goes to over rather than up, which starts the
    // delayed redraw.
    if (enabled())
        setButtonState(BUTTON_STATE_OVER);
}

void QuibButton::onOver(PointerEvent&) {
    if (enabled())
        setButtonState(BUTTON_STATE_OVER);
}

void QuibButton::onOut(PointerEvent&) {
    if (enabled())
        setButtonState(BUTTON_STATE_UP);
}

void QuibButton::onTrigger(PointerEvent&) {
    // Whether the button is enabled is tested there, not here.
    clicked();
}

void QuibButton::onAdded(platform::Event&) {
    // No control of the screen keeps the keyboard, so that the screen's keys reach the manager.
    if (auto* stage = this->stage())
        stage->setFocus(nullptr);
}
