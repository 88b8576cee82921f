/*
 * Holds fixed tables of button ids per kind of controller and answers whether a control id has a
 * role in a given table. The rows of ALL_MAPS are built from bare button numbers through make, and
 * the named getters pick a row by its MapIndex. gameController keeps its map apart from that list,
 * so a search through ALL_MAPS never meets it.
 */
#include "gui/input/GamepadManagerMap.h"

namespace {

// Positions in ALL_MAPS: a row added or moved there needs the same change here, or the getters
// return another kind's map.
enum MapIndex { XBOX360, XBOX360_MICROSOFT, GENERIC, PLAYSTATION, OUYA };

// Needs at least eleven numbers in the column order of ALL_MAPS, as ids[0] to ids[10] are all
// read; 16 becomes "BUTTON_16" and a negative number an empty field.
GamepadManagerMap make(std::string idString, std::initializer_list<int> buttons) {
    std::vector<std::string> ids;
    for (const int button : buttons)
        ids.push_back(button < 0 ? "" : "BUTTON_" + std::to_string(button));
    return {
        std::move(idString), ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8], ids[9], ids[10]};
}

} // namespace

bool GamepadManagerMap::isImportantControl(std::string_view id) const {
    // A role the kind lacks is an empty field, which an empty id would otherwise match.
    if (id.empty())
        return false;
    for (const std::string* field :
         {&up, &down, &left, &right, &buttonTopY, &buttonBottomA, &buttonLeftX, &buttonRightB, &back, &home, &menu})
        if (*field == id)
            return true;
    return false;
}

const std::vector<GamepadManagerMap>& GamepadManagerMap::ALL_MAPS() {
    constexpr int none = -1;
    // Columns: up, down, left, right, top (Y), bottom (A), left (X), right (B), back, home, menu.
    static const std::vector<GamepadManagerMap> maps{
        make("Xbox 360 Controller", {16, 17, 18, 19, 7, 4, 6, 5, 12, none, 13}),
        make("Microsoft X-Box 360", {16, 17, 18, 19, 7, 4, 6, 5, 12, none, 13}),
        make("Generic   USB  Joystick", {5, 6, 7, 8, 9, 11, 12, 10, 17, none, 18}),
        make("PLAYSTATION", {8, 10, 11, 9, 16, 18, 19, 17, 4, none, 7}),
        make("OUYA", {19, 20, 21, 22, 100, 96, 99, 97, none, none, none}),
    };
    return maps;
}

const GamepadManagerMap& GamepadManagerMap::xbox360() {
    return ALL_MAPS()[XBOX360];
}
const GamepadManagerMap& GamepadManagerMap::xbox360Microsoft() {
    return ALL_MAPS()[XBOX360_MICROSOFT];
}
const GamepadManagerMap& GamepadManagerMap::generic() {
    return ALL_MAPS()[GENERIC];
}
const GamepadManagerMap& GamepadManagerMap::playstation() {
    return ALL_MAPS()[PLAYSTATION];
}
const GamepadManagerMap& GamepadManagerMap::ouya() {
    return ALL_MAPS()[OUYA];
}

const GamepadManagerMap& GamepadManagerMap::gameController() {
    // The system's layout puts "guide" on the home role and "start" on the menu role.
    static const GamepadManagerMap map{"",  "dpup", "dpdown", "dpleft", "dpright", "y",
                                       "a", "x",    "b",      "back",   "guide",   "start"};
    return map;
}
