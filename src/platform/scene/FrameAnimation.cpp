/*
 * Turns elapsed seconds into a frame index and swaps the texture when that index changes; choosing
 * a frame by hand rewrites the same clock, so playback carries on from there.
 */
#include "platform/scene/FrameAnimation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

std::shared_ptr<Texture> firstOf(const std::vector<std::shared_ptr<Texture>>& frames) {
    if (frames.empty())
        throw std::invalid_argument("a frame animation needs a frame");
    return frames.front();
}

} // namespace

FrameAnimation::FrameAnimation(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(firstOf(frames)), _frames(std::move(frames)), _fps(fps > 0 ? fps : 1) {}

void FrameAnimation::setCurrentFrame(int frame) {
    _current = std::clamp(frame, 0, numFrames() - 1);
    _time = _current / _fps;
    setTexture(_frames[std::size_t(_current)]);
}

void FrameAnimation::advanceTime(double seconds) {
    if (!_playing || seconds <= 0)
        return;
    const double length = numFrames() / _fps;
    _time += seconds;
    if (_time >= length) {
        if (loop) {
            _time = std::fmod(_time, length);
        } else {
            _time = length;
            _playing = false;
        }
    }
    // The tiny addend keeps a product just under a whole number from showing the frame before; the
    // cap serves a finished run, where 10 frames at 5 fps stop at 2 s, giving 10, shown as 9.
    const int frame = std::min(int(std::floor(_time * _fps + 1e-9)), numFrames() - 1);
    if (frame != _current) {
        _current = frame;
        setTexture(_frames[std::size_t(_current)]);
    }
}

} // namespace platform
