#pragma once

#include "platform/clips/Clip.h"

#include <memory>

namespace platform::clips {

/// A button drawn as four states: up, over and down art, and a hit shape that is never drawn and decides where the
/// pointer reaches the button. The stage's pointer events switch the shown state: over on roll-over and release,
/// down on press, up on roll-out. A disabled button keeps its state; its pointer events still arrive, so that an
/// owner can decide what a click on it means.
class SimpleButton : public Clip {
public:
    enum class State { Up, Over, Down };

    std::shared_ptr<Clip> upState() const { return _up; }
    std::shared_ptr<Clip> overState() const { return _over; }
    std::shared_ptr<Clip> downState() const { return _down; }
    std::shared_ptr<Clip> hitState() const { return _hit; }
    void setUpState(std::shared_ptr<Clip> clip);
    void setOverState(std::shared_ptr<Clip> clip);
    void setDownState(std::shared_ptr<Clip> clip);
    void setHitState(std::shared_ptr<Clip> clip) { _hit = std::move(clip); }

    State state() const { return _state; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    Hit hitTarget(Vec2 point) override;

protected:
    void setUp() override;

private:
    void onRollOver(PointerEvent& e);
    void onRollOut(PointerEvent& e);
    void onDown(PointerEvent& e);
    void onUp(PointerEvent& e);
    void show(State state);
    std::shared_ptr<Clip> artOf(State state) const;

    std::shared_ptr<Clip> _up, _over, _down, _hit;
    State _state = State::Up;
    bool _enabled = true;
};

} // namespace platform::clips
