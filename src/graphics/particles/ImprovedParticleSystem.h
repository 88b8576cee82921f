#pragma once

#include "platform/scene/particles/ParticleSystem.h"

#include <pugixml.hpp>

#include <memory>

class PhysicsObject;
namespace platform {
class TextureAtlas;
}

/// The particle system of every effect and of the flight trail. On top of the platform's system it follows a level
/// object (the emitter sits on it and, for a moving body, points its exhaust backwards), grows newborn particles
/// from nothing over the scale-up time and then runs their size straight from the start to the finish size, slows
/// rotation at birth and velocity every frame, and takes frames from the atlas images that follow its own.
///
/// With "fullParticles" off a system gets a fifth of its file's particles, at least 4, read once at creation.
/// `autoStop` off (the trail) makes `stop` and the automatic end do nothing: only `manuallyStop` ends it.
class ImprovedParticleSystem : public platform::particles::ParticleSystem {
public:
    /// `document` is the emitter file's root element; `atlas` supplies animation frames.
    ImprovedParticleSystem(const pugi::xml_node& document, std::shared_ptr<platform::Texture> texture,
                           const std::shared_ptr<PhysicsObject>& followObject, const platform::TextureAtlas* atlas,
                           bool autoStop = true);

    /// The file's settings with the game's one change: the particle count cut when "fullParticles" is off.
    static platform::particles::EmitterConfig parseConfig(const pugi::xml_node& document);
    /// The number in the element's `value`, 0 when it is missing or not a number.
    static double getFloatValueSafe(const pugi::xml_node& element);
    static int getIntValueSafe(const pugi::xml_node& element);

    void advanceTime(double seconds) override;
    void stop(bool clear = false) override;
    /// Ends the system with clearing, whatever `autoStop` says.
    void manuallyStop();
    /// Adds one particle at the emitter at once, aged a tenth of a second; none when the budget or the system is
    /// full.
    platform::particles::Particle* addParticle();
    std::shared_ptr<PhysicsObject> followObject() const { return _followObject.lock(); }
    bool autoStop() const { return _autoStop; }
    void dispose() override;

protected:
    void initParticle(platform::particles::Particle& particle) override;
    void advanceParticle(platform::particles::Particle& particle, double seconds) override;

private:
    void follow();

    std::weak_ptr<PhysicsObject> _followObject;
    bool _following;
    bool _autoStop;
    double _scaleUpTime;
    double _rotationSlowRate;
    double _speedSlowRate;
    double _textureWidth;
};
