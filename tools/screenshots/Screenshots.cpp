// Takes the pictures of the README: the real game, run offscreen by the game driver with every graphics option on,
// at the moments a player would want to show. Usage: screenshots FOLDER
//
// With level file names after the folder (screenshots FOLDER w208_ddDoubleWha ...), it takes instead each level's
// opening view, as the player first sees it once the opening flight is over, for both characters.
#include "GameDriver.h"
#include "Playthrough.h"
#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "screens/MenuManager.h"
#include "world/arena/ArenaState.h"
#include "world/levels/EmbedLevelList.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

using testing_support::playingAndSettled;
using testing_support::settled;
using testing_support::SPACE;

/// A level in flight: `levelId` for `character`, launched, and its first card pressed `pressAt` frames into the
/// flight and held; the picture is taken `shotAt` frames into the flight.
struct Flight {
    const char* file;
    int levelId;
    const Character& character;
    int pressAt;
    int shotAt;
};

void shootFlight(testing_support::GameDriver& game, const Flight& flight, const std::filesystem::path& folder) {
    MenuManager::playLevel(flight.levelId, flight.character);
    if (!game.stepUntil(playingAndSettled, 600)) {
        std::fprintf(stderr, "level %d did not start\n", flight.levelId);
        return;
    }
    game.step(60);
    game.keyDown(SPACE);
    game.step();
    game.keyUp(SPACE);
    for (int frame = 1; frame <= flight.shotAt && ArenaState::i().shell(); ++frame) {
        if (frame == flight.pressAt)
            game.keyDown(SPACE);
        game.step();
    }
    game.saveScreenshot(folder / flight.file);
    game.keyUp(SPACE);
    game.step(200);
}

/// The opening views of the named levels, FIREBALL then DART.
int shootOpenings(testing_support::GameDriver& game, const std::filesystem::path& folder, int count, char** names) {
    int missing = 0;
    for (int k = 0; k < count; ++k) {
        const std::string name = names[k];
        const auto id = EmbedLevelList::idOf(name);
        if (!id) {
            std::fprintf(stderr, "no level %s\n", name.c_str());
            ++missing;
            continue;
        }
        for (const Character* character : {&Character::FIREBALL, &Character::DART}) {
            MenuManager::playLevel(*id, *character);
            if (!game.stepUntil(playingAndSettled, 900)) {
                std::fprintf(stderr, "level %s did not start\n", name.c_str());
                ++missing;
                continue;
            }
            game.step(30);
            game.saveScreenshot(folder / (name + (character == &Character::FIREBALL ? "-fireball.png" : "-dart.png")));
        }
    }
    return missing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots FOLDER [LEVEL...]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    testing_support::GameDriver game({.windowWidth = 1280, .windowHeight = 720});
    if (!game.passTheSplash())
        return 1;
    GameCookie::i().setPlayedIntro(true, Character::FIREBALL);
    GameCookie::i().setPlayedIntro(true, Character::DART);
    if (argc > 2)
        return shootOpenings(game, folder, argc - 2, argv + 2);

    MenuManager::showMain();
    game.stepUntil(settled, 300);
    game.step(60);
    game.saveScreenshot(folder / "main-menu.png");

    const Flight flights[] = {
        {"world-1.png", 31, Character::FIREBALL, 12, 24},
        {"world-2.png", 38, Character::FIREBALL, 20, 32},
        {"world-3.png", 64, Character::FIREBALL, 16, 30},
        {"world-4.png", 93, Character::DART, 18, 30},
    };
    for (const auto& flight : flights)
        shootFlight(game, flight, folder);

    MenuManager::loadOvermap(2, &Character::FIREBALL);
    game.stepUntil(settled, 300);
    game.step(60);
    game.saveScreenshot(folder / "world-map.png");
    return 0;
}
