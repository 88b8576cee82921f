/*
 * Plays a menu effect by its name, through a handed-in player if there is one and otherwise from
 * the sound table.
 */
#include "screens/menus/MenuSounds.h"

#include "core/utils/QuibUtils.h"
#include "core/utils/Utils.h"
#include "sounds/SoundList.h"

#include <string>

namespace MenuSounds {

namespace {
// Kept inside the function so that it is built at first use, whatever order the program's globals
// start in.
std::function<void(std::string_view)>& player() {
    static std::function<void(std::string_view)> p;
    return p;
}

void playFromTable(std::string_view name) {
    SoundList& list = SoundList::i();
    const std::pair<std::string_view, SoundList::Effect*> effects[] = {
        {"buttonClick", &list.buttonClick}, {"mapClick", &list.mapClick},     {"mapArrive", &list.mapArrive},
        {"menuBlipV1", &list.menuBlipV1},   {"menuBlipV2", &list.menuBlipV2}, {"menuBlipV3", &list.menuBlipV3},
        {"menuBlipV4", &list.menuBlipV4},
    };
    for (const auto& [effectName, effect] : effects)
        if (effectName == name) {
            // A known name whose effect is empty stays silent; the error below is for names
            // outside the table.
            if (*effect)
                (*effect)->play();
            return;
        }
    Utils::logError("No menu sound named ", std::string(name));
}
} // namespace

void play(std::string_view name) {
    if (player())
        player()(name);
    else
        playFromTable(name);
}

void playBlip() {
    static constexpr const char* blips[] = {"menuBlipV1", "menuBlipV2", "menuBlipV3", "menuBlipV4"};
    play(blips[SoundList::pickOfFour(QuibUtils::random())]);
}

// An empty function sends the plays back to the sound table.
void setPlayer(std::function<void(std::string_view)> p) {
    player() = std::move(p);
}

} // namespace MenuSounds
