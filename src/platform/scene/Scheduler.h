#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// Something that moves on with time: a particle system, a frame animation, a delayed call.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// Advances its animatables by the seconds of each frame. While paused (a hit-stop freezes the scene for a few
/// ticks) nothing advances and the time is dropped, not saved up.
///
/// Animatables are held until removed. One may add or remove others, or itself, while it is being advanced: an
/// addition starts with the next frame, a removal counts at once.
class Scheduler : public Animatable {
public:
    void add(std::shared_ptr<Animatable> animatable);
    void remove(const Animatable* animatable);
    bool contains(const Animatable* animatable) const;
    void clear();
    std::size_t size() const;

    /// Calls `call` once, `seconds` from now (of unpaused time); the returned object removes it.
    std::shared_ptr<Animatable> delayCall(std::function<void()> call, double seconds);

    bool paused() const { return _paused; }
    void setPaused(bool paused) { _paused = paused; }
    double elapsedTime() const { return _elapsed; }

    void advanceTime(double seconds) override;

private:
    std::vector<std::shared_ptr<Animatable>> _objects;
    bool _paused = false;
    double _elapsed = 0;
};

} // namespace platform
