#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Scheduler.h"

#include <memory>
#include <vector>

namespace platform {

/// A flip-book: an image that shows its textures one after another at a frame rate, moved on by a scheduler.
/// It plays and loops from the start; when it does not loop it pauses on its last frame. Frames count from 0.
class FrameAnimation : public Image, public Animatable {
public:
    /// Needs at least one texture.
    FrameAnimation(std::vector<std::shared_ptr<Texture>> frames, double fps);

    int numFrames() const { return int(_frames.size()); }
    int currentFrame() const { return _current; }
    /// Shows that frame (clamped to the animation) and starts its time from there.
    void setCurrentFrame(int frame);
    double fps() const { return _fps; }

    bool isPlaying() const { return _playing; }
    void play() { _playing = true; }
    void pause() { _playing = false; }
    bool loop = true;

    void advanceTime(double seconds) override;

private:
    std::vector<std::shared_ptr<Texture>> _frames;
    double _fps;
    /// The time into the animation, in seconds, that decides the frame.
    double _time = 0;
    int _current = 0;
    bool _playing = true;
};

} // namespace platform
