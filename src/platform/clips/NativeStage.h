#pragma once

#include "platform/clips/Clip.h"
#include "platform/clips/ClipEvent.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform::clips {

/// The root of the vector display list, in window pixels. The runtime feeds it pointer, key and text input and
/// one `advanceFrame` per native frame. Pointer events go to the clip under the pointer and bubble up to here; key
/// events start at the focused clip. Whatever arrives here unstopped (presses, moves, releases and keys) is handed
/// to the pass-on callback, through which the GPU layer beneath sees its input.
///
/// A release raises "mouseUp" and then "touchEnd", each exactly once, and "click" when it ends on the clip that the
/// press began on. Losing the window's focus releases every held key. What leaves the tree stays alive until the
/// frame ends, so that a handler may remove the clip that is calling it.
class NativeStage : public Clip {
public:
    using PassOn = std::function<void(ClipEvent&)>;

    void setPassOn(PassOn passOn) { _passOn = std::move(passOn); }
    Vec2 size() const { return _size; }
    /// Raises "resize".
    void setSize(Vec2 size);
    /// The pointer's last position.
    Vec2 pointer() const { return _pointer; }

    void pointerMove(Vec2 p);
    void pointerDown(Vec2 p);
    void pointerUp(Vec2 p);
    void keyDown(int keyCode, KeyModifiers modifiers = {});
    void keyUp(int keyCode, KeyModifiers modifiers = {});
    void textInput(std::string_view text);
    /// The window lost the input focus: every held key is released.
    void focusLost();
    const std::set<int>& keysDown() const { return _keysDown; }

    /// The clip with the keyboard focus, or null for the stage itself. Raises "focusOut" and "focusIn".
    std::shared_ptr<Clip> focus() const { return _focus.lock(); }
    void setFocus(const std::shared_ptr<Clip>& clip);

    /// Makes `clip` follow the pointer, keeping its offset from it unless `lockCenter`, within `bounds` (in its
    /// parent's space) when given.
    void startDrag(const std::shared_ptr<Clip>& clip, bool lockCenter = false, std::optional<Rect> bounds = {});
    void stopDrag();

    /// The pointer's look by name ("arrow", "button", or one the game registered with the runtime); the runtime
    /// hears of each change through the callback and shows it.
    const std::string& cursor() const { return _cursor; }
    void setCursor(std::string_view name);
    void setCursorChanged(std::function<void(const std::string&)> changed) { _cursorChanged = std::move(changed); }

    /// The clip a pointer at `p` would reach; the stage itself when no other.
    std::shared_ptr<Clip> targetAt(Vec2 p);

    /// One native frame: playing timelines advance, every clip gets "enterFrame", then what left the tree
    /// during the frame is let go.
    void advanceFrame();
    void keepUntilFrameEnd(std::shared_ptr<Clip> clip) { _leaving.push_back(std::move(clip)); }

protected:
    void setUp() override;

private:
    template <class E>
    void send(E& event, const std::shared_ptr<Clip>& origin, bool passOn);
    void updateHover();
    void followDrag();

    PassOn _passOn;
    Vec2 _size{960, 540};
    Vec2 _pointer;
    bool _buttonDown = false;
    std::vector<std::weak_ptr<Clip>> _hovered;
    std::weak_ptr<Clip> _pressed;
    std::weak_ptr<Clip> _focus;
    std::set<int> _keysDown;
    std::weak_ptr<Clip> _dragged;
    Vec2 _dragOffset;
    std::optional<Rect> _dragBounds;
    std::vector<std::shared_ptr<Clip>> _leaving;
    std::string _cursor = "arrow";
    std::function<void(const std::string&)> _cursorChanged;
};

} // namespace platform::clips
