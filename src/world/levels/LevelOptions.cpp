#include "world/levels/LevelOptions.h"

#include "core/styles/LevelStyle.h"
#include "core/styles/MarrowickStyle.h"
#include "platform/base/NumberText.h"

#include <cmath>
#include <sstream>

namespace {

constexpr double calmWind = 0.001;

void addVector(pugi::xml_node parent, const char* name, platform::Vec2 v) {
    auto node = parent.append_child(name);
    node.append_child("x").text().set(platform::NumberText::format(v.x).c_str());
    node.append_child("y").text().set(platform::NumberText::format(v.y).c_str());
}

platform::Vec2 readVector(pugi::xml_node node) {
    auto number = [](pugi::xml_node n) { return platform::NumberText::parseDouble(n.text().get()).value_or(0); };
    return {number(node.child("x")), number(node.child("y"))};
}

void addText(pugi::xml_node parent, const char* name, const std::string& text) {
    parent.append_child(name).text().set(text.c_str());
}

const char* flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

LevelOptions::LevelOptions(bool editBones, bool editMuscles, bool controlMuscles, bool startStop,
                           std::optional<std::string> overlayClass, platform::Vec2 wind, platform::Vec2 overviewAnchor,
                           platform::Vec2 goal, const LevelStyle* levelStyle, const MarrowickStyle* marrowickStyle,
                           bool allowOtherMuscleType)
    : editBones(editBones), editMuscles(editMuscles), controlMuscles(controlMuscles), startStop(startStop),
      overlayClass(std::move(overlayClass)), overviewAnchor(overviewAnchor), goal(goal),
      levelStyle(levelStyle ? levelStyle : &LevelStyle::STYLE_WORLD_1),
      marrowickStyle(marrowickStyle ? marrowickStyle : &MarrowickStyle::STYLE_DEFAULT),
      allowOtherMuscleType(allowOtherMuscleType) {
    setWind(wind);
}

void LevelOptions::setWind(platform::Vec2 wind) {
    if (std::abs(wind.x) < calmWind)
        wind.x = 0;
    if (std::abs(wind.y) < calmWind)
        wind.y = 0;
    _wind = wind;
}

double LevelOptions::windForcePercent() const {
    return _wind.length() / MAX_WIND;
}

void LevelOptions::setWindForcePercent(double force, double angle) {
    setWind(platform::Vec2{std::cos(angle), std::sin(angle)} * (MAX_WIND * force));
}

double LevelOptions::windAngle() const {
    return std::atan2(_wind.y, _wind.x);
}

void LevelOptions::setWindAngle(double angle) {
    setWind(platform::Vec2{std::cos(angle), std::sin(angle)} * _wind.length());
}

pugi::xml_node LevelOptions::toXml(pugi::xml_node parent) const {
    auto options = parent.append_child("options");
    addText(options, "editBones", flag(editBones));
    addText(options, "editMuscles", flag(editMuscles));
    addText(options, "allowOtherMuscles", flag(allowOtherMuscleType));
    addText(options, "controlMuscles", flag(controlMuscles));
    addText(options, "editStartStop", flag(startStop));
    addText(options, "overlayClass", overlayClass.value_or("null"));
    addVector(options, "wind", _wind);
    addVector(options, "overviewAnchor", overviewAnchor);
    addVector(options, "goal", goal);
    addText(options, "levelStyle", platform::NumberText::format(levelStyle->styleId));
    addText(options, "marrowickStyle", platform::NumberText::format(marrowickStyle->styleId));
    return options;
}

std::string LevelOptions::toString() const {
    pugi::xml_document document;
    toXml(document);
    std::ostringstream text;
    document.first_child().print(text, "", pugi::format_raw);
    return text.str();
}

LevelOptions LevelOptions::fromXML(pugi::xml_node element) {
    if (!element)
        return {};
    auto text = [&element](const char* name) { return std::string(element.child(name).text().get()); };
    auto id = [&text](const char* name) {
        return static_cast<int32_t>(platform::NumberText::parseInt(text(name)).value_or(0));
    };
    return LevelOptions(text("editBones") == "true", text("editMuscles") == "true", text("controlMuscles") != "false",
                        text("editStartStop") == "true", text("overlayClass"), readVector(element.child("wind")),
                        readVector(element.child("overviewAnchor")), readVector(element.child("goal")),
                        &LevelStyle::fromStyleId(id("levelStyle")), &MarrowickStyle::fromStyleId(id("marrowickStyle")),
                        text("allowOtherMuscles") != "false");
}
