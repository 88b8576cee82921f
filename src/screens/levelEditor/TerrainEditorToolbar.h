#pragma once

#include "screens/levelEditor/TerrainEditorModel.h"
#include "world/levels/LevelOptions.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What the terrain editor's toolbar does with a click on one of its named buttons: add a kind of terrain, open or
/// close one of its four panels, switch an option, or set the wind or the level style of the edit's option set.
///
/// At most one panel is open; every click closes it first, so choosing a value in a panel closes that panel.
class TerrainEditorToolbar {
public:
    struct Add {
        TerrainKind terrain;
        bool round;
    };

    TerrainEditorToolbar(LevelOptions options, int levelStyleId, std::function<void(Add)> addTerrain);

    /// The base buttons in toolbar order; the last two only in developer mode.
    static std::vector<std::string> baseButtons(bool developerMode);

    void buttonClicked(const std::string& name);

    const LevelOptions& levelOptions() const { return _options; }
    int levelStyleId() const { return _levelStyleId; }
    const std::optional<std::string>& currentPanel() const { return _currentPanel; }
    /// The button marked in a value panel ("force7", "directionNE", "style3").
    const std::string& markedForce() const { return _markedForce; }
    const std::string& markedDirection() const { return _markedDirection; }

    /// The wind angle of a direction suffix ("N" is straight up, a quarter turn from "E"); an unknown
    /// suffix gives 0.
    static double windAngleOf(const std::string& suffix);
    /// The suffix of an angle that is one of the eight, in whole turns either way; any other gives "E", logged.
    static std::string directionOf(double angle);

    /// The overlay name as typed: blank, "null" or the placeholder "Overlay Name" leave no overlay.
    void setOverlayName(const std::string& text);

private:
    LevelOptions _options;
    int _levelStyleId;
    std::function<void(Add)> _addTerrain;
    std::optional<std::string> _currentPanel;
    double _windAngle;
    std::string _markedForce;
    std::string _markedDirection;
};
