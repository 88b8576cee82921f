#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// SDL's own names for its handle types.
struct _SDL_Joystick;       // NOLINT(bugprone-reserved-identifier)
struct _SDL_GameController; // NOLINT(bugprone-reserved-identifier)
union SDL_Event;

namespace platform {

/// One connected game controller, as a list of controls with text ids and values: "BUTTON_<n>" (0 or 1),
/// "AXIS_<n>" (-1 to 1) and "HAT_<n>_UP", "_DOWN", "_LEFT", "_RIGHT" (0 or 1). The numbers are those the system
/// gives the device's buttons, axes and hats, so which button is which depends on the kind of device, told by its
/// name.
///
/// A device the system knows the layout of also has the controls of the standard pad, named by their place
/// rather than their number: "A", "B", "X", "Y" (bottom, right, left and top face buttons), "BACK", "GUIDE",
/// "START", "DPUP", "DPDOWN", "DPLEFT", "DPRIGHT", "LEFTSHOULDER", "RIGHTSHOULDER", "LEFTSTICK", "RIGHTSTICK",
/// and the axes "LEFTX", "LEFTY", "RIGHTX", "RIGHTY", "LEFTTRIGGER", "RIGHTTRIGGER". One table of these serves
/// every such pad; a press then changes both the numbered and the named control.
class Gamepad {
public:
    explicit Gamepad(int deviceIndex);
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    std::int32_t id() const { return _id; }
    const std::string& name() const { return _name; }
    /// Whether the named controls of the standard pad are there.
    bool standardLayout() const { return _controller != nullptr; }
    const std::vector<std::string>& controls() const { return _controls; }
    /// None for an id the device does not have.
    std::optional<double> value(std::string_view control) const;

private:
    friend class Gamepads;
    /// Sets a control's value; returns whether it changed.
    bool set(std::size_t index, double value);
    void add(std::string id, double value);
    void addStandardControls();
    static std::optional<std::size_t> at(const std::vector<int>& indices, int which);

    _SDL_Joystick* _joystick = nullptr;
    _SDL_GameController* _controller = nullptr;
    std::int32_t _id;
    std::string _name;
    std::vector<std::string> _controls;
    std::vector<double> _values;
    std::size_t _firstAxis = 0;
    std::size_t _firstHat = 0;
    std::vector<int> _standardButtons;
    std::vector<int> _standardAxes;
};

/// Notices of the controllers; unset callbacks are skipped.
struct GamepadCallbacks {
    std::function<void(const Gamepad&)> added{};
    std::function<void(const Gamepad&)> removed{};
    std::function<void(const Gamepad&, const std::string& control, double value)> changed{};
};

/// The game controllers. The devices already connected at `start` are opened and announced then, since the system
/// does not always tell of them again; later ones are announced as they arrive. Every change of a control's value
/// is announced with the new value.
class Gamepads {
public:
    using Callbacks = GamepadCallbacks;

    explicit Gamepads(Callbacks callbacks = {});
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    Callbacks& callbacks() { return _callbacks; }
    /// Whether the system offers controller input at all.
    bool supported() const { return _supported; }
    /// Opens and announces the devices connected now.
    void start();
    /// Handles one window-system event; returns whether it was a controller's.
    bool handle(const SDL_Event& event);
    /// The connected devices, oldest first.
    const std::vector<std::unique_ptr<Gamepad>>& devices() const { return _devices; }

private:
    void open(int deviceIndex);
    Gamepad* find(std::int32_t id) const;
    void change(std::int32_t id, std::size_t control, double value);

    Callbacks _callbacks;
    bool _supported = false;
    std::vector<std::unique_ptr<Gamepad>> _devices;
};

} // namespace platform
