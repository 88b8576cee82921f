#pragma once

#include <functional>
#include <string_view>

/// The effects the menus play, by their name in the sound table ("buttonClick", "mapClick", "menuBlipV1"...).
namespace MenuSounds {

void play(std::string_view name);
/// One of the four menu blips, chosen with the unseeded random source.
void playBlip();
/// Where the plays go; the sound table until a test hands in its own.
void setPlayer(std::function<void(std::string_view name)> player);

} // namespace MenuSounds
