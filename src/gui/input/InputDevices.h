#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/scene/DisplayEvents.h"

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace platform {
class DisplayObject;
class Stage;
} // namespace platform
class InputAction;

/// The input hub: the one source of the game's tick and of pointer and key input. It listens to the GPU stage and
/// relays to its own listeners, so that nothing else subscribes on the stage:
/// - "enterFrame", the stage's frame event itself: one display frame is one game tick;
/// - "mouseDown", "mouseMove", "mouseUp" and then "mouseClick" (`MouseEvent`s with the stage position) for the first
///   touch of each touch event that reaches the stage, followed by the "touch" event itself;
/// - "keyDown" once per press (the system's key repeat is swallowed) and "keyUp";
/// - "mouseWheel", which the runtime hands in through `mouseWheel`.
///
/// Modifier tests read only the held set. Any key release clears Shift and Ctrl, so a modifier counts as held from its
/// own press to the next release of any key; Alt is cleared only by its own release. A touch that a display object
/// stopped on its way up gives no pointer event here.
class InputDevices : public platform::EventDispatcher {
public:
    static constexpr int KEY_UP = 38, KEY_RIGHT = 39, KEY_LEFT = 37, KEY_DOWN = 40;
    static constexpr int SHIFT = 16, CTRL = 17, ALT = 18, DELETE = 46, KEY_D = 68;

    explicit InputDevices(std::shared_ptr<platform::Stage> stage) : _stage(std::move(stage)) {}

    const std::shared_ptr<platform::Stage>& stage() const { return _stage; }

    /// The last pointer position in stage pixels; none before the first touch.
    std::optional<platform::Vec2> mousePos() const { return _mousePos; }
    bool isMouseDown() const { return _isMouseDown; }
    /// The pointer in the coordinates of `object`; (0, 0) before the first touch.
    platform::Vec2 localMousePos(const platform::DisplayObject& object) const;

    /// True when any of the codes is held; each argument is a key code or a binding of `Config`.
    template <class... Keys>
    bool isKeyDown(const Keys&... keys) const {
        return (held(keys) || ...);
    }
    bool isShiftDown() const { return held(SHIFT); }
    bool isCtrlDown() const { return held(CTRL); }
    bool isAltDown() const { return held(ALT); }
    bool isDebugDown() const { return held(KEY_D) && held(SHIFT); }

    /// True when `keyCode` is one of the codes of any of the bindings.
    template <class... Bindings>
    static bool compareKeys(int keyCode, const Bindings&... bindings) {
        return (contains(std::span<const int>(bindings), keyCode) || ...);
    }

    /// The runtime's mouse wheel, in its own units.
    void mouseWheel(double delta);
    /// Plays one recorded action back as the hub's pointer or key event, first on the display object under the
    /// pointer (or the stage, for keys), then from the hub.
    void handleAction(const InputAction& action);

protected:
    void setUp() override;

private:
    void onEnterFrame(platform::EnterFrameEvent& event);
    void onTouch(platform::TouchEvent& event);
    void onKeyDown(platform::KeyboardEvent& event);
    void onKeyUp(platform::KeyboardEvent& event);
    void lostContext(platform::Event& event);
    void handleMouseOverMouseOut(platform::Vec2 pos);
    void dispatchMouse(const char* type);
    void replayMouse(int type);
    void replayKey(int keyCode, int type);

    bool held(int keyCode) const { return _keysDown.contains(keyCode); }
    bool held(std::span<const int> keys) const;
    static bool contains(std::span<const int> keys, int keyCode);

    std::shared_ptr<platform::Stage> _stage;
    bool _isMouseDown = false;
    std::optional<platform::Vec2> _mousePos;
    /// The objects the last over/out pass found under the pointer, and whether this pass found them again.
    std::vector<std::pair<std::weak_ptr<platform::DisplayObject>, bool>> _mouseOverObjects;
    std::set<int> _keysDown;
    /// A replayed key goes to the stage's listeners, which include the hub's own; it must not be relayed twice.
    bool _replaying = false;
};
