/*
 * Turns drawn simple buttons and check boxes into scene sprites that keep a shared hit quad plus
 * one piece of art as their children. Touches go through `onTouch`, which moves the pointer state
 * with `setState`; that records the state, has `showState` rebuild the children and plays a blip
 * on a press. A release from the down state dispatches `TRIGGERED`, which the button itself
 * listens to and answers by running the click function. While over or down, the button also
 * listens on the stage, so a touch elsewhere brings it back to up. Sound player, random source and
 * cursor handler are shared by all buttons.
 */
#include "gui/widgets/QuibSceneButton.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "graphics/TextureManager.h"
#include "gui/QuibUtils.h"
#include "gui/skins/SceneUtils.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibButton.h"
#include "platform/scene/Image.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

#include <random>

namespace {

// Held in a function-local static, so it is built on first use and can be set at any point of
// start-up. While it is empty, presses are silent.
std::function<void(std::string_view)>& soundPlayer() {
    static std::function<void(std::string_view)> player;
    return player;
}

std::function<void(bool)>& cursorHandler() {
    static std::function<void(bool)> handler;
    return handler;
}

// Unlike the sound player and cursor handler, this is called without a check for emptiness, so it
// must always hold a function. The default seeds its generator once, on the first draw.
std::function<double()>& blipRandom() {
    static std::function<double()> random = [] {
        static std::minstd_rand generator{std::random_device{}()};
        return std::uniform_real_distribution<double>(0, 1)(generator);
    };
    return random;
}

// The comparisons are strict, so a boundary value falls to the next name: 0.6 gives "menuBlipV2",
// while exactly 0.5 gives "menuBlipV3".
const char* blipFor(double r) {
    if (r > 0.75)
        return "menuBlipV1";
    if (r > 0.5)
        return "menuBlipV2";
    if (r > 0.25)
        return "menuBlipV3";
    return "menuBlipV4";
}

// A rectangle without width and height counts as nothing, not as a point at its position. That
// lets a caller start from an empty one without pulling in the origin: {0,0,0,0} with {10,5,20,8}
// stays {10,5,20,8}, whereas {-2,0,10,10} with {5,5,10,10} gives {-2,0,17,15}.
platform::Rect unite(const platform::Rect& a, const platform::Rect& b) {
    if (a.width <= 0 && a.height <= 0)
        return b;
    if (b.width <= 0 && b.height <= 0)
        return a;
    const double left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const double right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

} // namespace

const std::vector<std::string> QuibSceneButton::SHARED_CLASSES{
    "SprSquareButtonBorder",    "SprSquareButtonBorderOver", "SprSquareButtonColorYellow",
    "SprSquareButtonColorBlue", "SprSquareButtonColorRed",   "SprSquareButtonColorGreen"};

void QuibSceneButton::setSoundPlayer(std::function<void(std::string_view)> player) {
    soundPlayer() = std::move(player);
}

void QuibSceneButton::setBlipRandom(std::function<double()> random) {
    blipRandom() = std::move(random);
}

void QuibSceneButton::setCursorHandler(std::function<void(bool)> handler) {
    cursorHandler() = std::move(handler);
}

std::shared_ptr<QuibSceneButton>
QuibSceneButton::fromSimpleButton(const std::shared_ptr<platform::clips::SimpleButton>& originalButton,
                                  ClickFunction clickFunction, const std::optional<std::string>& buttonTextKey,
                                  const std::optional<std::vector<std::string>>& sharedClasses, bool useOverForDown,
                                  const std::optional<std::string>& textureName) {
    if (!originalButton) {
        Utils::logError("QuibSceneButton.fromSimpleButton was given no drawn button");
        return nullptr;
    }
    const auto shared = sharedClasses.value_or(SHARED_CLASSES);
    // The label has to be set before the art is turned into textures below, since it becomes part
    // of the picture.
    if (buttonTextKey)
        QuibUtils::setButtonText(originalButton, Utils::localize(*buttonTextKey));

    auto button = platform::create<QuibSceneButton>();
    button->originalName = originalButton->name();
    button->useOverForDown = useOverForDown;
    const std::string name = textureName.value_or(originalButton->name());
    auto& textures = TextureManager::i();
    const auto up = originalButton->upState();
    // Missing art falls back one step: over takes up, and down takes whatever over ended up with.
    // Only up art is indispensable.
    const auto over = originalButton->overState() ? originalButton->overState() : up;
    const auto down = originalButton->downState() ? originalButton->downState() : over;
    if (!up) {
        Utils::logError("QuibSceneButton.fromSimpleButton: ", button->originalName, " has no up art");
        return nullptr;
    }
    button->_upState = textures.spriteFromSprite(*up, name + "_up", shared);
    button->_overState = textures.spriteFromSprite(*over, name + "_over", shared);
    // With `useOverForDown` both states hold the same object, so moving it for one state moves it
    // for the other; `showState` therefore sets its position each time.
    button->_downState = useOverForDown ? button->_overState : textures.spriteFromSprite(*down, name + "_down", shared);
    // Touches land on the hit area, which stays a child through every change of art.
    for (const auto& art : {button->_upState, button->_overState, button->_downState})
        art->touchable = false;
    button->x = originalButton->x();
    button->y = originalButton->y();

    // The hit area covers the art of all three states and the drawn hit shape, so it doesn't
    // change size as the art switches under the pointer.
    platform::Rect area{};
    for (const auto& art : {button->_upState, button->_overState, button->_downState})
        area = unite(area, art->bounds());
    if (auto hit = originalButton->hitState()) {
        const auto hitBounds = hit->bounds(hit.get());
        area = unite(area, platform::Rect{hitBounds.x, hitBounds.y, hitBounds.width, hitBounds.height});
    }
    // At least one pixel each way, even for empty art, and fully transparent so that the red is
    // never seen.
    button->_hitmap = platform::create<platform::Quad>(std::max(area.width, 1.0), std::max(area.height, 1.0), 0xFF0000);
    button->_hitmap->x = area.x;
    button->_hitmap->y = area.y;
    button->_hitmap->alpha = 0;
    button->clickFunction = std::move(clickFunction);
    // Adds the hit area and the up art; until this call the button has no children.
    button->setState(STATE_UP);
    return button;
}

std::shared_ptr<QuibSceneButton>
QuibSceneButton::fromCheckbox(const std::shared_ptr<platform::clips::Clip>& container, ClickFunction clickFunction,
                              const std::optional<std::string>& buttonTextKey,
                              const std::optional<std::vector<std::string>>& sharedClasses, bool useOverForDown) {
    using platform::clips::SimpleButton;
    if (!container) {
        Utils::logError("Could not create QuibButton with null container");
        return nullptr;
    }
    const std::string name = container->name();
    // The state buttons are taken from the box itself before its children join the parent: the parent may hold
    // another box's children under the same names.
    auto selected = container->memberAs<SimpleButton>("selected");
    auto deselected = container->memberAs<SimpleButton>("deselected");
    auto third = container->memberAs<SimpleButton>("state3");
    // Positions are converted into the parent's coordinates before each child moves there, so the
    // children stay where they were drawn. This happens even when the box turns out to have no
    // `selected` button.
    if (auto parent = container->parent()) {
        for (const auto& child : QuibUtils::getChildren(*container)) {
            QuibUtils::localToLocal(*child, *container, *parent);
            parent->addChild(child);
            if (!child->name().empty())
                parent->setMember(child->name(), child);
        }
    }
    if (!selected) {
        Utils::logError("Could not create QuibButton checkbox with null selected button");
        return nullptr;
    }
    // Must come before `selected` is turned into textures, because the split changes which art
    // `selected` shows.
    if (!deselected)
        deselected = QuibButton::splitOneButtonCheckbox(*selected);
    // The box's name is put in front to keep texture names of different boxes apart: a box "sound"
    // yields "soundselected_up".
    auto button = fromSimpleButton(selected, std::move(clickFunction), buttonTextKey, sharedClasses, useOverForDown,
                                   name + selected->name());
    if (!button)
        return nullptr;
    const auto keepArt = [&](const QuibSceneButton& art) {
        button->_upStates.push_back(art._upState);
        button->_overStates.push_back(art._overState);
        button->_downStates.push_back(art._downState);
        button->_hitmaps.push_back(art._hitmap);
    };
    // The order of these calls fixes the state numbers: 0 is selected, 1 deselected, 2 the third
    // state. The four lists grow together, so one index serves them all.
    keepArt(*button);
    for (const auto& state : {deselected, third}) {
        if (!state)
            continue;
        auto art = fromSimpleButton(state, {}, buttonTextKey, sharedClasses, useOverForDown, name + state->name());
        // Stopping here, rather than skipping, keeps later art from sliding into the wrong state
        // number.
        if (!art)
            break;
        keepArt(*art);
    }
    button->setSelected(true);
    return button;
}

void QuibSceneButton::setUp() {
    platform::Sprite::setUp();
    const auto me = self<QuibSceneButton>();
    listen<&QuibSceneButton::onTouch>(platform::TouchEvent::TOUCH, me);
    listen<&QuibSceneButton::onTriggered>(TRIGGERED, me);
    listen<&QuibSceneButton::onRemovedFromStage>(REMOVED_FROM_STAGE, me);
}

// While an override is in force the call does nothing, so neither the recorded state nor the art
// changes.
void QuibSceneButton::setState(int state) {
    if (_stateOverriden)
        return;
    _state = state;
    showState();
    if (state == STATE_DOWN && enabled && clickNoise && soundPlayer())
        soundPlayer()(blipFor(blipRandom()()));
}

// Redraws the recorded state without a blip. The hit area goes in first, beneath the art, and the
// stage listener is kept only for over and down.
void QuibSceneButton::showState() {
    const int state = _state;
    removeChildren();
    if (_hitmap)
        addChild(_hitmap);
    if (state == STATE_UP) {
        if (useHandCursorQuib && cursorHandler())
            cursorHandler()(false);
        watchStage(false);
        if (_upState)
            addChild(_upState);
    } else if (state == STATE_OVER) {
        watchStage(true);
        if (useHandCursorQuib && cursorHandler())
            cursorHandler()(true);
        if (_overState) {
            addChild(_overState);
            if (useOverForDown)
                _overState->x = _overState->y = 0;
        }
    } else if (state == STATE_DOWN) {
        watchStage(true);
        if (_downState) {
            addChild(_downState);
            if (useOverForDown)
                _downState->x = _downState->y = PRESSED_OFFSET;
        }
    }
}

// The flag is lifted first, since otherwise `setState` would ignore the new override. Ending an
// override doesn't redraw: the pinned state stays until the next `setState`. Touches still arrive
// meanwhile but read the pinned state, so a button pinned to up never triggers.
void QuibSceneButton::setOverrideState(int state) {
    if (state == NO_OVERRIDE) {
        _stateOverriden = false;
        return;
    }
    _stateOverriden = false;
    setState(state);
    _stateOverriden = true;
}

// A plain button has no art per state, so its selection shows as a tint of strength 0.9, or 0 when
// deselected. A check box swaps art instead.
void QuibSceneButton::setSelected(bool selected) {
    if (_upStates.empty())
        for (const auto& art : {_upState, _overState, _downState})
            if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(art.get()))
                SceneUtils::tint(*container, tintColor, selected ? 0.9 : 0);
    _selected = selected;
    setSelectedState(selected ? 0 : 1);
}

