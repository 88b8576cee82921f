// How much memory the game holds as a player walks through it, software GL included, played by the whole game
// through the game driver at 960 x 540: the splash, the intro, the first level, the main menu and the world map, the
// first level of every world, and the level editor. After each step it prints the process's resident size, its
// peak so far and the textures held on the GPU, which software GL keeps in main memory. The driver finishes every
// frame on the GPU, as a swap of the window's buffers finishes it in the program: software GL otherwise keeps the
// vertices of every frame not yet drawn.
//
// Usage: memory_bench [--desktop] (the phone and tablet program by default).

#include "BenchFigures.h"
#include "GameDriver.h"
#include "Playthrough.h"
#include "core/Character.h"
#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "platform/scene/GpuContext.h"
#include "screens/MenuManager.h"
#include "world/levels/LevelList.h"

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using testing_support::GameDriver;

/// A field of /proc/self/status in MiB, such as "VmRSS" or "VmHWM".
double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

void report(const std::string& step) {
    std::printf("%-34s %9.1f %9.1f %9.1f\n", step.c_str(), statusMiB("VmRSS"), statusMiB("VmHWM"),
                double(platform::GpuContext::textureBytes()) / (1024 * 1024));
    std::fflush(stdout);
}

bool settle(GameDriver& game) {
    return game.stepUntil([] { return testing_support::settled(); }, 900);
}

/// Plays the opening of the level in play: its first seconds, then a shot until the shell has burst.
void playOpening(GameDriver& game) {
    game.step(60);
    testing_support::tap(game);
    game.step(150);
}

} // namespace

int main(int argc, char** argv) {
    // As the programs keep large blocks out of the heap proper, so that freed pictures go back to the system.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    const bool desktop = argc > 1 && std::strcmp(argv[1], "--desktop") == 0;
    std::printf("Load average before: %s\n", bench::loadAverage().c_str());
    std::printf("%-34s %9s %9s %9s\n", desktop ? "desktop program (MiB)" : "mobile program (MiB)", "resident", "peak",
                "textures");
    GameDriver game({.kind = desktop ? BuildKind::Desktop : BuildKind::Mobile, .finishFrames = true});
    report("started");
    if (!game.passTheSplash())
        return 1;
    report("splash passed");

    if (game.stepUntil([] { return testing_support::showing(ScreenKind::IntroGame); }, 300)) {
        game.step(1400);
        report("intro, before its flight");
        for (int flap = 0; flap < 400 && testing_support::showing(ScreenKind::IntroGame); ++flap) {
            testing_support::tap(game);
            game.step(9);
        }
        report("intro flown");
    }
    const auto& firstWorld = LevelList::i().getLevelIds(1);
    if (game.stepUntil([&] { return testing_support::playingLevel(firstWorld.at(0)); }, 600)) {
        playOpening(game);
        report("first level");
    }

    GameCookie::i().setPlayedIntro(true, Character::FIREBALL);
    MenuManager::showMain();
    settle(game);
    game.step(60);
    report("main menu");
    MenuManager::loadOvermap(1, &Character::FIREBALL);
    settle(game);
    game.step(60);
    report("world map");

    for (int world = 1; world <= LevelList::WORLD_COUNT; ++world) {
        MenuManager::playLevel(LevelList::i().getLevelIds(world).at(0), Character::FIREBALL);
        if (!game.stepUntil([] { return testing_support::playingAndSettled(); }, 900))
            return 1;
        playOpening(game);
        report("first level of world " + std::to_string(world));
    }

    // The editor is a developer's screen, reached from the main menu.
    Config::DEBUG_MODE = true;
    MenuManager::showMain();
    settle(game);
    game.step(30);
    if (game.click("editorButton")) {
        settle(game);
        game.step(60);
        report("level editor");
    }
    MenuManager::showMain();
    settle(game);
    game.step(60);
    report("main menu again");
    std::printf("Load average after: %s\n", bench::loadAverage().c_str());
    return 0;
}
