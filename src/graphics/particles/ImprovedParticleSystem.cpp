/*
 * Runs one particle effect from an emitter document and, if given one, a level object to follow.
 * The constructor reads the settings through `parseConfig`, and each `advanceTime` first moves the
 * emitter by `follow`, then lets the base advance the particles, whose speed and size are adjusted
 * in `advanceParticle`. The object is held weakly, so an effect does not prolong its life. Once
 * the object is killed or gone, following ends for good and `stop` is called, which takes effect
 * only with `_autoStop` set.
 */
#include "graphics/particles/ImprovedParticleSystem.h"

#include "core/cookies/GraphicsCookie.h"
#include "graphics/particles/ParticleManager.h"
#include "platform/physics/Body.h"
#include "platform/scene/TextureAtlas.h"
#include "world/blocks/PhysicsObject.h"
#include "world/blocks/Shell.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

constexpr double REDUCED_SHARE = 0.2;
constexpr int FEWEST_REDUCED = 4;
// In seconds.
constexpr double HAND_ADDED_AGE = 0.1;

double angleOf(platform::Vec2 v) {
    return std::atan2(v.y, v.x);
}

} // namespace

double ImprovedParticleSystem::getFloatValueSafe(const pugi::xml_node& element) {
    const char* text = element.attribute("value").value();
    double value = 0;
    // Reading stops at the first character that does not fit, so "12px" gives 12, while a missing
    // attribute reads as empty text and gives 0. The finite check turns "inf" and "nan" into 0 as
    // well.
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), value);
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

int ImprovedParticleSystem::getIntValueSafe(const pugi::xml_node& element) {
    const double value = getFloatValueSafe(element);
    // The limit comes before the cast because converting a double outside the range of int is
    // undefined. Fractions are cut towards zero.
    return std::abs(value) < 1e9 ? int(value) : 0;
}

platform::particles::EmitterConfig ImprovedParticleSystem::parseConfig(const pugi::xml_node& document) {
    auto config = platform::particles::EmitterConfig::read(document, "particle emitter");
    // The share is rounded down before the minimum applies: 37 particles become 7, and 12 become
    // 2, raised to 4.
    if (!GraphicsCookie::i().getOption(GraphicsCookie::FULL_PARTICLES, true))
        config.maxParticles = std::max(int(config.maxParticles * REDUCED_SHARE), FEWEST_REDUCED);
    return config;
}

ImprovedParticleSystem::ImprovedParticleSystem(const pugi::xml_node& document,
                                               std::shared_ptr<platform::Texture> texture,
                                               const std::shared_ptr<PhysicsObject>& followObject,
                                               const platform::TextureAtlas* atlas, bool autoStop)
    : ParticleSystem(parseConfig(document), std::move(texture), ParticleManager::pool(), ParticleManager::random()),
      _followObject(followObject), _following(followObject != nullptr), _autoStop(autoStop),
      _scaleUpTime(config().scaleUpTime), _rotationSlowRate(config().rotationSlowRate),
      _speedSlowRate(config().speedSlowRate) {
    if (atlas)
        addFramesFollowing(*atlas);
    // `advanceParticle` divides by this width, so a texture without one counts as 1.
    _textureWidth = textureWidth() > 0 ? textureWidth() : 1;
}

void ImprovedParticleSystem::initParticle(platform::particles::Particle& particle) {
    ParticleSystem::initParticle(particle);
    particle.rotationDelta *= 1 - _rotationSlowRate;
}

void ImprovedParticleSystem::advanceParticle(platform::particles::Particle& p, double seconds) {
    ParticleSystem::advanceParticle(p, seconds);
    // The factor applies once per call, whatever `seconds` is: a rate of 0.1 leaves 0.81 of the
    // speed after two steps.
    p.velocity = p.velocity * (1 - _speedSlowRate);
    const double start = config().startParticleSize, finish = config().finishParticleSize;
    const double lifespan = config().particleLifespan, scaleUp = _scaleUpTime;
    // With start 40, finish 10, lifespan 2, scale-up 0.5 and width 20, the scale is 1 at age 0.25,
    // 2 at 0.5 and 1.25 at 1.25. A scale-up time of 0 never enters this branch, so nothing is
    // divided by zero.
    if (p.age < scaleUp)
        p.scale = start * (p.age / scaleUp) / _textureWidth;
    else if (lifespan > scaleUp)
        p.scale = (start + (finish - start) * (p.age - scaleUp) / (lifespan - scaleUp)) / _textureWidth;
    else
        // Nothing is left of the lifespan after growing: the particle keeps its start size.
        p.scale = start / _textureWidth;
}

void ImprovedParticleSystem::follow() {
    const auto object = _followObject.lock();
    if (!object) {
        _following = false;
        stop();
        return;
    }
    setEmitterPosition(object->pos());
    if (const auto* shell = dynamic_cast<const Shell*>(object.get())) {
        // A shell without thrust keeps its last angle, and its velocity is not consulted. Adding
        // pi turns the direction round: a thrust of (1, 0) emits to the left.
        if (const auto thrust = shell->currentThrust())
            setEmitAngle(angleOf(*thrust) + std::numbers::pi);
    } else if (const auto& body = object->body()) {
        setEmitAngle(angleOf(body->linearVelocity()) + std::numbers::pi);
    }
    // Checked last, so the emitter still takes the object's final position before it is let go.
    if (object->isKilled()) {
        stop();
        _following = false;
        _followObject.reset();
    }
}

void ImprovedParticleSystem::advanceTime(double seconds) {
    // Completion can make the manager drop its references in the middle of this call; the local
    // one keeps the system alive until the end.
    const auto keepAlive = weak_from_this().lock();
    if (_following)
        follow();
    ParticleSystem::advanceTime(seconds);
}

void ImprovedParticleSystem::stop(bool clear) {
    if (_autoStop)
        ParticleSystem::stop(clear);
}

void ImprovedParticleSystem::manuallyStop() {
    // Goes to the base directly, as this class's own `stop` does nothing with `_autoStop` off.
    ParticleSystem::stop(true);
}

platform::particles::Particle* ImprovedParticleSystem::addParticle() {
    auto* particle = spawnParticle();
    // Without this step a particle with a scale-up time would start at size zero. The age is
    // capped at its lifetime, so one living 0.05 seconds is aged by 0.05.
    if (particle)
        advanceParticle(*particle, std::min(HAND_ADDED_AGE, particle->lifetime));
    return particle;
}

void ImprovedParticleSystem::dispose() {
    _following = false;
    _followObject.reset();
    ParticleSystem::dispose();
}
