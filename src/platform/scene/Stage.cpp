/*
 * Connects the window to the display tree. Input in window pixels is mapped through the viewport
 * to stage coordinates and dispatched to a target; render maps the other way, with GL's viewport
 * and scissor set to the same rectangle. advanceFrame moves time on and render only draws, so
 * either can run without the other.
 */
#include "platform/scene/Stage.h"

#include "platform/base/Color.h"
#include "platform/scene/GpuContext.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>

namespace platform {

void Stage::setStageSize(double width, double height) {
    _stageWidth = width;
    _stageHeight = height;
}

void Stage::resize(int windowWidth, int windowHeight) {
    _windowWidth = windowWidth;
    _windowHeight = windowHeight;
    // The viewport follows the window only until setViewport is called; after that, the caller
    // must update it on a resize.
    if (!_viewportSet)
        _viewport = {0, 0, double(windowWidth), double(windowHeight)};
    ResizeEvent event(windowWidth, windowHeight);
    dispatchEvent(event);
}

void Stage::setViewport(const Rect& viewport) {
    _viewport = viewport;
    _viewportSet = true;
}

Vec2 Stage::windowToStage(Vec2 window) const {
    if (_viewport.empty())
        return window;
    // With a 1920 x 1080 viewport at (0, 60) and a 960 x 540 stage, window point (960, 600)
    // becomes (480, 270).
    return {(window.x - _viewport.x) * _stageWidth / _viewport.width,
            (window.y - _viewport.y) * _stageHeight / _viewport.height};
}

std::shared_ptr<DisplayObject> Stage::hitTest(Vec2 local) {
    if (auto hit = DisplayObjectContainer::hitTest(local))
        return hit;
    // Touches on empty parts of the stage still reach the stage's own listeners.
    if (local.x < 0 || local.y < 0 || local.x > _stageWidth || local.y > _stageHeight)
        return nullptr;
    return self<DisplayObject>();
}

Rect Stage::getBounds(const DisplayObject* targetSpace) const {
    return transformationMatrixTo(targetSpace).boundsOf(Rect{0, 0, _stageWidth, _stageHeight});
}

void Stage::touch(int id, TouchPhase phase, double windowX, double windowY) {
    const Vec2 position = windowToStage({windowX, windowY});
    Touch touch;
    if (const auto known = _touches.find(id); known != _touches.end())
        touch = known->second;
    else
        touch.previousGlobal = position;
    // The target is held weakly, so a touch whose object has been destroyed is aimed afresh at
    // whatever lies under it.
    if (phase == TouchPhase::Began || phase == TouchPhase::Hover || touch.target.expired())
        touch.target = hitTest(position);
    // A point in the letterbox bars hits nothing, and the stage takes it, so the lock below yields
    // an object.
    if (touch.target.expired())
        touch.target = self<DisplayObject>();
    touch.id = id;
    touch.phase = phase;
    if (_touches.contains(id))
        touch.previousGlobal = touch.global;
    touch.global = position;

    // The record is updated before the dispatch, so a listener that feeds in another touch finds
    // current state.
    if (phase == TouchPhase::Ended)
        _touches.erase(id);
    else
        _touches[id] = touch;

    const auto target = touch.target.lock();
    TouchEvent event({touch});
    target->dispatchBubbling(event);
}

bool Stage::key(unsigned keyCode, bool down, unsigned charCode, bool ctrl, bool alt, bool shift) {
    KeyboardEvent event(down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, keyCode, charCode, ctrl, alt, shift);
    dispatchBubbling(event);
    return event.isDefaultPrevented();
}

void Stage::advanceFrame(double seconds) {
    ++_frameCount;
    EnterFrameEvent event(seconds);
    // Listeners run before the scheduler, so an animatable they add already advances in this frame
    // unless the scheduler is paused.
    broadcast(event);
    _scheduler.advanceTime(seconds);
}

void Stage::render() {
    GpuContext::require();
    const auto start = std::chrono::steady_clock::now();

    // glClear obeys the scissor but not the viewport, so the test must be off for the bars to be
    // cleared too.
    glDisable(GL_SCISSOR_TEST);
    if (clearBeforeRender) {
        glViewport(0, 0, _windowWidth, _windowHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const auto left = GLint(std::lround(_viewport.x));
    const auto width = GLsizei(std::lround(_viewport.width));
    const auto height = GLsizei(std::lround(_viewport.height));
    // GL counts from the bottom edge: in a window 1200 high, a viewport at y 60 and 1080 high
    // starts at 60.
    const auto bottom = GLint(_windowHeight - std::lround(_viewport.y) - height);
    glViewport(left, bottom, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, width, height);
    if (clearBeforeRender) {
        const Color background = Color::rgb(backgroundColor);
        glClearColor(background.r, background.g, background.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    _renderer.beginFrame(_stageWidth, _stageHeight);
    DisplayObjectContainer::render(_renderer);
    _renderer.endFrame();
    glDisable(GL_SCISSOR_TEST);

    _lastDrawCalls = _renderer.drawCalls();
    _lastRenderMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace platform