void QuibSceneButton::setSelectedState(int state) {
    if (state == _selectedState)
        return;
    // Recorded before the range check, so a plain button still reports the number although its art
    // stays.
    _selectedState = state;
    if (state < 0 || state >= int(_upStates.size()))
        return;
    const auto index = std::size_t(state);
    _upState = _upStates[index];
    _overState = _overStates[index];
    _downState = _downStates[index];
    _hitmap = _hitmaps[index];
    // Goes past `setState` so that changing the selection makes no press sound and also works
    // during an override.
    if (_state != 0)
        showState();
}

// The edges count as inside. A box from x 100 to 180 with a margin of 50 accepts 50 to 230. Off
// the stage nothing is inside.
bool QuibSceneButton::inBounds(platform::Vec2 global, double margin) const {
    const auto* root = stage();
    if (!root)
        return false;
    const auto box = getBounds(root);
    return global.x >= box.x - margin && global.x <= box.x + box.width + margin && global.y >= box.y - margin &&
           global.y <= box.y + box.height + margin;
}

// The event stops here even when the button is disabled, so objects further up don't receive it.
void QuibSceneButton::onTouch(platform::TouchEvent& event) {
    event.stopPropagation();
    if (!enabled)
        return;
    const auto touch = event.touch(*this);
    if (!touch) {
        if (_state != STATE_UP)
            setState(STATE_UP);
        return;
    }
    // Listeners called below may drop the last outside reference to this button; this one keeps it
    // alive until the method returns.
    const auto keep = self<QuibSceneButton>();
    switch (touch->phase) {
    case platform::TouchPhase::Began:
        if (_state != STATE_DOWN) {
            setState(STATE_DOWN);
            platform::Event down("mouseDown");
            dispatchEvent(down);
        }
        return;
    // Dragging out past the tolerance cancels the press, and coming back within it restores the
    // press while the touch lasts.
    case platform::TouchPhase::Moved:
        if (_state == STATE_DOWN && !inBounds(touch->global, MAX_DRAG_DIST))
            setState(STATE_UP);
        else if (_state == STATE_UP && inBounds(touch->global, MAX_DRAG_DIST))
            setState(STATE_DOWN);
        return;
    case platform::TouchPhase::Ended:
        // A release still counts within the drag tolerance: 30 pixels outside the bounds it
        // triggers, but leaves the button up instead of over. The state is settled before the
        // dispatch, so a click function that changes it has the last word.
        if (_state == STATE_DOWN) {
            setState(inBounds(touch->global, 0) ? STATE_OVER : STATE_UP);
            platform::DisplayEvent triggered(TRIGGERED, true);
            dispatchBubbling(triggered);
            platform::Event up("mouseUp");
            dispatchEvent(up);
            return;
        }
        break;
    default: break;
    }
    if (_state == STATE_UP)
        setState(STATE_OVER);
}

