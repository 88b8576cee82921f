/*
 * Replays a stored solution shot by shot in one LevelRun and collects what no longer holds as
 * problem texts. Each shot starts from the state the one before it left, so their order matters.
 * Exceptions for a corrupt or unreadable level become problems too, and the caller still gets the
 * paths gathered until then.
 */
#include "Playback.h"

#include "LevelRun.h"
#include "ShotFarm.h"
#include "TimingWindows.h"
#include "platform/base/Xml.h"
#include "world/levels/XmlParser.h"

#include <algorithm>

Playback Playback::of(const LevelDocument& document, const Solution& solution, const ShotFarm* farm) {
    Playback playback;
    // Start of the minimum taken below; it stays as it is when no farm is given.
    playback.narrowestWindow = 2 * TimingWindows::PROBE + 1;
    try {
        LevelRun run(document, *solution.character);
        for (std::size_t shot = 0; shot < solution.shots.size(); ++shot) {
            const std::string which = "shot " + std::to_string(shot + 1);
            if (run.won()) {
                playback.problems.push_back("won before " + which);
                break;
            }
            // Measured before the shot is played, because `play` moves the run on to the next
            // shot.
            if (farm)
                for (const int window : TimingWindows::measure(run, solution.shots[shot], *farm))
                    playback.narrowestWindow = std::min(playback.narrowestWindow, window);
            auto& path = playback.paths.emplace_back();
            const ShotOutcome outcome = run.play(solution.shots[shot], &path);
            if (!outcome.allPressesPlayed)
                playback.problems.push_back(which + " ended before its last card");
        }
        playback.finish = run.finishState();
        // The finish is compared only after a win, and an empty `solution.finish` accepts any.
        if (!run.won())
            playback.problems.push_back("not won");
        else if (!solution.finish.empty() && playback.finish != solution.finish)
            playback.problems.push_back("finishes " + playback.finish + ", not " + solution.finish);
    } catch (const CorruptLevel& error) {
        playback.problems.push_back(std::string("corrupt: ") + error.what());
    } catch (const platform::XmlError& error) {
        playback.problems.push_back(std::string("unreadable: ") + error.what());
    }
    return playback;
}
