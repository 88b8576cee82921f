#include "ShotFarm.h"

#include "LevelRun.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

/// Reports are small enough for one atomic pipe write: the index, then the result.
constexpr std::size_t LARGEST_REPORT = PIPE_BUF;

/// A copy that died: the shot counts as having done nothing.
ShotOutcome failedShot() {
    ShotOutcome outcome;
    outcome.allPressesPlayed = false;
    return outcome;
}

} // namespace

ShotFarm::ShotFarm(int workers)
    : _workers(workers > 0 ? workers : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) {}

std::vector<ShotOutcome> ShotFarm::playAll(LevelRun& run, const std::vector<ShotTiming>& shots) const {
    return map<ShotOutcome>(
        shots.size(), [&](std::size_t index) { return run.play(shots[index]); }, failedShot());
}

void ShotFarm::inCopies(std::size_t count, std::size_t resultSize,
                        const std::function<void(std::size_t, std::byte*)>& work,
                        const std::function<void(std::size_t, const std::byte*)>& take) const {
    const std::size_t reportSize = sizeof(std::size_t) + resultSize;
    if (reportSize > LARGEST_REPORT)
        throw std::logic_error("a copy's report does not fit one pipe write");
    _played += count;
    std::vector<bool> finished(count, false);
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
    std::vector<std::byte> report(reportSize);
    while (done < count) {
        while (next < count && busy < _workers) {
            const pid_t pid = fork();
            if (pid < 0)
                throw std::system_error(errno, std::generic_category(), "fork");
            if (pid == 0) {
                close(pipeEnds[0]);
                std::memcpy(report.data(), &next, sizeof next);
                work(next, report.data() + sizeof next);
                const bool written = write(pipeEnds[1], report.data(), reportSize) == static_cast<ssize_t>(reportSize);
                // No destructors and no exit handlers: the copy's world belongs to the original.
                _exit(written ? 0 : 1);
            }
            running.emplace(pid, next++);
            ++busy;
        }
        // Every report waiting in the pipe, waiting a little for the first.
        pollfd readable{pipeEnds[0], POLLIN, 0};
        for (int wait = 50; poll(&readable, 1, wait) > 0; wait = 0) {
            if (read(pipeEnds[0], report.data(), reportSize) != static_cast<ssize_t>(reportSize))
                break;
            std::size_t index = 0;
            std::memcpy(&index, report.data(), sizeof index);
            if (index < count && !finished[index]) {
                take(index, report.data() + sizeof index);
                finish(index);
            }
        }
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
}
