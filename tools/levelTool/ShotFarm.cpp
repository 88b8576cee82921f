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
template <typename Finish>
void readReports(int in, int waitMs, std::vector<ShotOutcome>& outcomes, Finish finish) {
    pollfd readable{in, POLLIN, 0};
    for (int wait = waitMs; poll(&readable, 1, wait) > 0; wait = 0) {
        Report report{};
        if (read(in, &report, sizeof report) != static_cast<ssize_t>(sizeof report))
            return;
        if (report.index < outcomes.size()) {
            outcomes[report.index] = report.outcome;
            finish(report.index);
        }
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
    _played += shots.size();
    std::vector<ShotOutcome> outcomes(shots.size(), failedShot());
    std::vector<bool> finished(shots.size(), false);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0, done = 0;
    int busy = 0;
    auto finish = [&](std::size_t index) {
        if (finished[index])
            return;
        finished[index] = true;
        ++done;
        --busy;
    };
    while (done < shots.size()) {
        while (next < shots.size() && busy < _workers) {
            const pid_t pid = fork();
            if (pid < 0)
                throw std::system_error(errno, std::generic_category(), "fork");
            if (pid == 0) {
                close(pipeEnds[0]);
                playInCopy(run, shots[next], next, pipeEnds[1]);
            }
            running.emplace(pid, next++);
            ++busy;
        }
        readReports(pipeEnds[0], 50, outcomes, finish);
        // A copy that exits cleanly has written its report, which the next read takes; one that died never will.
        int status = 0;
        for (pid_t pid; (pid = waitpid(-1, &status, WNOHANG)) > 0;) {
            const auto copy = running.find(pid);
            if (copy == running.end())
                continue;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                finish(copy->second);
            running.erase(copy);
        }
    }
    for (const auto& [pid, index] : running)
        waitpid(pid, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return outcomes;
}
