/*
 * Simulates the particles of one emitter on records borrowed from a pool, and draws them as quads
 * in a single call. Each advanceTime moves the living particles, adds the births that are due and
 * then rebuilds the vertices, so drawing and bounds show the state of the last step. Starting
 * opens a span of emission; when it has run out and no particle is left, the system clears itself
 * and raises COMPLETE, which is not raised again before another start. Records go back to the pool
 * on death, on clearing, on dispose and on destruction.
 */
#include "platform/scene/particles/ParticleSystem.h"

#include "platform/scene/GpuContext.h"
#include "platform/scene/Program.h"
#include "platform/scene/ProgramSources.h"
#include "platform/scene/Texture.h"
#include "platform/scene/TextureAtlas.h"
#include "platform/scene/particles/ParticleBuffers.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace platform::particles {

namespace {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// A size below this would collapse the quad, and a scale of 0 cannot grow back by ratio.
constexpr double smallestSize = 0.1;

float clampUnit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The region is stored in the root texture's coordinates, so every frame on one atlas can be drawn
// with the same texture bound.
ParticleFrame frameOf(const Texture& texture) {
    const Vec2 topLeft = texture.rootUv({0, 0});
    const Vec2 bottomRight = texture.rootUv({1, 1});
    return {{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y},
            texture.regionWidth(),
            texture.regionHeight()};
}

constexpr const char* programName = "particles";

Program& particleProgram() {
    if (!GpuContext::hasProgram(programName))
        GpuContext::registerProgram(
            programName, std::make_shared<Program>(program_sources::FADED_VERTEX, program_sources::TEXTURED_FRAGMENT));
    return *GpuContext::program(programName);
}

} // namespace

// Members are initialised in the order they are declared, so _texture must stay ahead of _frames,
// and _config and _capacity ahead of _birthInterval. Births are spaced to keep the system about
// full: a lifespan of 2 seconds and a capacity of 100 give one every 0.02 seconds. The interval is
// infinite when there is no capacity or no lifespan.
ParticleSystem::ParticleSystem(EmitterConfig config, std::shared_ptr<Texture> texture,
                               std::shared_ptr<ParticlePool> pool, RandomSource random)
    : _config(std::move(config)), _pool(std::move(pool)), _random(std::move(random)),
      _texture(std::move(texture)), _frames{_texture ? frameOf(*_texture) : ParticleFrame{}},
      _capacity(std::min<std::size_t>(std::max(_config.maxParticles, 0), maxCapacity)),
      _birthInterval(_capacity > 0 && _config.particleLifespan > 0
                         ? _config.particleLifespan / static_cast<double>(_capacity)
                         : std::numeric_limits<double>::infinity()),
      _emitAngle(radians(_config.angle)) {}

ParticleSystem::~ParticleSystem() {
    releaseAll();
}

// An endless emission is held as infinity, so taking time off it never brings it to zero.
// Particles still alive from an earlier run stay.
void ParticleSystem::start(double emissionTime) {
    if (emissionTime == configuredDuration)
        emissionTime = _config.duration;
    _emissionLeft = emissionTime < 0 ? std::numeric_limits<double>::infinity() : emissionTime;
    _completeRaised = false;
    _started = true;
}

// Without `clear` the living particles play out and advanceTime finishes the job later; with it
// they vanish now and COMPLETE is raised at once.
void ParticleSystem::stop(bool clear) {
    _emissionLeft = 0;
    _birthClock = 0;
    if (!clear)
        return;
    releaseAll();
    if (_completeRaised)
        return;
    // Set before the event goes out, so that a listener calling stop does not raise it again, and
    // one calling start has its reset left in place.
    _completeRaised = true;
    // The listener usually removes and drops this system; keep it alive until the delivery is over.
    const auto keepAlive = weak_from_this().lock();
    Event complete(COMPLETE);
    dispatchEvent(complete);
}

void ParticleSystem::advanceTime(double seconds) {
    const auto keepAlive = weak_from_this().lock();
    // The living move before the new are born, because emit ages each newborn by its own share of
    // this step; the other order would age them twice.
    advanceParticles(seconds);
    emit(seconds);
    fillVertices();
    // The exact comparison works because emit writes a plain 0 when the time is up. `_started`
    // keeps a system that is still waiting for its start from completing.
    if (_started && _emissionLeft == 0 && _particles.empty() && !_completeRaised)
        stop(true);
}

