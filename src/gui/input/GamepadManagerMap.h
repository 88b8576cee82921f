#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Which control of one kind of controller is which button. Control ids are the runtime's ("BUTTON_<n>"), an
/// empty field is a role the kind lacks, and the kind is told by a text its device name contains.
///
/// Controllers the system itself knows get the `gameController` map instead, whose ids are the system's names of
/// the standard layout's buttons ("dpup", "a", "start"...): the device's own ids are read through its layout first,
/// so every such pad drives the menus whatever its name.
struct GamepadManagerMap {
    std::string idString;
    std::string up, down, left, right;
    std::string buttonTopY, buttonBottomA, buttonLeftX, buttonRightB;
    std::string back, home, menu;

    /// True when `id` is one of the map's assigned controls.
    bool isImportantControl(std::string_view id) const;

    static const GamepadManagerMap& xbox360();
    static const GamepadManagerMap& xbox360Microsoft();
    static const GamepadManagerMap& generic();
    static const GamepadManagerMap& playstation();
    static const GamepadManagerMap& ouya();
    static const GamepadManagerMap& gameController();
    /// The maps looked up by device name, in the order they are tried.
    static const std::vector<GamepadManagerMap>& ALL_MAPS();
};
