#pragma once

#include "gui/input/MouseEvent.h"
#include "gui/mvc/MoveZoomSprite.h"
#include "platform/scene/DisplayEvents.h"

/// The view of a model-view-controller triple: a movable, zoomable canvas as its first child, and key and pointer
/// hooks fed by the input hub. Its set-up makes the canvas and subscribes the hooks, so making a view before the hub
/// exists throws. The wheel hook is never subscribed here; a view that wants it subscribes it itself.
class View : public MoveZoomSprite {
public:
    virtual void update() {}
    /// Drops the listeners registered on the view, then unsubscribes its hooks from the hub.
    virtual void unload();

protected:
    void setUp() override;

    virtual void mouseDown(MouseEvent&) {}
    virtual void mouseMove(MouseEvent&) {}
    virtual void mouseUp(MouseEvent&) {}
    virtual void mouseWheel(MouseEvent&) {}
    virtual void keyDown(platform::KeyboardEvent&) {}
    virtual void keyUp(platform::KeyboardEvent&) {}

    void passOnEvent(platform::Event& event) { dispatchEvent(event); }
};
