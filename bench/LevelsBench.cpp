// How quickly the game gets going and whether it keeps its 30 frames a second, on this machine's GL at 960 x 540
// with every graphics option on, played by the whole game through the game driver.
//
// - Launch: the real program started as a player starts it (offscreen), from the start of the process to the
//   splash saying "ready" (everything is loaded and the next press goes on); then the same in this process.
// - Level load: for every level after the first of each world, the longest frame between asking for it and its
//   first frame that takes input: the level is read and built inside one frame, which also draws the screen. The
//   driver's clock is virtual, so the fades between the screens cost only the frames they draw.
// - Frames: each level's opening and a shot (the launch, then every card a few frames apart until the shell has
//   burst), each frame timed until the GPU has finished; the worst frame of each level is printed.
//
// Usage: levels_bench [--quick] (--quick plays the first level of each world only).

#include "BenchFigures.h"
#include "GameDriver.h"
#include "Playthrough.h"
#include "app/MarrowickSplash.h"
#include "core/Character.h"
#include "core/cookies/GraphicsCookie.h"
#include "screens/MenuManager.h"
#include "screens/play/Game.h"
#include "world/arena/ArenaState.h"
#include "world/levels/Level.h"
#include "world/levels/LevelList.h"

#include <GLES2/gl2.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::loadAverage;
using bench::percentile;
using bench::wallMs;
using testing_support::SPACE;

constexpr double FRAME_LIMIT_MS = 1000.0 / 30;
constexpr double LAUNCH_LIMIT_MS = 600;
constexpr double LEVEL_LOAD_LIMIT_MS = 30;
/// What the whole program writes when its splash says "ready".
constexpr std::string_view READY_LINE = "Ready to play";

/// The real program, started offscreen with a save folder of its own, until it writes that its splash is ready;
/// none when it ends or takes a minute.
std::optional<double> wholeProgramLaunch(const std::string& program) {
    char folder[] = "/tmp/levels-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return std::nullopt;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    const double start = wallMs();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::setenv("XDG_DATA_HOME", folder, 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    std::optional<double> ready;
    std::string seen;
    char buffer[4096];
    while (!ready && wallMs() - start < 60000) {
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        seen.append(buffer, std::size_t(got));
        if (seen.find(READY_LINE) != std::string::npos)
            ready = wallMs() - start;
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(pipeEnds[0]);
    std::system(("rm -rf " + std::string(folder)).c_str());
    return ready;
}

/// One frame, until the GPU has finished it.
double timedFrame(testing_support::GameDriver& game) {
    const double start = wallMs();
    game.step();
    glFinish();
    return wallMs() - start;
}

void timeFrames(testing_support::GameDriver& game, std::vector<double>& frames, int count) {
    for (int n = 0; n < count; ++n)
        frames.push_back(timedFrame(game));
}

void tap(testing_support::GameDriver& game, std::vector<double>& frames) {
    game.keyDown(SPACE);
    frames.push_back(timedFrame(game));
    game.keyUp(SPACE);
}

struct LevelFigures {
    int id = 0;
    std::string file;
    std::optional<double> loadMs;
    double worstFrameMs = 0;
    double medianFrameMs = 0;
    std::size_t frames = 0;
};

/// Asks for the level and times the frames until it takes input; the load is the longest of them. Returns false
/// when the level did not start.
bool loadLevel(testing_support::GameDriver& game, int id, LevelFigures& figures) {
    MenuManager::playLevel(id, Character::FIREBALL);
    double longest = 0;
    for (int frames = 0; !testing_support::playingAndSettled(); ++frames) {
        if (frames > 900)
            return false;
        longest = std::max(longest, timedFrame(game));
    }
    figures.loadMs = longest;
    figures.file = Level::i() ? Level::i()->levelFileName : "";
    return true;
}

/// The opening view, then a shot played card by card until the shell has burst, every frame timed.
void playOpeningAndShot(testing_support::GameDriver& game, LevelFigures& figures) {
    std::vector<double> frames;
    timeFrames(game, frames, 60);
    tap(game, frames);
    timeFrames(game, frames, 12);
    for (int card = 0; card < 8 && ArenaState::i().shell(); ++card) {
        tap(game, frames);
        timeFrames(game, frames, 3);
    }
    for (int n = 0; n < 300 && ArenaState::i().shell(); ++n)
        frames.push_back(timedFrame(game));
    timeFrames(game, frames, 30);
    figures.worstFrameMs = *std::max_element(frames.begin(), frames.end());
    figures.medianFrameMs = percentile(frames, 0.5);
    figures.frames = frames.size();
}

} // namespace

