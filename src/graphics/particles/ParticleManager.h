#pragma once

#include "graphics/particles/XmlWrapper.h"
#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class ImprovedParticleSystem;
class PhysicsObject;
class TextureWrapper;
namespace platform {
class Event;
class Scheduler;
class TextureAtlas;
namespace particles {
class ParticlePool;
}
} // namespace platform

/// The one entry point of every particle effect of the game world. Level objects, skins, abilities and the deck
/// display ask for an effect by name, at a point or following an object; the manager starts a system of the right
/// kind with the emitter document and picture of that effect on the right layer, advances it on the scene's
/// scheduler and removes it when it has finished.
///
/// "anyParticles" off starts nothing and removes what runs; "fullParticles" off drops three effects and thins every
/// new system. An effect whose document or picture is missing shows nothing; a missing emitter file is logged by
/// name when it is read.
class ParticleManager : public platform::EventDispatcher {
    struct Token {};

public:
    explicit ParticleManager(Token) {}
    static ParticleManager& i();

    /// The shared budget of particles every system borrows from, made once.
    static std::shared_ptr<platform::particles::ParticlePool> pool();
    /// The source of particles' random looks: an unseeded stream of their own, which play never draws from.
    static std::function<double()> random();

    /// Effects drawn under the level objects, above the terrain, above those, and in the HUD (set by the arena view
    /// while it exists).
    std::shared_ptr<platform::Sprite> lowerParticleCanvas = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> middleParticleCanvas = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> highParticleCanvas = platform::create<platform::Sprite>();
    std::shared_ptr<platform::Sprite> uiParticleCanvas;
    /// Set by the particle atlas batch.
    std::shared_ptr<platform::TextureAtlas> particleAtlas;
    /// The scheduler that advances the systems: the stage's, set by the application.
    std::weak_ptr<platform::Scheduler> scheduler;
    std::shared_ptr<XmlWrapper> fireballTrailParticleXml;

    /// Puts the built-in documents in their holders and reads every emitter file, parsing them in the completions
    /// stage.
    void load();
    void killAllParticles();
    /// The holder of an emitter file or built-in document, made on first request.
    std::shared_ptr<XmlWrapper> emitter(const std::string& name);
    const std::vector<std::shared_ptr<ImprovedParticleSystem>>& runningSystems() const { return _running; }

    void startRocketThrust(const std::shared_ptr<PhysicsObject>& shell);
    void endRocketThrust();
    void startExplosion(const std::shared_ptr<PhysicsObject>& object);
    void gibParticles(const std::shared_ptr<PhysicsObject>& object);
    void fireballParticle(const std::shared_ptr<PhysicsObject>& shell);
    void tentacleParticle(const std::shared_ptr<PhysicsObject>& object);
    void killTarget(platform::Vec2 pos);
    void killBlowHole(platform::Vec2 pos);
    void killTeenager(platform::Vec2 pos);
    void bramblesBurned(platform::Vec2 pos);
    void doorOpen(platform::Vec2 pos);
    std::shared_ptr<ImprovedParticleSystem> doorOpenFuse(platform::Vec2 pos);
    void targetEmit(const std::shared_ptr<PhysicsObject>& target);
    std::shared_ptr<ImprovedParticleSystem> blowHoleEmit(const std::shared_ptr<PhysicsObject>& target);
    void teenagerEmit(const std::shared_ptr<PhysicsObject>& target);
    void getStar(platform::Vec2 pos);
    void fireCannon(platform::Vec2 pos, double emitAngle);
    void getStarIcon(platform::Vec2 pos);
    void getSmallCoin(platform::Vec2 pos);
    void breakRock(platform::Vec2 pos);
    void explosionSparks(platform::Vec2 pos);
    void activatePowerParticles(platform::Vec2 pos);
    void bouncerHitParticles(platform::Vec2 pos);
    void bramblePowerParticles(platform::Vec2 pos);
    void tentacleExplode(platform::Vec2 pos);

    /// Starts a system of the document on `layer`; none when particles are off or something it needs is missing.
    std::shared_ptr<ImprovedParticleSystem>
    startParticleSystem(const std::shared_ptr<platform::Sprite>& layer, const std::shared_ptr<XmlWrapper>& emitter,
                        const std::shared_ptr<TextureWrapper>& texture, platform::Vec2 pos, double emissionTime,
                        const std::shared_ptr<PhysicsObject>& follow = nullptr, double emitAngle = 0);

    void anyParticleOptionChanged(platform::Event& event);

    /// The emitter files every run reads, without their extension.
    static const std::vector<std::string>& emitterFiles();

protected:
    void setUp() override;

private:
    void loadParticleXmlFile(const std::string& name);
    void systemComplete(const std::shared_ptr<ImprovedParticleSystem>& system);
    bool anyParticles() const;
    bool fullParticles() const;

    std::map<std::string, std::shared_ptr<XmlWrapper>, std::less<>> _emitters;
    std::vector<std::shared_ptr<ImprovedParticleSystem>> _running;
    std::shared_ptr<ImprovedParticleSystem> _thrustSystem;
    std::set<std::string, std::less<>> _reportedMissing;
};
