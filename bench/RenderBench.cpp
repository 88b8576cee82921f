// The busiest level of the four worlds, played by the real game at 960 x 540 with every graphics option on: shot
// after shot, each rocket card played and the shell burst, and every frame of the explosion that follows timed. For
// each such frame it measures our own CPU (this thread's, so the driver's rasterising threads are left out) for the
// update (input, timers, menus and the game's tick) and for the draw up to the buffer swap (walking the trees,
// batching, issuing the calls), the whole frame until the GPU has finished, and the draw calls that reached the
// driver. Over every frame of play after the first shot it counts the files opened and the textures uploaded,
// the menus' clip atlases included: an ordinary frame of play has none.

#include "BenchFigures.h"
#include "FileOpens.h"
#include "GameDriver.h"
#include "GlCalls.h"
#include "Playthrough.h"
#include "core/cookies/GraphicsCookie.h"
#include "screens/MenuManager.h"
#include "screens/play/Game.h"
#include "world/arena/ArenaState.h"
#include "world/levels/Level.h"
#include "world/levels/LevelList.h"

#include <GLES2/gl2.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::loadAverage;
using bench::percentile;
using testing_support::keepShot;
using testing_support::tap;

constexpr int SHOTS = 12;
constexpr int EXPLOSION_FRAMES = 30;

struct Moment {
    double wall = 0, cpu = 0; // milliseconds
};

Moment now() {
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return {bench::wallMs(), double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6};
}

Moment updated, swapping;

/// The level of the four worlds with the most objects and decals.
int busiestLevel() {
    int best = -1;
    std::size_t most = 0;
    for (int world = 1; world <= LevelList::WORLD_COUNT; ++world)
        for (int id : LevelList::i().getLevelIds(world)) {
            const auto document = LevelList::i().getLevelXml(id);
            if (!document)
                continue;
            std::size_t objects = 0;
            for (const auto& child : document->root().children()) {
                const std::string_view tag = child.name();
                objects += tag == "Decal" || tag == "Target" || tag == "Cannon";
            }
            if (objects > most)
                most = objects, best = id;
        }
    return best;
}

struct Figures {
    std::vector<double> update, draw, whole;
    std::vector<std::size_t> drawCalls;
};

/// One frame, timed in its three parts.
void timedFrame(testing_support::GameDriver& game, Figures& figures) {
    const auto draws = probes::glCalls().draws;
    const Moment start = now();
    game.step();
    glFinish();
    const Moment end = now();
    figures.update.push_back(updated.cpu - start.cpu);
    figures.draw.push_back(swapping.cpu - updated.cpu);
    figures.whole.push_back(end.wall - start.wall);
    figures.drawCalls.push_back(probes::glCalls().draws - draws);
}

/// A shot: the launch, then every card of the deck a few frames apart until the shell has burst. Returns whether
/// it burst.
bool shoot(testing_support::GameDriver& game) {
    tap(game);
    game.step(12);
    for (int card = 0; card < 8 && ArenaState::i().shell(); ++card) {
        tap(game);
        game.step(3);
    }
    return game.stepUntil([] { return ArenaState::i().shell() == nullptr; }, 300);
}

} // namespace

int main() {
    probes::watchFolder(MARROWICK_GAME_DIR);
    testing_support::GameDriver game;
    if (!game.passTheSplash())
        return 1;
    GraphicsCookie::i().setSoftwareMode(false);
    for (const char* option : GraphicsCookie::GRAPHICS_OPTIONS)
        GraphicsCookie::i().setUserOverride(option, GraphicsCookie::OVERRIDE_ON);
    auto& loop = game.application().loop();
    loop.add(platform::FrameStage::GpuFrame, [] { updated = now(); });
    probes::onSwap([] { swapping = now(); });

    const int level = busiestLevel();
    MenuManager::playLevel(level, Character::FIREBALL);
    if (!game.stepUntil(testing_support::playingAndSettled, 600))
        return 1;
    game.step(60);
    std::printf("GL: %s\nLevel %d, \"%s\"; load average before: %s\n",
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)), level, Level::i()->levelFileName.c_str(),
                loadAverage().c_str());
    // Loading opens files and uploads pictures: counts above zero here show that the probes see them.
    std::printf("While loading: %zu files opened, %zu textures uploaded\n", probes::filesOpened(),
                probes::glCalls().uploads);
    // The first shot shows every effect once, whatever it loads on first use.
    shoot(game);
    game.step(EXPLOSION_FRAMES + 15);

    Figures figures;
    const std::size_t filesBefore = probes::filesOpened(), uploadsBefore = probes::glCalls().uploads;
    int bursts = 0;
    for (int shot = 0; shot < SHOTS; ++shot) {
        bursts += shoot(game);
        for (int frame = 0; frame < EXPLOSION_FRAMES; ++frame) {
            timedFrame(game, figures);
            if (shot == 0 && frame == 1)
                keepShot(game, "bench-explosion");
        }
        game.step(15);
    }
    const std::size_t files = probes::filesOpened() - filesBefore;
    const std::size_t uploads = probes::glCalls().uploads - uploadsBefore;
    const std::size_t frames = figures.whole.size();
    const auto mostCalls = *std::max_element(figures.drawCalls.begin(), figures.drawCalls.end());

    std::printf("%d shots burst, %zu frames of explosion timed, %llu frames of play counted\n", bursts, frames,
                static_cast<unsigned long long>(game.frames()));
    std::printf("%-34s %9s %9s %9s\n", "", "median", "90th", "limit");
    std::printf("%-34s %9.2f %9.2f %9s\n", "update, our CPU (ms)", percentile(figures.update, 0.5),
                percentile(figures.update, 0.9), "");
    std::printf("%-34s %9.2f %9.2f %9s\n", "draw to the swap, our CPU (ms)", percentile(figures.draw, 0.5),
                percentile(figures.draw, 0.9), "");
    std::vector<double> ours(frames);
    for (std::size_t n = 0; n < frames; ++n)
        ours[n] = figures.update[n] + figures.draw[n];
    std::printf("%-34s %9.2f %9.2f %9s\n", "update and draw, our CPU (ms)", percentile(ours, 0.5),
                percentile(ours, 0.9), "2");
    std::printf("%-34s %9.2f %9.2f %9s\n", "whole frame, wall (ms)", percentile(figures.whole, 0.5),
                percentile(figures.whole, 0.9), "25");
    std::printf("%-34s %9zu %9s %9s\n", "draw calls, most in a frame", mostCalls, "", "60");
    std::printf("%-34s %9zu %9s %9s\n", "files opened in play", files, "", "0");
    std::printf("%-34s %9zu %9s %9s\n", "textures uploaded in play", uploads, "", "0");
    std::printf("Load average after: %s\n", loadAverage().c_str());
    return bursts == SHOTS ? 0 : 1;
}
