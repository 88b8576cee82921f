#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <memory>
#include <optional>

class ImprovedParticleSystem;
namespace platform {
class Scheduler;
}

/// The path of one flight of the shell: a particle every `spacing` pixels of travel, each showing the frame of the
/// state it was dropped in (plain flight, rocket, ball, hook, explosion), and a hint mark wherever an ability began
/// or the ball or hook ended. Trails outlive the shell and ignore "anyParticles"; the arena view clears them.
///
/// Made by `platform::create`, for the arena's current shell, when the shell is launched.
class Trail : public platform::Sprite {
public:
    static constexpr int NORMAL = 0;
    static constexpr int THRUSTING = 1;
    static constexpr int BALL = 2;
    static constexpr int GRAPPLE = 3;
    static constexpr int EXPLODE = 4;
    static constexpr int SMOKE_TRAIL_PARTICLE_DISTANCE = 20;
    static constexpr int REDUCED_PARTICLE_DISTANCE = 50;
    static constexpr double HINT_SIZE = 80;

    /// `scheduler` advances the trail's particles; by default the one the particle effects run on.
    explicit Trail(std::weak_ptr<platform::Scheduler> scheduler = {});

    std::shared_ptr<platform::Sprite> hintCanvas = platform::create<platform::Sprite>();

    int state() const { return _state; }
    void setState(int state);
    /// The shell's position this tick, or none once the flight is over.
    void update(std::optional<platform::Vec2> pos);
    /// Removes the particles at once; the hint marks stay.
    void clear();
    void addPoint(platform::Vec2) {}

    bool reduced() const { return _reduced; }
    int spacing() const { return _spacing; }
    const std::shared_ptr<ImprovedParticleSystem>& particleSystem() const { return _system; }

protected:
    void setUp() override;

private:
    void systemComplete();
    void dropHint();

    std::weak_ptr<platform::Scheduler> _scheduler;
    bool _reduced = false;
    int _spacing = SMOKE_TRAIL_PARTICLE_DISTANCE;
    int _state = NORMAL;
    std::shared_ptr<ImprovedParticleSystem> _system;
    std::optional<platform::Vec2> _lastPoint;
};
