#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/clips/Clip.h"
#include "platform/runtime/Timers.h"
#include "platform/scene/DisplayObject.h"

#include <functional>
#include <memory>
#include <string>

/// A short text shown beside the pointer once it has rested 700 ms on an object, fading in over 200 ms. It serves
/// native clips (the managed buttons) and GPU display objects alike, and is always drawn on the native menu layer,
/// above the GPU layer. One tooltip is hovered at a time, and all share one drawn clip (`SprTooltip`, with the text
/// field `message` and the background `bg`). Once shown it stays where it was placed until the hover ends.
class QuibTooltip : public platform::Object {
public:
    static constexpr double HOVER_MILLIS = 700;
    static constexpr double FADE_MILLIS = 200;

    static std::shared_ptr<QuibTooltip> forClip(const std::shared_ptr<platform::clips::Clip>& object, std::string text);
    static std::shared_ptr<QuibTooltip> forDisplayObject(const std::shared_ptr<platform::DisplayObject>& object,
                                                         std::string text);
    /// Where the shared clip comes from (the clip library's `SprTooltip`); a plain box drawn by code until set.
    static void setClipSource(std::function<std::shared_ptr<platform::clips::Clip>()> source);
    static std::shared_ptr<QuibTooltip> currentlyHoveredTooltip();
    /// The shared clip, made on first use.
    static std::shared_ptr<platform::clips::Clip> theOneGfx();
    /// Forgets the shared clip and the hovered tooltip, so that a test can start again.
    static void reset();

    explicit QuibTooltip(std::string text) : text(std::move(text)) {}

    std::string text;
    bool isHovered() const { return _hovered; }
    bool isShowing() const { return _gfx != nullptr; }
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    void startHover();
    void endHover();

private:
    void show();
    void fadeFrame();

    bool _hovered = false;
    bool _enabled = true;
    std::shared_ptr<platform::clips::Clip> _gfx;
    std::shared_ptr<platform::Timer> _timer;
    double _fadeStartTime = 0;
    platform::EventDispatcher::Key _frameKey;
    bool _fading = false;
};
