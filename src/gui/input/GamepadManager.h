#pragma once

#include "gui/input/GamepadDevice.h"
#include "gui/input/GamepadManagerMap.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Gamepads;
}

/// Lets a game controller drive the menus with the keyboard's codes: each press of one of the important controls
/// of the first connected controller becomes a key code handed to the key callback (the screen manager's key
/// handling). Releases send nothing, and the input hub never hears the pad.
///
/// Only the device at index 0 is heard; every device-added notice sets it up again, which adds no second
/// subscription. A pad the system knows is read through its standard layout with the `gameController` map; any
/// other is matched by name, falling back to the Xbox 360 map.
class GamepadManager {
public:
    using KeyCallback = std::function<void(int keyCode)>;

    /// Sets controller input up on the runtime's controllers and hands presses to `doKey`; never throws. The
    /// runtime's added and changed notices are chained: callbacks set on it before keep being called, and a second
    /// start on the same runtime replaces the first one's listeners rather than adding to them.
    static void initialize(platform::Gamepads& gamepads, KeyCallback doKey);

    /// The map of the first kind whose id text the name contains (case-sensitive), else the Xbox 360 map.
    static const GamepadManagerMap& getByName(std::string_view name);
    /// The control's id in the terms of the device's map: the system's button name for a pad read through its
    /// layout, the id itself for any other.
    static std::string mappedControl(const GamepadDevice& device, const std::string& control);

    // What the runtime's notices drive; a test hands in stand-in devices.
    static void setKeyCallback(KeyCallback doKey);
    static void initDevice(std::span<const GamepadDevice* const> devices);
    static void controlChanged(const GamepadDevice* device, const std::string& control, double value);
    /// Forgets the callback, the subscriptions and the runtime.
    static void reset();
};
