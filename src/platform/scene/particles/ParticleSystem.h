#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/scene/particles/EmitterConfig.h"
#include "platform/scene/particles/Particle.h"
#include "platform/scene/particles/ParticlePool.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace platform::particles {

/// Uniform numbers in [0, 1). Handed in, so that a test or a replay can make every burst repeat exactly.
using RandomSource = std::function<double()>;

/// One image a particle can show: its place in the texture (0 to 1) and its size in pixels.
struct ParticleFrame {
    Rect region{0, 0, 1, 1};
    double width = 1;
    double height = 1;
};

/// An emitter and its particles, simulated on the CPU and drawn as one batch of textured quads.
///
/// `start` opens an emission of a given time, during which particles are born at maxParticles / lifespan a second
/// at the emitter; each lives out its own lifetime. The system is advanced by the elapsed seconds of each display
/// frame, never by the game tick, so pausing the animation clock freezes it. When a timed emission is over and the
/// last particle has died the system stops itself with clearing, and every stop with clearing raises "complete" once
/// per run; that is the owner's cue to remove it.
///
/// Particles are borrowed from the shared pool at birth and given back at death, so a system holds only what lives.
/// Births that find the pool empty, or the system at its capacity, are skipped; the emission goes on in time.
///
/// The emitter starts at the system's origin: the file's source position is the editor's stage and is not used.
/// Subclasses change the look through `initParticle`, `advanceParticle` and `advanceTime`, and may rewrite the vertex
/// colours after the base advance.
class ParticleSystem : public EventDispatcher {
public:
    /// The most one system may hold and one draw may cover.
    static constexpr std::size_t maxCapacity = 16383;
    /// Emission times for `start`.
    static constexpr double endless = -1;
    static constexpr double configuredDuration = 0;
    /// Vertex layout: x, y, red, green, blue, alpha, u, v; four vertices a particle, in particle order.
    static constexpr std::size_t floatsPerVertex = 8;
    static constexpr std::size_t floatsPerParticle = 4 * floatsPerVertex;

    ParticleSystem(EmitterConfig config, std::shared_ptr<ParticlePool> pool, RandomSource random);
    ~ParticleSystem() override;

    /// Opens an emission of `emissionTime` seconds: `configuredDuration` takes the file's duration, and a negative
    /// time (or a negative duration in the file) is endless.
    void start(double emissionTime = endless);
    /// Ends the emission; with `clear` every particle goes at once and "complete" is raised.
    virtual void stop(bool clear = false);
    bool isEmitting() const { return _emissionLeft > 0; }

    /// Moves every particle on, gives the dead back, emits what is due and refills the vertices.
    virtual void advanceTime(double seconds);

    Vec2 emitterPosition() const { return _emitterPosition; }
    void setEmitterPosition(Vec2 position) { _emitterPosition = position; }
    /// Radians, y downward; starts at the file's angle. Each birth varies it by the file's angle variance.
    double emitAngle() const { return _emitAngle; }
    void setEmitAngle(double radians) { _emitAngle = radians; }

    const EmitterConfig& config() const { return _config; }
    /// The images particles show by their frame index; one beyond the last shows the last.
    void setFrames(std::vector<ParticleFrame> frames);
    const std::vector<ParticleFrame>& frames() const { return _frames; }
    /// Width of the first frame: sizes in the file are pixels, and a particle's scale is relative to this.
    double textureWidth() const { return _frames.front().width; }

    std::size_t numParticles() const { return _particles.size(); }
    /// The file's maximum, held to `maxCapacity`.
    std::size_t capacity() const { return _capacity; }
    /// The living particles, oldest first.
    std::span<Particle* const> particles() const { return _particles; }
    std::span<float> vertexData() { return {_vertices.data(), _particles.size() * floatsPerParticle}; }
    std::span<const float> vertexData() const { return {_vertices.data(), _particles.size() * floatsPerParticle}; }

    /// Gives a particle its birth at the emitter now and keeps it; null when the pool is empty, the system full or
    /// the drawn lifetime not positive.
    Particle* spawnParticle();

protected:
    virtual void initParticle(Particle& particle);
    /// Moves `particle` on by `seconds`, which never takes it past its lifetime.
    virtual void advanceParticle(Particle& particle, double seconds);
    /// One draw of the random source.
    double random() { return _random(); }
    /// `base` moved by up to `variance` either way, with one draw.
    double vary(double base, double variance) { return base + variance * (random() * 2 - 1); }
    /// Writes the quads of every living particle into the vertex data.
    void fillVertices();

private:
    void advanceParticles(double seconds);
    void emit(double seconds);
    void releaseAll();

    EmitterConfig _config;
    std::shared_ptr<ParticlePool> _pool;
    RandomSource _random;
    std::vector<ParticleFrame> _frames{ParticleFrame{}};
    std::size_t _capacity;
    /// Seconds between births, or none when the file allows no emission.
    double _birthInterval;

    std::vector<Particle*> _particles;
    std::vector<float> _vertices;
    Vec2 _emitterPosition;
    double _emitAngle;
    double _emissionLeft = 0;
    /// Time owed to births: positive while a birth is due.
    double _birthClock = 0;
    bool _started = false;
    bool _completeRaised = false;
};

} // namespace platform::particles