void QuibSceneButton::onStageTouch(platform::TouchEvent& event) {
    if (!event.touch(*this))
        setState(STATE_UP);
}

// The flag keeps the listener from being added twice. Without a stage a request to watch leaves it
// unset, so a later state change can try again.
void QuibSceneButton::watchStage(bool on) {
    if (on == _watchingStage)
        return;
    auto* root = stage();
    if (on && !root)
        return;
    const auto me = self<QuibSceneButton>();
    if (on) {
        root->listen<&QuibSceneButton::onStageTouch>(platform::TouchEvent::TOUCH, me);
    } else if (root) {
        root->unlisten<&QuibSceneButton::onStageTouch>(platform::TouchEvent::TOUCH, me);
    }
    _watchingStage = on;
}

// Keeps the stage from calling a button that has left it, and clears the flag so that watching can
// start afresh after the button is added again.
void QuibSceneButton::onRemovedFromStage(platform::Event&) {
    if (_watchingStage)
        if (auto* root = stage())
            root->unlisten<&QuibSceneButton::onStageTouch>(platform::TouchEvent::TOUCH, self<QuibSceneButton>());
    _watchingStage = false;
}

void QuibSceneButton::clicked() {
    if (!clickFunction || !enabled)
        return;
    if (Config::DEBUG_MODE) {
        clickFunction();
        return;
    }
    // The click function may remove and release this button, whose name the error line still
    // needs.
    const auto keep = self<QuibSceneButton>();
    try {
        clickFunction();
    } catch (const std::exception& error) {
        Utils::logError(originalName + " click err ", error.what());
        UiServices::showNotice(QuibButton::GENERIC_ERROR);
    }
}