int main(int argc, char** argv) {
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    std::printf("Load average before: %s\n", loadAverage().c_str());

    std::vector<double> launches;
    for (int run = 0; run < 3; ++run)
        if (const auto ms = wholeProgramLaunch(std::string(MARROWICK_GAME_DIR) + "/marrowick"))
            launches.push_back(*ms);
    std::printf("%-46s %9s %9s\n", "", "measured", "limit");
    if (launches.empty())
        std::printf("%-46s %9s %9.0f\n", "launch to ready, whole program (ms)", "none", LAUNCH_LIMIT_MS);
    else
        std::printf("%-46s %9.0f %9.0f   median of %zu\n", "launch to ready, whole program (ms)",
                    percentile(launches, 0.5), LAUNCH_LIMIT_MS, launches.size());

    const double launchStart = wallMs();
    testing_support::GameDriver game;
    auto* splash = MarrowickSplash::i();
    const bool ready = game.stepUntil(
        [&] {
            splash = MarrowickSplash::i();
            return splash == nullptr || splash->status() == std::string(MarrowickSplash::STATUS_COMPLETE);
        },
        3000);
    std::printf("%-46s %9.0f %9.0f\n", "launch to ready, in this process (ms)", wallMs() - launchStart,
                LAUNCH_LIMIT_MS);
    if (!ready || !game.passTheSplash())
        return 1;
    GraphicsCookie::i().setSoftwareMode(false);
    for (const char* option : GraphicsCookie::GRAPHICS_OPTIONS)
        GraphicsCookie::i().setUserOverride(option, GraphicsCookie::OVERRIDE_ON);
    std::printf("GL: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    std::vector<LevelFigures> levels;
    std::vector<double> loads;
    bool allStarted = true;
    for (int world = 1; world <= LevelList::WORLD_COUNT; ++world) {
        const auto& ids = LevelList::i().getLevelIds(world);
        for (std::size_t n = 0; n < ids.size() && !(quick && n > 1); ++n) {
            LevelFigures figures;
            figures.id = ids[n];
            if (!loadLevel(game, ids[n], figures)) {
                std::printf("level %d did not start\n", ids[n]);
                allStarted = false;
                continue;
            }
            // The first level of a world loads the world's pictures too; only later ones count as within a world.
            if (n == 0)
                figures.loadMs.reset();
            else
                loads.push_back(*figures.loadMs);
            playOpeningAndShot(game, figures);
            levels.push_back(figures);
        }
    }

    std::printf("\n%-5s %-28s %10s %12s %12s %7s\n", "id", "level", "load (ms)", "worst (ms)", "median (ms)", "frames");
    double worst = 0;
    int slowLevels = 0;
    for (const auto& level : levels) {
        const std::string load = level.loadMs ? std::to_string(std::lround(*level.loadMs)) : "(world)";
        std::printf("%-5d %-28s %10s %12.1f %12.1f %7zu%s\n", level.id, level.file.c_str(), load.c_str(),
                    level.worstFrameMs, level.medianFrameMs, level.frames,
                    level.worstFrameMs > FRAME_LIMIT_MS ? "  over a 30th of a second" : "");
        worst = std::max(worst, level.worstFrameMs);
        slowLevels += level.worstFrameMs > FRAME_LIMIT_MS;
    }
    std::printf("\n%-46s %9s %9s\n", "", "measured", "limit");
    std::printf("%-46s %9.1f %9.0f\n", "level load within a world, median (ms)", percentile(loads, 0.5),
                LEVEL_LOAD_LIMIT_MS);
    std::printf("%-46s %9.1f %9.0f\n", "level load within a world, slowest (ms)",
                loads.empty() ? 0 : *std::max_element(loads.begin(), loads.end()), LEVEL_LOAD_LIMIT_MS);
    std::printf("%-46s %9.1f %9.1f\n", "worst frame of any level (ms)", worst, FRAME_LIMIT_MS);
    std::printf("%-46s %9d %9d\n", "levels with a frame over a 30th of a second", slowLevels, 0);
    std::printf("%zu levels played; load average after: %s\n", levels.size(), loadAverage().c_str());
    return allStarted ? 0 : 1;
}
