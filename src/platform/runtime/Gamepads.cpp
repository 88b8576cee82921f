/*
 * Opens game controllers through SDL and keeps the latest value of their buttons, axes and hat
 * directions as named controls from -1 to 1. `start` and the device notices add pads; `handle`
 * turns input events into a slot number for `change`, which stores the value and tells the game
 * only if it differs. Slots run in a fixed order: buttons, axes, hats, then the standard controls
 * where SDL knows the layout. Pads are looked up by instance id but opened by device index, and
 * the two must not be mixed.
 */
#include "platform/runtime/Gamepads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {
namespace {

// This order is also the slot order within a hat: the constructor adds controls by it and `handle`
// counts on it. A diagonal sets two bits, so two directions read 1.
constexpr std::array<std::pair<Uint8, const char*>, 4> hatDirections{
    {{SDL_HAT_UP, "UP"}, {SDL_HAT_DOWN, "DOWN"}, {SDL_HAT_LEFT, "LEFT"}, {SDL_HAT_RIGHT, "RIGHT"}}};

// The raw range is lopsided: -32768 / 32767 falls just below -1 and is clamped.
double axisValue(Sint16 raw) {
    return std::clamp(double(raw) / 32767.0, -1.0, 1.0);
}

} // namespace

Gamepad::Gamepad(int deviceIndex) : _joystick(SDL_JoystickOpen(deviceIndex)), _id(SDL_JoystickInstanceID(_joystick)) {
    const char* name = SDL_JoystickName(_joystick);
    _name = name != nullptr ? name : "";
    // SDL answers -1 for a joystick that failed to open; taken as zero, it adds no controls, and
    // `open` then drops the pad.
    const int buttons = std::max(0, SDL_JoystickNumButtons(_joystick));
    const int axes = std::max(0, SDL_JoystickNumAxes(_joystick));
    const int hats = std::max(0, SDL_JoystickNumHats(_joystick));
    for (int b = 0; b < buttons; ++b)
        add("BUTTON_" + std::to_string(b), SDL_JoystickGetButton(_joystick, b) != 0 ? 1.0 : 0.0);
    // With 10 buttons, 6 axes and 1 hat, `_firstAxis` is 10, `_firstHat` is 16, the hat fills 16
    // to 19 and the standard controls start at 20.
    _firstAxis = _controls.size();
    for (int a = 0; a < axes; ++a)
        add("AXIS_" + std::to_string(a), axisValue(SDL_JoystickGetAxis(_joystick, a)));
    _firstHat = _controls.size();
    for (int h = 0; h < hats; ++h) {
        const Uint8 state = SDL_JoystickGetHat(_joystick, h);
        for (const auto& [bit, direction] : hatDirections)
            add("HAT_" + std::to_string(h) + "_" + direction, (state & bit) != 0 ? 1.0 : 0.0);
    }
    if (SDL_IsGameController(deviceIndex) == SDL_TRUE) {
        _controller = SDL_GameControllerOpen(deviceIndex);
        if (_controller != nullptr)
            addStandardControls();
    }
}

void Gamepad::addStandardControls() {
    auto upper = [](const char* text) {
        std::string id = text != nullptr ? text : "";
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        return id;
    };
    _standardButtons.assign(SDL_CONTROLLER_BUTTON_MAX, -1);
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
        const auto button = SDL_GameControllerButton(b);
        if (SDL_GameControllerHasButton(_controller, button) == SDL_TRUE) {
            _standardButtons[std::size_t(b)] = int(_controls.size());
            add(upper(SDL_GameControllerGetStringForButton(button)),
                SDL_GameControllerGetButton(_controller, button) != 0 ? 1.0 : 0.0);
        }
    }
    _standardAxes.assign(SDL_CONTROLLER_AXIS_MAX, -1);
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
        const auto axis = SDL_GameControllerAxis(a);
        if (SDL_GameControllerHasAxis(_controller, axis) == SDL_TRUE) {
            _standardAxes[std::size_t(a)] = int(_controls.size());
            add(upper(SDL_GameControllerGetStringForAxis(axis)),
                axisValue(SDL_GameControllerGetAxis(_controller, axis)));
        }
    }
}