// The limit counts the frame set at construction, so a frameCount of 4 takes at most three more.
// Only coordinates are kept and drawQuads binds _texture alone, so the frames must lie on the same
// root texture.
void ParticleSystem::addFrames(std::span<const std::shared_ptr<Texture>> frames) {
    for (const auto& frame : frames)
        if (frame && _frames.size() < static_cast<std::size_t>(std::max(_config.frameCount, 1)))
            _frames.push_back(frameOf(*frame));
}

// Finds the system's own texture by pointer, not by name, and takes what follows it in the order
// of atlas.names(). If the atlas does not hand out that same object, nothing is added.
void ParticleSystem::addFramesFollowing(const TextureAtlas& atlas) {
    std::vector<std::shared_ptr<Texture>> following;
    bool found = false;
    for (const auto& name : atlas.names()) {
        auto region = atlas.texture(name);
        if (found)
            following.push_back(std::move(region));
        else
            found = region == _texture;
    }
    addFrames(following);
}

// Returns null when the system is full, the pool is empty or the drawn lifetime is not above zero.
// In the last case the record goes straight back, so _particles holds only records with a life
// ahead of them.
Particle* ParticleSystem::spawnParticle() {
    if (_particles.size() >= _capacity)
        return nullptr;
    Particle* particle = _pool->take();
    if (particle == nullptr)
        return nullptr;
    initParticle(*particle);
    if (!(particle->lifetime > 0)) {
        _pool->give(particle);
        return nullptr;
    }
    _particles.push_back(particle);
    return particle;
}

void ParticleSystem::initParticle(Particle& p) {
    const EmitterConfig& c = _config;
    p.age = 0;
    // Drawn first because every rate of change below divides by it. The negated test also stops a
    // NaN.
    p.lifetime = vary(c.particleLifespan, c.particleLifespanVariance);
    if (!(p.lifetime > 0))
        return;

    p.start = _emitterPosition;
    p.position.x = vary(_emitterPosition.x, c.sourcePositionVariance.x);
    p.position.y = vary(_emitterPosition.y, c.sourcePositionVariance.y);

    const double angle = vary(_emitAngle, radians(c.angleVariance));
    const double speed = vary(c.speed, c.speedVariance);
    // With y downward, 90 degrees sends a particle down and angles grow clockwise.
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radialAcceleration = vary(c.radialAcceleration, c.radialAccelerationVariance);
    p.tangentialAcceleration = vary(c.tangentialAcceleration, c.tangentialAccelerationVariance);

    p.emitRadius = vary(c.maxRadius, c.maxRadiusVariance);
    const double endRadius = vary(c.minRadius, c.minRadiusVariance);
    // A radius going from 100 to 0 over 2 seconds changes by -50 per second.
    p.emitRadiusDelta = (endRadius - p.emitRadius) / p.lifetime;
    p.emitRotation = angle;
    p.emitRotationDelta = radians(vary(c.rotatePerSecond, c.rotatePerSecondVariance));
    // Replaces the scattered position set above, so sourcePositionVariance has no effect on a
    // radial emitter.
    if (c.emitterType == EmitterType::Radial)
        p.position = _emitterPosition + Vec2{std::cos(angle), std::sin(angle)} * p.emitRadius;

    const double startSize = std::max(smallestSize, vary(c.startParticleSize, c.startParticleSizeVariance));
    const double endSize = std::max(smallestSize, vary(c.finishParticleSize, c.finishParticleSizeVariance));
    // Sizes are widths in pixels and the scale is relative to the texture: going from 32 to 16
    // over 2 seconds on a texture 64 wide starts at 0.5 and changes by -0.125 per second.
    p.scale = startSize / textureWidth();
    p.scaleDelta = (endSize - startSize) / p.lifetime / textureWidth();

    // Components may leave the range 0 to 1 here. They are clamped only when vertices are filled,
    // which keeps the change over a lifetime even.
    const auto varyColor = [this](const Color& base, const Color& variance) {
        Color color;
        color.r = static_cast<float>(vary(base.r, variance.r));
        color.g = static_cast<float>(vary(base.g, variance.g));
        color.b = static_cast<float>(vary(base.b, variance.b));
        color.a = static_cast<float>(vary(base.a, variance.a));
        return color;
    };
    p.color = varyColor(c.startColor, c.startColorVariance);
    const Color end = varyColor(c.finishColor, c.finishColorVariance);
    const auto perSecond = [&p](float from, float to) { return static_cast<float>((to - from) / p.lifetime); };
    p.colorDelta = {perSecond(p.color.r, end.r), perSecond(p.color.g, end.g), perSecond(p.color.b, end.b),
                    perSecond(p.color.a, end.a)};

    p.rotation = radians(vary(c.rotationStart, c.rotationStartVariance));
    const double endRotation = radians(vary(c.rotationEnd, c.rotationEndVariance));
    p.rotationDelta = (endRotation - p.rotation) / p.lifetime;

    p.frame = 0;
    p.frameIndex = 0;
}

