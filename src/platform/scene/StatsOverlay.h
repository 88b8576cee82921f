#pragma once

#include "platform/scene/DisplayObjectContainer.h"

#include <cstddef>
#include <memory>

namespace platform {

class Quad;
class TextField;

/// A small panel for developers with the frame rate, the time the last frame took to draw, its draw calls and the
/// memory in use (the process's resident memory and the textures' share of it). It draws with a tiny font built into
/// it, so it works before any game font has loaded. Put it on the stage where it should show; `toggle` hides it.
///
/// The figures are taken over half a second of frames, so they can be read while they change.
class StatsOverlay : public Sprite {
public:
    static constexpr double UPDATE_INTERVAL = 0.5;
    static constexpr const char* FONT_NAME = "statsOverlayFont";

    void toggle() { visible = !visible; }

    double framesPerSecond() const { return _fps; }
    /// The text shown, one figure per line.
    std::string text() const;

    /// Resident memory of the process in bytes, 0 where it cannot be read.
    static std::size_t residentBytes();

protected:
    void setUp() override;

private:
    void onEnterFrame(Event& event);
    void refresh();

    std::shared_ptr<Quad> _background;
    std::shared_ptr<TextField> _text;
    double _fps = 0;
    double _elapsed = 0;
    int _frames = 0;
};

} // namespace platform
