#pragma once

#include "platform/base/EventDispatcher.h"

/// The controller of a model-view-controller triple: its `update` runs the model's and the view's.
class Controller : public platform::EventDispatcher {
public:
    virtual void update() {}
    virtual void unload() {}

protected:
    void passOnEvent(platform::Event& event) { dispatchEvent(event); }
};
