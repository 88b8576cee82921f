/*
 * Shares ownership of one state container with derived classes, which can also re-dispatch events
 * from it as their own.
 */
#pragma once

#include "core/mvc/StateContainer.h"

#include <memory>

/// Logic over one registry.
class Manager : public platform::EventDispatcher {
public:
    explicit Manager(std::shared_ptr<StateContainer> stateContainer) : _stateContainer(std::move(stateContainer)) {}

protected:
    void passOnEvent(platform::Event& event) { dispatchEvent(event); }

    std::shared_ptr<StateContainer> _stateContainer;
};
