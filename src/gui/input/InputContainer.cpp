/*
 * Keeps the hub in a function-local static that the members reach through hub(), so null and never
 * set look the same: exists is false and both getters throw std::logic_error.
 */
#include "gui/input/InputContainer.h"

#include "gui/input/InputDevices.h"

#include <stdexcept>

std::shared_ptr<InputDevices>& InputContainer::hub() {
    static std::shared_ptr<InputDevices> registered;
    return registered;
}

void InputContainer::init(std::shared_ptr<InputDevices> devices) {
    hub() = std::move(devices);
}

InputDevices& InputContainer::inputt() {
    return *shared();
}

std::shared_ptr<InputDevices> InputContainer::shared() {
    if (!hub())
        throw std::logic_error("InputContainer must be initialised");
    return hub();
}

bool InputContainer::exists() {
    return hub() != nullptr;
}
