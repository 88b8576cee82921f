/*
 * Runs registered callbacks stage by stage, frame after frame, and logs those that throw. `run`
 * waits until the pacer says a frame is due, tells it when the frame really began, then calls
 * `runFrame`. Entries are shared between the stage lists and the snapshot being run, so `remove`
 * reaches a callback already lined up.
 */
#include "platform/runtime/FrameLoop.h"

#include "platform/base/Singletons.h"

#include <exception>
#include <string>

namespace platform {

FrameLoop::FrameLoop(Clock& clock, Log log, Duration frameLength)
    : _clock(clock), _log(std::move(log)), _pacer(frameLength), _timers(clock) {
    // Goes through `report` so that a log set later serves the timers too.
    _timers.setLog([this](std::string_view line) { report(line); });
}

void FrameLoop::setLog(Log log) {
    _log = std::move(log);
}

FrameLoop::Id FrameLoop::add(FrameStage stage, Callback callback) {
    const Id id = _nextId++;
    _stages[std::size_t(stage)].push_back(std::make_shared<Entry>(Entry{id, std::move(callback)}));
    return id;
}

void FrameLoop::remove(Id id) {
    for (auto& entries : _stages) {
        for (auto& entry : entries) {
            // The mark stops an entry that a running stage still holds in its snapshot; erasing
            // alone would not.
            if (entry->id == id)
                entry->removed = true;
        }
        std::erase_if(entries, [id](const auto& entry) { return entry->id == id; });
    }
}

void FrameLoop::run() {
    while (!_quitting) {
        _clock.sleepFor(_pacer.timeToWait(_clock.now()));
        _pacer.frameStarted(_clock.now());
        runFrame();
    }
}

void FrameLoop::runFrame() {
    for (std::size_t stage = 0; stage < stageCount; ++stage)
        runStage(FrameStage(stage));
    ++_frames;
}

void FrameLoop::runStage(FrameStage stage) {
    if (stage == FrameStage::Timers)
        _timers.fireDue();
    // A copy, since callbacks may add or remove entries of this very stage; it also keeps a
    // callback alive while it removes itself.
    const auto snapshot = _stages[std::size_t(stage)];
    for (const auto& entry : snapshot) {
        if (entry->removed)
            continue;
        try {
            entry->callback();
        } catch (const std::exception& error) {
            report(std::string("Frame callback failed: ") + error.what());
        } catch (...) {
            report("Frame callback failed with an unknown error");
        }
    }
    if (stage == FrameStage::Release)
        FrameEndRelease::releaseAll();
}

void FrameLoop::report(std::string_view what) {
    if (_log)
        _log(what);
}

} // namespace platform
