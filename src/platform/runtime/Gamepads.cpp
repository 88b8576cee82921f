#include "platform/runtime/Gamepads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

constexpr std::array<std::pair<Uint8, const char*>, 4> hatDirections{
    {{SDL_HAT_UP, "UP"}, {SDL_HAT_DOWN, "DOWN"}, {SDL_HAT_LEFT, "LEFT"}, {SDL_HAT_RIGHT, "RIGHT"}}};

double axisValue(Sint16 raw) {
    return std::clamp(double(raw) / 32767.0, -1.0, 1.0);
}

} // namespace

Gamepad::Gamepad(SDL_Joystick* joystick) : _joystick(joystick), _id(SDL_JoystickInstanceID(joystick)) {
    const char* name = SDL_JoystickName(joystick);
    _name = name != nullptr ? name : "";
    const int buttons = std::max(0, SDL_JoystickNumButtons(joystick));
    const int axes = std::max(0, SDL_JoystickNumAxes(joystick));
    const int hats = std::max(0, SDL_JoystickNumHats(joystick));
    for (int b = 0; b < buttons; ++b) {
        _controls.push_back("BUTTON_" + std::to_string(b));
        _values.push_back(SDL_JoystickGetButton(joystick, b) != 0 ? 1.0 : 0.0);
    }
    _firstAxis = _controls.size();
    for (int a = 0; a < axes; ++a) {
        _controls.push_back("AXIS_" + std::to_string(a));
        _values.push_back(axisValue(SDL_JoystickGetAxis(joystick, a)));
    }
    _firstHat = _controls.size();
    for (int h = 0; h < hats; ++h) {
        const Uint8 state = SDL_JoystickGetHat(joystick, h);
        for (const auto& [bit, direction] : hatDirections) {
            _controls.push_back("HAT_" + std::to_string(h) + "_" + direction);
            _values.push_back((state & bit) != 0 ? 1.0 : 0.0);
        }
    }
}

Gamepad::~Gamepad() {
    SDL_JoystickClose(_joystick);
}

std::optional<double> Gamepad::value(std::string_view control) const {
    const auto found = std::find(_controls.begin(), _controls.end(), control);
    if (found == _controls.end())
        return std::nullopt;
    return _values[std::size_t(found - _controls.begin())];
}

bool Gamepad::set(std::size_t index, double value) {
    if (index >= _values.size() || _values[index] == value)
        return false;
    _values[index] = value;
    return true;
}

Gamepads::Gamepads(Callbacks callbacks) : _callbacks(std::move(callbacks)) {
    // Controllers are heard while another window has the focus too: the offscreen window of tests never has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    _supported = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (_supported)
        SDL_JoystickEventState(SDL_ENABLE);
}

Gamepads::~Gamepads() {
    _devices.clear();
    if (_supported)
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void Gamepads::start() {
    if (!_supported)
        return;
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
        open(index);
}

void Gamepads::open(int deviceIndex) {
    // A device opened at start is usually announced again by the system's own notice; it is opened once.
    if (find(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr)
        return;
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr)
        return;
    _devices.push_back(std::make_unique<Gamepad>(joystick));
    if (_callbacks.added)
        _callbacks.added(*_devices.back());
}

Gamepad* Gamepads::find(std::int32_t id) const {
    for (const auto& device : _devices) {
        if (device->id() == id)
            return device.get();
    }
    return nullptr;
}

void Gamepads::change(std::int32_t id, std::size_t control, double value) {
    Gamepad* pad = find(id);
    if (pad == nullptr || !pad->set(control, value))
        return;
    if (_callbacks.changed)
        _callbacks.changed(*pad, pad->_controls[control], value);
}

bool Gamepads::handle(const SDL_Event& event) {
    if (!_supported)
        return false;
    switch (event.type) {
    case SDL_JOYDEVICEADDED: open(event.jdevice.which); return true;
    case SDL_JOYDEVICEREMOVED: {
        const auto found = std::find_if(_devices.begin(), _devices.end(),
                                        [&](const auto& device) { return device->id() == event.jdevice.which; });
        if (found != _devices.end()) {
            const auto device = std::move(*found);
            _devices.erase(found);
            if (_callbacks.removed)
                _callbacks.removed(*device);
        }
        return true;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (const Gamepad* pad = find(event.jbutton.which); pad != nullptr && event.jbutton.button < pad->_firstAxis)
            change(event.jbutton.which, event.jbutton.button, event.jbutton.state == SDL_PRESSED ? 1.0 : 0.0);
        return true;
    case SDL_JOYAXISMOTION:
        if (const Gamepad* pad = find(event.jaxis.which))
            change(event.jaxis.which, pad->_firstAxis + event.jaxis.axis, axisValue(event.jaxis.value));
        return true;
    case SDL_JOYHATMOTION:
        if (const Gamepad* pad = find(event.jhat.which)) {
            const std::size_t first = pad->_firstHat + std::size_t(event.jhat.hat) * hatDirections.size();
            for (std::size_t d = 0; d < hatDirections.size(); ++d)
                change(event.jhat.which, first + d, (event.jhat.value & hatDirections[d].first) != 0 ? 1.0 : 0.0);
        }
        return true;
    default: return false;
    }
}

} // namespace platform
