/*
 * Bakes a native clip into textures and plays them as a GPU animation. The conversion walks the
 * timeline twice, once to find a common size and once to draw, then copies the clip's placement
 * and joins the scheduler. From then on each time step is checked for stop frames it passed.
 */
#include "gui/widgets/ConvertedClip.h"

#include "graphics/TextureManager.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

std::shared_ptr<ConvertedClip> ConvertedClip::fromClip(platform::clips::Clip& clip,
                                                       const std::shared_ptr<platform::Scheduler>& scheduler) {
    // Every frame is drawn into the same rectangle from the clip's origin, so that the frames line up.
    platform::Rect common{0, 0, 0, 0};
    // Bounds are taken in the clip's own space, so its position and scale stay out of the textures
    // and are applied to the animation below.
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame);
        const auto bounds = clip.bounds(&clip);
        common.width = std::max(common.width, bounds.width);
        common.height = std::max(common.height, bounds.height);
    }
    clip.gotoAndStop(1);
    const std::string name = "convertedClip:" + (clip.name().empty() ? std::string("clip") : clip.name());
    std::vector<std::shared_ptr<platform::Texture>> frames;
    for (int frame = 0; frame < clip.totalFrames(); ++frame) {
        clip.gotoAndStop(frame + 1);
        frames.push_back(
            TextureManager::i().textureFromSprite(name + "(" + std::to_string(frame) + ")", clip, false, true, common));
    }
    clip.gotoAndStop(1);

    auto animation = platform::create<ConvertedClip>(std::move(frames), scheduler);
    animation->x = clip.x();
    animation->y = clip.y();
    animation->scaleX = clip.scaleX();
    animation->scaleY = clip.scaleY();
    // The clip turns in degrees and the animation in radians: 90 becomes about 1.571.
    if (clip.rotation() != 0)
        animation->rotation = clip.rotation() * std::numbers::pi / 180;
    if (scheduler)
        scheduler->add(animation);
    return animation;
}

void ConvertedClip::advanceTime(double seconds) {
    // A long step can skip frames, so the whole stretch is checked: going from 2 to 6 with a stop
    // at 4 shows 4 and pauses.
    const int before = currentFrame();
    FrameAnimation::advanceTime(seconds);
    if (const auto stop = stopPassed(before, currentFrame())) {
        setCurrentFrame(*stop);
        pause();
    }
}

// The starting frame is left out, so play resumed on a stop can leave it. When the step wraps, as
// from 8 to 1 of 10 frames, frame 9 is searched first, then 0 to 1.
std::optional<int> ConvertedClip::stopPassed(int from, int to) const {
    if (to == from)
        return std::nullopt;
    auto firstIn = [this](int low, int high) -> std::optional<int> {
        const auto stop = _stops.lower_bound(low);
        return stop != _stops.end() && *stop <= high ? std::optional(*stop) : std::nullopt;
    };
    if (to > from)
        return firstIn(from + 1, to);
    if (const auto stop = firstIn(from + 1, numFrames() - 1))
        return stop;
    return firstIn(0, to);
}

void ConvertedClip::dispose() {
    // The scheduler is held weakly and may be gone already.
    if (const auto scheduler = _scheduler.lock())
        scheduler->remove(this);
    FrameAnimation::dispose();
}