// The two lists grow together, so one index serves both the name and the value.
void Gamepad::add(std::string id, double value) {
    _controls.push_back(std::move(id));
    _values.push_back(value);
}

// Nothing comes back for a control the pad lacks (-1), nor for a pad without a standard layout,
// whose tables are empty.
std::optional<std::size_t> Gamepad::at(const std::vector<int>& indices, int which) {
    if (which < 0 || std::size_t(which) >= indices.size() || indices[std::size_t(which)] < 0)
        return std::nullopt;
    return std::size_t(indices[std::size_t(which)]);
}

Gamepad::~Gamepad() {
    if (_controller != nullptr)
        SDL_GameControllerClose(_controller);
    SDL_JoystickClose(_joystick);
}

std::optional<double> Gamepad::value(std::string_view control) const {
    const auto found = std::find(_controls.begin(), _controls.end(), control);
    if (found == _controls.end())
        return std::nullopt;
    return _values[std::size_t(found - _controls.begin())];
}

// False for an unchanged value as well as a bad index, which keeps repeats from reaching the game.
bool Gamepad::set(std::size_t index, double value) {
    if (index >= _values.size() || _values[index] == value)
        return false;
    _values[index] = value;
    return true;
}

Gamepads::Gamepads(Callbacks callbacks) : _callbacks(std::move(callbacks)) {
    // Controllers are heard while another window has the focus too: the offscreen window of tests never has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Starting this subsystem starts SDL's joystick one too. If it fails, `start` and `handle` do
    // nothing.
    _supported = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (_supported)
        SDL_JoystickEventState(SDL_ENABLE);
}

Gamepads::~Gamepads() {
    // Pads close their SDL handles here, while the subsystem is still up.
    _devices.clear();
    if (_supported)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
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
    auto pad = std::make_unique<Gamepad>(deviceIndex);
    if (pad->_joystick == nullptr)
        return;
    // Stored before the callback, so the pad can already be found by id; being held by pointer, it
    // keeps its address as the list grows.
    _devices.push_back(std::move(pad));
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
    // `which` is a device index in this event but an instance id in the others handled here.
    case SDL_JOYDEVICEADDED: open(event.jdevice.which); return true;
    case SDL_JOYDEVICEREMOVED: {
        const auto found = std::find_if(_devices.begin(), _devices.end(),
                                        [&](const auto& device) { return device->id() == event.jdevice.which; });
        if (found != _devices.end()) {
            // Taken out of the list first, so the callback gets a pad that is no longer listed but
            // still alive; it closes on leaving this block.
            const auto device = std::move(*found);
            _devices.erase(found);
            if (_callbacks.removed)
                _callbacks.removed(*device);
        }
        return true;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // Without the bound, button 10 of a 10-button pad would write to its first axis.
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
            // The event carries the hat's whole state, so all four directions are offered; going
            // from up to up-right reports just RIGHT.
            for (std::size_t d = 0; d < hatDirections.size(); ++d)
                change(event.jhat.which, first + d, (event.jhat.value & hatDirections[d].first) != 0 ? 1.0 : 0.0);
        }
        return true;
    // A press on a known controller arrives as a joystick event as well, so both its BUTTON_
    // control and its standard name change.
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const Gamepad* pad = find(event.cbutton.which)) {
            if (const auto index = Gamepad::at(pad->_standardButtons, event.cbutton.button))
                change(event.cbutton.which, *index, event.cbutton.state == SDL_PRESSED ? 1.0 : 0.0);
        }
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (const Gamepad* pad = find(event.caxis.which)) {
            if (const auto index = Gamepad::at(pad->_standardAxes, event.caxis.axis))
                change(event.caxis.which, *index, axisValue(event.caxis.value));
        }
        return true;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMAPPED: return true;
    default: return false;
    }
}

} // namespace platform
