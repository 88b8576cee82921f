#pragma once

#include "platform/base/Geometry.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

class LevelStyle;
class MarrowickStyle;

/// The per-level editing flags and wind. Every level read from a document gets the defaults, so in play all
/// editing flags are on, there is no wind and the level does not start by itself.
class LevelOptions {
public:
    static constexpr double MAX_WIND = 2;

    LevelOptions(bool editBones = true, bool editMuscles = true, bool controlMuscles = true, bool startStop = true,
                 std::optional<std::string> overlayClass = {}, platform::Vec2 wind = {},
                 platform::Vec2 overviewAnchor = {100, 100}, platform::Vec2 goal = {700, 0},
                 const LevelStyle* levelStyle = nullptr, const MarrowickStyle* marrowickStyle = nullptr,
                 bool allowOtherMuscleType = true);

    LevelOptions clone() const { return *this; }

    bool editBones;
    bool editMuscles;
    bool controlMuscles;
    /// Play input is on: presses and releases reach the arena only while this holds.
    bool startStop;
    std::optional<std::string> overlayClass;
    platform::Vec2 overviewAnchor;
    platform::Vec2 goal;
    const LevelStyle* levelStyle;
    const MarrowickStyle* marrowickStyle;
    bool allowOtherMuscleType;

    platform::Vec2 wind() const { return _wind; }
    /// Components under 0.001 become exactly 0, so a wind turned to a quarter has no stray sideways push.
    void setWind(platform::Vec2 wind);
    double windForcePercent() const;
    void setWindForcePercent(double force, double angle);
    double windAngle() const;
    void setWindAngle(double angle);

    /// Starts again at once after a stop: only when neither bones nor muscles may be edited.
    bool autostart() const { return !editBones && !editMuscles; }

    /// Appends the `options` element to `parent`.
    pugi::xml_node toXml(pugi::xml_node parent) const;
    std::string toString() const;
    /// The defaults for a null element.
    static LevelOptions fromXML(pugi::xml_node element);

private:
    platform::Vec2 _wind;
};
