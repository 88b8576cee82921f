#include "ShotFarm.h"

#include "LevelRun.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

/// What a copy writes back: small enough for one atomic pipe write.
struct Report {
    std::size_t index;
    ShotOutcome outcome;
};
static_assert(sizeof(Report) <= PIPE_BUF);

/// A copy that died: the shot counts as having done nothing.
ShotOutcome failedShot() {
    ShotOutcome outcome;
    outcome.allPressesPlayed = false;
    return outcome;
}

/// Takes every report waiting in the pipe, waiting up to `waitMs` for the first.
void readReports(int in, int waitMs, std::vector<ShotOutcome>& outcomes) {
    pollfd readable{in, POLLIN, 0};
    for (int wait = waitMs; poll(&readable, 1, wait) > 0; wait = 0) {
        Report report{};
        if (read(in, &report, sizeof report) != static_cast<ssize_t>(sizeof report))
            return;
        if (report.index < outcomes.size())
            outcomes[report.index] = report.outcome;
    }
}

[[noreturn]] void playInCopy(LevelRun& run, const ShotTiming& shot, std::size_t index, int out) {
    const Report report{index, run.play(shot)};
    const bool written = write(out, &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    // No destructors and no exit handlers: the copy's world belongs to the original.
    _exit(written ? 0 : 1);
}

} // namespace

ShotFarm::ShotFarm(int workers)
    : _workers(workers > 0 ? workers : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}

std::vector<ShotOutcome> ShotFarm::playAll(LevelRun& run, const std::vector<ShotTiming>& shots) const {
    std::vector<ShotOutcome> outcomes(shots.size(), failedShot());
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0, done = 0;
    while (done < shots.size()) {
        while (next < shots.size() && static_cast<int>(running.size()) < _workers) {
            const pid_t pid = fork();
            if (pid < 0)
                throw std::system_error(errno, std::generic_category(), "fork");
            if (pid == 0) {
                close(pipeEnds[0]);
                playInCopy(run, shots[next], next, pipeEnds[1]);
            }
            running.emplace(pid, next++);
        }
        readReports(pipeEnds[0], 50, outcomes);
        // A copy that wrote its report exits right after; one that died leaves its shot failed.
        int status = 0;
        for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;)
            if (running.erase(pid) == 1)
                ++done;
    }
    readReports(pipeEnds[0], 0, outcomes);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return outcomes;
}
