#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/DisplayObjectContainer.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scheduler.h"

#include <cstdint>
#include <map>
#include <memory>

namespace platform {

/// The root of the GPU display tree. It draws the tree in stage coordinates (960 x 540 by default) into a viewport
/// of the window, clearing the rest of the window to black (the letterbox bars), and takes the runtime's input as
/// plain calls: window pixels for touches, key codes for keys, seconds for frames.
///
/// A touch is dispatched, bubbling, on the touchable object under it (the stage when there is none); a touch that
/// began keeps its object until it ends, wherever it moves. Several touches are told apart by id.
class Stage : public DisplayObjectContainer {
public:
    static constexpr double DESIGN_WIDTH = 960;
    static constexpr double DESIGN_HEIGHT = 540;

    double stageWidth() const { return _stageWidth; }
    double stageHeight() const { return _stageHeight; }
    void setStageSize(double width, double height);

    /// The window's drawable size in pixels; dispatches "resize" (a `ResizeEvent`) on the stage.
    void resize(int windowWidth, int windowHeight);
    int windowWidth() const { return _windowWidth; }
    int windowHeight() const { return _windowHeight; }
    /// Where the stage is drawn in the window, in pixels from the top-left corner. Until set: the whole window.
    const Rect& viewport() const { return _viewport; }
    void setViewport(const Rect& viewport);

    std::uint32_t backgroundColor = 0x000000;
    /// Off, the stage draws over what the window already shows (a second layer drawn after another), clearing
    /// nothing.
    bool clearBeforeRender = true;

    /// A touch at window pixel (x, y).
    void touch(int id, TouchPhase phase, double windowX, double windowY);
    /// A key went down or up; true when a listener prevented its default action.
    bool key(unsigned keyCode, bool down, unsigned charCode = 0, bool ctrl = false, bool alt = false,
             bool shift = false);
    /// One frame: "enterFrame" to every listening object of the tree, then the scheduler.
    void advanceFrame(double seconds);
    /// Draws the tree into the current GL context.
    void render();
    using DisplayObjectContainer::render;

    Scheduler& scheduler() { return _scheduler; }
    Renderer& renderer() { return _renderer; }
    /// Draw calls and time of the last `render`, and the frames advanced so far.
    int drawCalls() const { return _lastDrawCalls; }
    double renderMilliseconds() const { return _lastRenderMilliseconds; }
    std::uint64_t frameCount() const { return _frameCount; }

    /// A window point in stage coordinates.
    Vec2 windowToStage(Vec2 window) const;

    std::shared_ptr<DisplayObject> hitTest(Vec2 local) override;
    Rect getBounds(const DisplayObject* targetSpace) const override;

private:
    double _stageWidth = DESIGN_WIDTH;
    double _stageHeight = DESIGN_HEIGHT;
    int _windowWidth = int(DESIGN_WIDTH);
    int _windowHeight = int(DESIGN_HEIGHT);
    Rect _viewport{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT};
    bool _viewportSet = false;

    Scheduler _scheduler;
    Renderer _renderer;
    std::map<int, Touch> _touches;
    int _lastDrawCalls = 0;
    double _lastRenderMilliseconds = 0;
    std::uint64_t _frameCount = 0;
};

} // namespace platform
