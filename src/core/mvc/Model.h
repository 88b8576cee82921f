#pragma once

#include "platform/base/EventDispatcher.h"

/// The model of a model-view-controller triple: advanced once a tick by its controller.
class Model : public platform::EventDispatcher {
public:
    virtual void update() {}
    /// Drops every listener registered on the model, which also releases the views that followed it.
    virtual void unload() { removeEventListeners(); }

protected:
    void passOnEvent(platform::Event& event) { dispatchEvent(event); }
};
