#pragma once

#include "platform/clips/Clip.h"
#include "platform/scene/FrameAnimation.h"
#include "platform/scene/Scheduler.h"

#include <memory>
#include <optional>
#include <set>

/// A drawn clip turned into a flip-book of the GPU layer: each frame of the drawing is rasterised once, all at the
/// size of the largest, and played at 30 frames a second, looping, where the drawing stood. Stop frames pause the
/// play as it reaches them.
class ConvertedClip : public platform::FrameAnimation {
public:
    static constexpr double FPS = 30;

    /// Rasterises the clip's frames (the clip is left on its first frame) and starts playing on `scheduler`.
    static std::shared_ptr<ConvertedClip> fromClip(platform::clips::Clip& clip,
                                                   const std::shared_ptr<platform::Scheduler>& scheduler);

    ConvertedClip(std::vector<std::shared_ptr<platform::Texture>> frames, std::weak_ptr<platform::Scheduler> scheduler)
        : FrameAnimation(std::move(frames), FPS), _scheduler(std::move(scheduler)) {}

    /// Playing pauses when it reaches this frame (counted from 0).
    void addStop(int frame) { _stops.insert(frame); }
    void advanceTime(double seconds) override;
    void dispose() override;

private:
    /// The first stop that a step from frame `from` to frame `to` passed, wrapping round the end.
    std::optional<int> stopPassed(int from, int to) const;

    std::set<int> _stops;
    std::weak_ptr<platform::Scheduler> _scheduler;
};
