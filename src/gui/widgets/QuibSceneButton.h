#pragma once

#include "platform/clips/SimpleButton.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Quad;
}

/// A button of the GPU layer whose art was drawn as a native simple button: `fromSimpleButton` rasterises its up,
/// over and down art into textures (each texture name once a run) and shows one of them by its pointer state. It
/// runs its own touch state machine: a press, a drag tolerance of 50 pixels round its bounds, and a release that
/// triggers. Unlike the native button it is not put where the drawn button was: the caller adds it.
class QuibSceneButton : public platform::Sprite {
public:
    static constexpr double MAX_DRAG_DIST = 50;
    static constexpr int STATE_UP = 1, STATE_OVER = 2, STATE_DOWN = 3;
    static constexpr int NO_OVERRIDE = -1;
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr double PRESSED_OFFSET = 2;
    static const std::vector<std::string> SHARED_CLASSES;

    using ClickFunction = std::function<void()>;

    /// A button from drawn art, or none (logged) without art. No list of shared classes takes `SHARED_CLASSES`.
    static std::shared_ptr<QuibSceneButton>
    fromSimpleButton(const std::shared_ptr<platform::clips::SimpleButton>& originalButton,
                     ClickFunction clickFunction = {}, const std::optional<std::string>& buttonTextKey = std::nullopt,
                     const std::optional<std::vector<std::string>>& sharedClasses = std::nullopt,
                     bool useOverForDown = true, const std::optional<std::string>& textureName = std::nullopt);
    /// One button carrying the art of each selected state of a drawn check box: a clip holding the buttons
    /// `selected` and optionally `deselected` and `state3`. Each state's art comes from the box's own children, so
    /// boxes drawn side by side in one parent never borrow each other's. None (logged) without `selected`. A click
    /// does not toggle the box: the owner sets `selected`.
    static std::shared_ptr<QuibSceneButton>
    fromCheckbox(const std::shared_ptr<platform::clips::Clip>& container, ClickFunction clickFunction = {},
                 const std::optional<std::string>& buttonTextKey = std::nullopt,
                 const std::optional<std::vector<std::string>>& sharedClasses = std::nullopt,
                 bool useOverForDown = true);

    /// The blip of a press: "menuBlipV1" to "menuBlipV4"; sounds belong to a later layer.
    static void setSoundPlayer(std::function<void(std::string_view name)> player);
    /// Draws a uniform number in [0, 1) for the choice of blip; the default is the standard library's.
    static void setBlipRandom(std::function<double()> random);
    /// Shows the hand cursor over a button and the arrow elsewhere, while `useHandCursorQuib` is set.
    static void setCursorHandler(std::function<void(bool hand)> handler);

    ClickFunction clickFunction;
    bool enabled = true;
    bool useHandCursorQuib = true;
    bool clickNoise = true;
    std::any value;
    std::uint32_t tintColor = 0xFFFF00;
    std::string originalName;
    bool useOverForDown = true;

    int state() const { return _state; }
    void setState(int state);
    void setOverrideState(int state);
    bool selected() const { return _selected; }
    void setSelected(bool selected);
    int selectedState() const { return _selectedState; }
    /// Switches a check box to that state's art; a plain button, or a state without art, keeps what it shows.
    void setSelectedState(int state);
    int numSelectedStates() const { return int(_upStates.size()); }
    const std::shared_ptr<platform::DisplayObject>& upState() const { return _upState; }
    const std::shared_ptr<platform::DisplayObject>& overState() const { return _overState; }
    const std::shared_ptr<platform::DisplayObject>& downState() const { return _downState; }

    /// Runs the click function under the guard of every button: outside developer mode a failure is logged and
    /// answered with the generic notice.
    void clicked();

protected:
    void setUp() override;

private:
    void onTouch(platform::TouchEvent& event);
    void onStageTouch(platform::TouchEvent& event);
    void onRemovedFromStage(platform::Event&);
    void watchStage(bool on);
    bool inBounds(platform::Vec2 global, double margin) const;
    void onTriggered(platform::Event&) { clicked(); }
    void showState();

    std::shared_ptr<platform::DisplayObject> _upState, _overState, _downState;
    std::shared_ptr<platform::Quad> _hitmap;
    // A check box's art for each selected state; empty on a plain button.
    std::vector<std::shared_ptr<platform::DisplayObject>> _upStates, _overStates, _downStates;
    std::vector<std::shared_ptr<platform::Quad>> _hitmaps;
    int _selectedState = 0;
    int _state = 0;
    bool _selected = false;
    bool _stateOverriden = false;
    bool _watchingStage = false;
    std::weak_ptr<platform::Stage> _watchedStage;
};