// Callers cap `t` at the life that remains, so the linear changes stop at their end values instead
// of running past them.
void ParticleSystem::advanceParticle(Particle& p, double t) {
    p.age += t;
    if (_config.emitterType == EmitterType::Radial) {
        // A radial particle is placed, not moved: it circles the emitter wherever that is now.
        p.emitRotation += p.emitRotationDelta * t;
        p.emitRadius += p.emitRadiusDelta * t;
        p.position = _emitterPosition + Vec2{std::cos(p.emitRotation), std::sin(p.emitRotation)} * p.emitRadius;
    } else {
        const Vec2 offset = p.position - p.start;
        // The floor of 0.01 avoids dividing by zero while a particle sits on its start point; the
        // direction is then zero and only gravity acts.
        const Vec2 outward = offset / std::max(offset.length(), 0.01);
        const Vec2 radial = outward * p.radialAcceleration;
        // The outward direction turned by a quarter: (1, 0) becomes (0, 1).
        const Vec2 tangential = Vec2{-outward.y, outward.x} * p.tangentialAcceleration;
        // Velocity changes first and the position uses the new one: from rest, a gravity of 100
        // over 0.1 seconds gives a speed of 10 and a move of 1. Swapping the lines would alter
        // every path.
        p.velocity += (_config.gravity + radial + tangential) * t;
        p.position += p.velocity * t;
    }
    p.scale += p.scaleDelta * t;
    p.rotation += p.rotationDelta * t;
    p.color.r += static_cast<float>(p.colorDelta.r * t);
    p.color.g += static_cast<float>(p.colorDelta.g * t);
    p.color.b += static_cast<float>(p.colorDelta.b * t);
    p.color.a += static_cast<float>(p.colorDelta.a * t);
    p.frame += _config.framesPerSecond * t;
    // The clamp holds a negative frame at 0 and keeps the cast within int; fillVertices limits the
    // index to the frames there are.
    p.frameIndex = static_cast<int>(std::floor(std::clamp(p.frame, 0.0, 1e9)));
}

void ParticleSystem::advanceParticles(double seconds) {
    // Stable removal: drawing order is birth order, so a burst looks the same from run to run.
    std::size_t kept = 0;
    for (Particle* particle : _particles) {
        // With an age of 0.9, a lifetime of 1 and a step of 0.25, the particle moves by only 0.1
        // and is then given back.
        if (particle->age < particle->lifetime)
            advanceParticle(*particle, std::min(seconds, particle->lifetime - particle->age));
        // Survivors are packed towards the front in place; `kept` never passes the element being
        // read, so nothing unread is overwritten.
        if (particle->age < particle->lifetime)
            _particles[kept++] = particle;
        else
            _pool->give(particle);
    }
    _particles.resize(kept);
}

void ParticleSystem::emit(double seconds) {
    if (_emissionLeft <= 0)
        return;
    // No births are possible, but the time must still run down, or a timed emission would never
    // complete.
    if (!std::isfinite(_birthInterval)) {
        _emissionLeft = _emissionLeft > seconds ? _emissionLeft - seconds : 0;
        return;
    }
    // Each due birth is aged by the part of this frame since it was due.
    _birthClock += seconds;
    // The clock is the time since the next birth fell due. With an interval of 0.02, a clock at 0
    // and a step of 0.05, three particles are born, aged 0.05, 0.03 and 0.01, and the clock is
    // left at -0.01 for the next step.
    while (_birthClock > 0) {
        if (Particle* particle = spawnParticle()) {
            advanceParticle(*particle, std::min(_birthClock, particle->lifetime));
            if (particle->age >= particle->lifetime) {
                // spawnParticle has just appended this one, so the last element is the right one
                // to drop.
                _particles.pop_back();
                _pool->give(particle);
            }
        }
        // Also runs when the spawn failed, so births missed for want of room are skipped and not
        // saved up for a later burst.
        _birthClock -= _birthInterval;
    }
    _emissionLeft = _emissionLeft > seconds ? _emissionLeft - seconds : 0;
}

