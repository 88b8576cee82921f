#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/BlendMode.h"
#include "platform/scene/DisplayObject.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/particles/EmitterConfig.h"
#include "platform/scene/particles/Particle.h"
#include "platform/scene/particles/ParticlePool.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace platform {
class Program;
class Texture;
class TextureAtlas;
} // namespace platform

namespace platform::particles {

/// Uniform numbers in [0, 1). Handed in, so that a test or a replay can make every burst repeat exactly.
using RandomSource = std::function<double()>;

/// One image a particle can show: its place in the root texture (0 to 1) and its size in points.
struct ParticleFrame {
    Rect region{0, 0, 1, 1};
    double width = 1;
    double height = 1;
};

/// An emitter and its particles: a display object simulated on the CPU and drawn in one draw call, with its texture
/// and the blend factors of its file.
///
/// `start` opens an emission of a given time, during which particles are born at maxParticles / lifespan a second
/// at the emitter; each lives out its own lifetime. The system is advanced by the elapsed seconds of each display
/// frame, never by the game tick: it is an animatable of the stage's scheduler, so pausing that clock freezes it. When
/// a timed emission is over and the last particle has died the system stops itself with clearing, and every stop with
/// clearing raises "complete" once per run; that is the owner's cue to remove it.
///
/// Particles are borrowed from the shared pool at birth and given back at death, so a system holds only what lives.
/// Births that find the pool empty, or the system at its capacity, are skipped; the emission goes on in time.
///
/// Particles live in the system's own coordinates, so moving the system moves all of them, while moving the emitter
/// leaves the living where they are. The emitter starts at the origin: the file's source position is where the effect
/// was drawn while it was designed, and is not used. Effects never take touches.
///
/// Subclasses change the look through `initParticle`, `advanceParticle` and `advanceTime`, may rewrite the vertices
/// after the base advance, and may draw with a program of their own through `drawQuads`.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    /// The most one system may hold and one draw may cover.
    static constexpr std::size_t maxCapacity = 16383;
    /// Emission times for `start`.
    static constexpr double endless = -1;
    static constexpr double configuredDuration = 0;
    static constexpr const char* COMPLETE = "complete";

    /// `texture` is the particle's picture, an atlas region or a texture of its own; without one the system runs
    /// but draws nothing.
    ParticleSystem(EmitterConfig config, std::shared_ptr<Texture> texture, std::shared_ptr<ParticlePool> pool,
                   RandomSource random);
    ~ParticleSystem() override;

    /// Opens an emission of `emissionTime` seconds: `configuredDuration` takes the file's duration, and a negative
    /// time (or a negative duration in the file) is endless.
    void start(double emissionTime = endless);
    /// Ends the emission; with `clear` every particle goes at once and "complete" is raised.
    virtual void stop(bool clear = false);
    bool isEmitting() const { return _emissionLeft > 0; }

    /// Moves every particle on, gives the dead back, emits what is due and refills the vertices.
    void advanceTime(double seconds) override;

    Vec2 emitterPosition() const { return _emitterPosition; }
    void setEmitterPosition(Vec2 position) { _emitterPosition = position; }
    /// Radians, y downward; starts at the file's angle. Each birth varies it by the file's angle variance.
    double emitAngle() const { return _emitAngle; }
    void setEmitAngle(double radians) { _emitAngle = radians; }

    const EmitterConfig& config() const { return _config; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    /// Adds animation frames after the texture's own image (frame 0), as many as the file's frame count allows.
    /// They must lie in the same root texture, as the images of one atlas do.
    void addFrames(std::span<const std::shared_ptr<Texture>> frames);
    /// Adds the images that follow the texture in `atlas`, in name order, so an animation is drawn as images named
    /// with a running number. Nothing when the texture is not in the atlas.
    void addFramesFollowing(const TextureAtlas& atlas);
    /// The images particles show by their frame index; one beyond the last shows the last.
    const std::vector<ParticleFrame>& frames() const { return _frames; }
    /// Width of the first frame: sizes in the file are pixels, and a particle's scale is relative to this.
    double textureWidth() const { return _frames.front().width; }

    std::size_t numParticles() const { return _particles.size(); }
    /// The file's maximum, held to `maxCapacity`.
    std::size_t capacity() const { return _capacity; }
    /// The living particles, oldest first.
    std::span<Particle* const> particles() const { return _particles; }
    /// Four vertices a particle, in particle order, corners top-left, top-right, bottom-left, bottom-right, with
    /// straight colours and texture coordinates of the root texture.
    std::span<Vertex> vertices() { return _vertices; }
    std::span<const Vertex> vertices() const { return _vertices; }
    /// The file's factors, for colour premultiplied by alpha when the texture is (an additive file's
    /// source-alpha becomes one).
    BlendFactors blendFactors() const;

    /// Gives a particle its birth at the emitter now and keeps it; null when the pool is empty, the system full or
    /// the drawn lifetime not positive.
    Particle* spawnParticle();

    Rect getBounds(const DisplayObject* targetSpace) const override;
    std::shared_ptr<DisplayObject> hitTest(Vec2 local) override;
    void render(Renderer& renderer) override;
    /// Gives every particle back; the system stays usable.
    void dispose() override;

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
    /// Draws the vertices with `program`, already in use with its uniforms set, the texture on unit 0 and the
    /// blend factors of the file.
    void drawQuads(Renderer& renderer, Program& program);

private:
    void advanceParticles(double seconds);
    void emit(double seconds);
    void releaseAll();

    EmitterConfig _config;
    std::shared_ptr<ParticlePool> _pool;
    RandomSource _random;
    std::shared_ptr<Texture> _texture;
    std::vector<ParticleFrame> _frames;
    std::size_t _capacity;
    /// Seconds between births, or none when the file allows no emission.
    double _birthInterval;

    std::vector<Particle*> _particles;
    std::vector<Vertex> _vertices;
    Vec2 _emitterPosition;
    double _emitAngle;
    double _emissionLeft = 0;
    /// Time owed to births: positive while a birth is due.
    double _birthClock = 0;
    bool _started = false;
    bool _completeRaised = false;
};

} // namespace platform::particles
