/*
 * Turns the name of a clicked button into a request for new terrain, an open or closed panel, or a
 * change to the edit's options. Names are tried in a fixed order: panel buttons, the terrain
 * table, single names, then the prefixes for force, direction and style. The constructor derives
 * the wind angle and its marks from the options it is given, and later clicks update options and
 * marks together. Nothing is drawn here; the owner reads the state back after a click.
 */
#include "screens/levelEditor/TerrainEditorToolbar.h"

#include "core/utils/LogUtils.h"
#include "platform/base/NumberText.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double ANGLE_TOLERANCE = 1e-9;

const std::pair<const char*, double> DIRECTIONS[] = {
    {"N", 0.5 * pi}, {"NE", 0.25 * pi}, {"E", 0},  {"SE", 1.75 * pi},
    {"S", 1.5 * pi}, {"SW", 1.25 * pi}, {"W", pi}, {"NW", 0.75 * pi},
};

const std::pair<const char*, const char*> PANEL_BUTTONS[] = {{"fruit", "panelFruit"},
                                                             {"windForce", "panelWindForce"},
                                                             {"windDirection", "panelWindDirection"},
                                                             {"style", "panelStyle"}};

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool startsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, because substr would throw on a start of npos.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

TerrainEditorToolbar::TerrainEditorToolbar(LevelOptions options, int levelStyleId, std::function<void(Add)> addTerrain)
    : _options(std::move(options)), _levelStyleId(levelStyleId), _addTerrain(std::move(addTerrain)) {
    _windAngle = _options.windAngle();
    _markedDirection = "direction" + directionOf(_windAngle);
    // A force of 0.7 marks "force7"; the cast drops any remainder, so 0.75 marks it too.
    _markedForce = "force" + std::to_string(static_cast<int>(_options.windForcePercent() * 10));
}

std::vector<std::string> TerrainEditorToolbar::baseButtons(bool developerMode) {
    // The order counts for more than looks: the view measures the lower edge of the toolbar's
    // strip from the last name.
    std::vector<std::string> names{"terrainSquare", "terrainCircle", "rockSquare", "rockCircle",
                                   "fruit",         "water",         "lava",       "windForce",
                                   "windDirection", "style",         "allowBones", "allowMuscles"};
    if (developerMode) {
        names.emplace_back("allowControl");
        names.emplace_back("allowStop");
    }
    return names;
}

double TerrainEditorToolbar::windAngleOf(const std::string& suffix) {
    for (const auto& [name, angle] : DIRECTIONS)
        if (suffix == name)
            return angle;
    LogUtils::logError("Unexpected wind direction: " + suffix);
    return 0;
}

std::string TerrainEditorToolbar::directionOf(double angle) {
    // A level's wind gives its angle within a half turn either way, and not always to the last digit.
    const double turn = 2 * pi;
    // Brings the angle into one turn from 0: minus half pi becomes 1.5 pi, which is "S". An angle
    // a hair below a full turn stays there, so the loop also compares with a turn taken off, and
    // that finds "E".
    const double within = angle - turn * std::floor(angle / turn);
    for (const auto& [name, value] : DIRECTIONS)
        if (std::abs(within - value) < ANGLE_TOLERANCE || std::abs(within - value - turn) < ANGLE_TOLERANCE)
            return name;
    LogUtils::logError("Unexpected wind angle: " + platform::NumberText::format(angle));
    return "E";
}

void TerrainEditorToolbar::buttonClicked(const std::string& name) {
    const std::optional<std::string> wasOpen = std::exchange(_currentPanel, std::nullopt);
    // Full names go before the prefixes further down; otherwise "style" would be taken for a style
    // choice with no number behind it.
    for (const auto& [button, panel] : PANEL_BUTTONS)
        if (name == button) {
            // Clicking the button of the panel that was open leaves it closed.
            if (wasOpen != panel)
                _currentPanel = panel;
            return;
        }
    const struct {
        const char* button;
        TerrainKind terrain;
        bool round;
    } adds[] = {{"terrainSquare", TerrainKind::Static, false}, {"terrainCircle", TerrainKind::Static, true},
                {"rockSquare", TerrainKind::Dynamic, false},   {"rockCircle", TerrainKind::Dynamic, true},
                {"water", TerrainKind::Water, false},          {"lava", TerrainKind::Moving, false},
                {"common", TerrainKind::Cherry, false},        {"uncommon", TerrainKind::Apple, false}};
    for (const auto& add : adds)
        if (name == add.button) {
            if (_addTerrain)
                _addTerrain({add.terrain, add.round});
            return;
        }
    if (name == "rare") {
        LogUtils::logError("Couldn't get terrain for button: " + name);
    } else if (name == "allowBones") {
        _options.editBones = !_options.editBones;
    } else if (name == "allowMuscles") {
        _options.editMuscles = !_options.editMuscles;
    } else if (name == "allowControl") {
        _options.controlMuscles = !_options.controlMuscles;
    } else if (name == "allowStop") {
        _options.startStop = !_options.startStop;
    } else if (startsWith(name, "force")) {
        const auto force = platform::NumberText::parseDouble(name.substr(5));
        if (!force || *force < 0 || *force > 10) {
            LogUtils::logError("Unknown button pressed in TerrainEditorGui: " + name);
            return;
        }
        // "force7" sets 0.7, at the angle chosen last.
        _options.setWindForcePercent(std::trunc(*force) / 10, _windAngle);
        _markedForce = name;
    } else if (startsWith(name, "direction")) {
        _windAngle = windAngleOf(name.substr(9));
        _options.setWindAngle(_windAngle);
        _markedDirection = name;
    } else if (startsWith(name, "style")) {
        const auto style = platform::NumberText::parseDouble(name.substr(5));
        if (!style || *style < 1 || *style > 4) {
            LogUtils::logError("Unknown button pressed in TerrainEditorGui: " + name);
            return;
        }
        _levelStyleId = static_cast<int>(*style);
    } else {
        LogUtils::logError("Unknown button pressed in TerrainEditorGui: " + name);
    }
}

void TerrainEditorToolbar::setOverlayName(const std::string& text) {
    const std::string t = trimmed(text);
    // The trimmed copy serves only this test: a real name is stored with its spaces, and no
    // overlay is stored as an empty string.
    if (t.empty() || t == "null" || t == "Overlay Name")
        _options.overlayClass = std::string();
    else
        _options.overlayClass = text;
}
