/*
 * Holds the geometry of a visual object and sends its animation requests as events. Derived
 * classes call the two animation helpers, which dispatch on the object itself; since `dispatcher`
 * returns that same object, whoever listens there receives them.
 */
#pragma once

#include "core/events/UiEvent.h"
#include "core/skins/Skinnable.h"

#include <memory>

/// A plain skinnable object, drawn by the default skin. Its position is shared with its owner, which moves the
/// object by changing it.
class SkinnableImpl : public platform::EventDispatcher, public virtual Skinnable {
public:
    static constexpr std::string_view DEFAULT_SKIN = "DefaultSkin";

    SkinnableImpl(std::shared_ptr<platform::Vec2> pos, double width, double height, double rotation = 0)
        : _pos(std::move(pos)), _width(width), _height(height), _rotation(rotation) {}

    std::string_view skinClass() const override { return DEFAULT_SKIN; }
    double width() const override { return _width; }
    double height() const override { return _height; }
    // Reads through the shared pointer on every call, so a move by the owner shows at once. The
    // pointer must not be null.
    platform::Vec2 pos() const override { return *_pos; }
    double rotation() const override { return _rotation; }
    platform::EventDispatcher& dispatcher() override { return *this; }

protected:
    void playAnimation(int id) { sendAnimation(UiEvent::PLAY_ANIMATION, id); }
    void endAnimation(int id) { sendAnimation(UiEvent::END_ANIMATION, id); }

    std::shared_ptr<platform::Vec2> _pos;
    double _width;
    double _height;
    double _rotation;

private:
    void sendAnimation(const char* type, int id) {
        UiEvent event(type);
        // The id travels in the event, so one listener per event type serves every animation.
        event.animationId = id;
        dispatchEvent(event);
    }
};
