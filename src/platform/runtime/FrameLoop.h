#pragma once

#include "platform/runtime/Clock.h"
#include "platform/runtime/FramePacer.h"
#include "platform/runtime/Timers.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

/// The steps of one frame, in the order they run.
enum class FrameStage {
    Input,       ///< window, key, pointer and pad events
    Completions, ///< finished network transfers, sounds and decoded pictures
    Timers,      ///< due timers (fired by the loop itself), then the stage's callbacks
    NativeFrame, ///< the vector display list's frame: menus, fades and tweens
    GpuFrame,    ///< the GPU display layer's frame, which is the game's tick
    Draw,        ///< drawing once a tick, then the swap
    Release,     ///< then what left a tree or a registry during the frame is let go
};
inline constexpr std::size_t stageCount = 7;

/// Runs the game's one thread: a frame every 1/30 s, each frame calling the callbacks of every stage in order, and
/// sleeping on the clock in between. A callback that throws is logged and the frame goes on with the next one, so
/// one broken handler does not stop the game. A callback added during a frame runs from the next frame; one removed
/// during a frame is not called again, even later in the same frame.
class FrameLoop {
public:
    using Callback = std::function<void()>;
    using Log = std::function<void(std::string_view)>;
    using Id = std::uint64_t;

    static constexpr Duration defaultFrameLength = std::chrono::duration_cast<Duration>(std::chrono::seconds(1)) / 30;

    explicit FrameLoop(Clock& clock, Log log = {}, Duration frameLength = defaultFrameLength);

    Id add(FrameStage stage, Callback callback);
    void remove(Id id);

    /// Runs frames, sleeping between them, until `quit`; the frame that asks to quit runs to its end.
    void run();
    /// Runs one frame at once, without waiting for it to be due.
    void runFrame();
    void quit() { _quitting = true; }
    bool quitting() const { return _quitting; }
    /// Frames run so far.
    std::uint64_t frames() const { return _frames; }

    Clock& clock() { return _clock; }
    Timers& timers() { return _timers; }
    void setLog(Log log);

private:
    struct Entry {
        Id id;
        Callback callback;
        bool removed = false;
    };
    void runStage(FrameStage stage);
    void report(std::string_view what);

    Clock& _clock;
    Log _log;
    FramePacer _pacer;
    Timers _timers;
    std::array<std::vector<std::shared_ptr<Entry>>, stageCount> _stages;
    Id _nextId = 1;
    std::uint64_t _frames = 0;
    bool _quitting = false;
};

} // namespace platform