void ParticleSystem::fillVertices() {
    _vertices.resize(_particles.size() * 4);
    Vertex* out = _vertices.data();
    const int lastFrame = static_cast<int>(_frames.size()) - 1;
    for (const Particle* p : _particles) {
        // The constructor puts in one frame even without a texture, so `lastFrame` is at least 0
        // and the clamp has a valid range.
        const ParticleFrame& frame = _frames[static_cast<std::size_t>(std::clamp(p->frameIndex, 0, lastFrame))];
        const double halfWidth = frame.width * p->scale / 2;
        const double halfHeight = frame.height * p->scale / 2;
        const double cs = std::cos(p->rotation);
        const double sn = std::sin(p->rotation);
        const Color color{clampUnit(p->color.r), clampUnit(p->color.g), clampUnit(p->color.b), clampUnit(p->color.a)};
        // The order of the corners must match the index pattern in ParticleBuffers.
        const struct {
            double dx, dy, u, v;
        } corners[] = {{-halfWidth, -halfHeight, frame.region.x, frame.region.y},
                       {halfWidth, -halfHeight, frame.region.right(), frame.region.y},
                       {-halfWidth, halfHeight, frame.region.x, frame.region.bottom()},
                       {halfWidth, halfHeight, frame.region.right(), frame.region.bottom()}};
        for (const auto& corner : corners) {
            // Turns the corner round the particle's centre: at 90 degrees (-10, -10) becomes (10,
            // -10), a clockwise turn on screen.
            out->x = static_cast<float>(p->position.x + corner.dx * cs - corner.dy * sn);
            out->y = static_cast<float>(p->position.y + corner.dx * sn + corner.dy * cs);
            out->r = color.r;
            out->g = color.g;
            out->b = color.b;
            out->a = color.a;
            out->u = static_cast<float>(corner.u);
            out->v = static_cast<float>(corner.v);
            ++out;
        }
    }
}

BlendFactors ParticleSystem::blendFactors() const {
    BlendFactors factors{static_cast<unsigned>(_config.blendFuncSource),
                         static_cast<unsigned>(_config.blendFuncDestination)};
    // Premultiplied colours already contain their alpha; multiplying by it again would darken soft
    // edges.
    if (factors.source == GL_SRC_ALPHA && (!_texture || _texture->premultipliedAlpha()))
        factors.source = GL_ONE;
    return factors;
}

Rect ParticleSystem::getBounds(const DisplayObject* targetSpace) const {
    return boundsOf(_vertices, transformationMatrixTo(targetSpace));
}

std::shared_ptr<DisplayObject> ParticleSystem::hitTest(Vec2) {
    return nullptr;
}

void ParticleSystem::render(Renderer& renderer) {
    if (_vertices.empty() || !_texture)
        return;
    Program& program = particleProgram();
    program.use();
    // glUniform calls act on the program in use, so use() has to come first.
    program.setUniformMatrix("uMvp", renderer.modelViewProjection());
    program.setUniform("uAlpha", static_cast<float>(renderer.alpha()));
    program.setUniformInt("uTexture", 0);
    drawQuads(renderer, program);
}

// Expects the caller to have set the program's uniforms.
void ParticleSystem::drawQuads(Renderer& renderer, Program& program) {
    if (_vertices.empty() || !_texture)
        return;
    // What the batch holds lies beneath this system.
    renderer.finishBatch();
    GpuContext::require();
    program.use();
    _texture->bind(0);
    const BlendFactors factors = blendFactors();
    glEnable(GL_BLEND);
    glBlendFunc(factors.source, factors.destination);

    // The index buffer covers no more than this many quads, so indices past it would read beyond
    // its end.
    const std::size_t quads = std::min(_vertices.size() / 4, ParticleBuffers::maxQuads);
    ParticleBuffers::bind();
    // Fills whichever array buffer is bound, so it must follow bind().
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads * 4 * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // Locations 0, 1 and 2 carry position, colour and texture coordinates, and must agree with the
    // program's attributes. The pointers are byte offsets into the bound vertex buffer.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_SHORT, nullptr);
    renderer.countDrawCall();
}

void ParticleSystem::dispose() {
    releaseAll();
    // With no emission left, a later advanceTime borrows nothing more from the pool.
    _emissionLeft = 0;
    DisplayObject::dispose();
}

void ParticleSystem::releaseAll() {
    for (Particle* particle : _particles)
        _pool->give(particle);
    // Emptying the list makes a second call harmless, as when the destructor follows dispose: no
    // record is given back twice.
    _particles.clear();
    _vertices.clear();
}

} // namespace platform::particles
