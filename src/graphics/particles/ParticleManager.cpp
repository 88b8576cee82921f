/*
 * Loads the emitter documents and starts, tracks and ends the effects played from them. `load`
 * fills the holders that `emitter` hands out by name, and the effect methods pick a holder, a
 * picture, a layer and an emission time and pass them to `startParticleSystem`. That method puts
 * the system on its layer, in `_running` and on the scheduler; its COMPLETE event leads to
 * `systemComplete`, which takes it out of all three. An effect whose document or picture is not
 * there yet is skipped, so effects may be asked for at any time.
 */
#include "graphics/particles/ParticleManager.h"

#include "core/Config.h"
#include "core/cookies/GraphicsCookie.h"
#include "core/events/OptionsEvent.h"
#include "core/utils/Utils.h"
#include "graphics/GraphicsServices.h"
#include "graphics/TextureList.h"
#include "graphics/TextureLoader.h"
#include "graphics/particles/ParticleConfig.h"
#include "graphics/particles/SparkParticleSystem.h"
#include "platform/base/RandomSource.h"
#include "platform/base/Singletons.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TextureAtlas.h"
#include "platform/scene/particles/ParticlePool.h"
#include "world/blocks/PhysicsObject.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Not the owner: `Singletons` is given the shared pointer, and its callback clears this one, so
// the next `i()` makes a new manager.
ParticleManager* instance = nullptr;

/// Two display frames at 30 a second: a burst.
constexpr double BURST = 1.0 / 15;
// These emission times are in seconds.
constexpr double SHORT_SPRAY = 0.15;
constexpr double TENTACLE_BURST = 0.25;
// Passed for effects with no end time of their own. They run until the followed object is killed
// or gone, or until someone stops them.
constexpr double ENDLESS = -1;

using Handle = std::shared_ptr<TextureWrapper> TextureList::*;

// Looks the holder up in the list at the moment of the call, so the effect methods need only name
// the member.
const TextureList::Handle& picture(Handle handle) {
    return TextureList::i().*handle;
}

} // namespace

ParticleManager& ParticleManager::i() {
    if (instance == nullptr) {
        auto made = platform::create<ParticleManager>(Token{});
        instance = made.get();
        platform::Singletons::adopt(made, [] { instance = nullptr; });
    }
    return *instance;
}

// One pool serves every system. It is static, so a system's constructor can fetch it without
// touching the manager instance, and each caller gets a share in its ownership.
std::shared_ptr<platform::particles::ParticlePool> ParticleManager::pool() {
    static const auto shared = std::make_shared<platform::particles::ParticlePool>();
    return shared;
}

std::function<double()> ParticleManager::random() {
    static const auto source = std::make_shared<platform::UnseededRandom>();
    // The copy in the lambda keeps the source alive for as long as the function is held. Functions
    // from separate calls draw from the same source.
    return [source = source] { return source->next(); };
}

const std::vector<std::string>& ParticleManager::emitterFiles() {
    // Each name serves both as the file name without its extension and as the key for `emitter`.
    // An effect asking for a name that is never loaded gets an empty holder and shows nothing,
    // without a log entry.
    static const std::vector<std::string> names{
        "rocketThrust", "explosion",        "gibEmit",         "tentacle", "killTarget",
        "killTarget2",  "killBlowHole",     "killTeenager",    "doorOpen", "doorOpenFuse",
        "targetEmit",   "blowHoleEmit",     "teenagerEmit",    "getStar",  "fireCannon",
        "getStarIcon",  "smallCoinCollect", "rockBreak",       "spark",    "activatePower",
        "bouncerHit",   "bramblePower",     "tentacleExplode", "fireball", "fireballTrail"};
    return names;
}

void ParticleManager::setUp() {
    EventDispatcher::setUp();
    // Keeps particles from taking touches meant for what lies beneath them.
    for (const auto& layer : {lowerParticleCanvas, middleParticleCanvas, highParticleCanvas})
        layer->touchable = false;
    // The holder may still be empty here; loading fills this same object later, so the pointer
    // stays good.
    fireballTrailParticleXml = emitter("fireballTrail");
    // Done here and not in the constructor because `shared_from_this` needs a shared pointer that
    // already owns the object.
    GraphicsCookie::i().listen<&ParticleManager::anyParticleOptionChanged>(
        OptionsEvent::ANY_PARTICLES_CHANGED, std::static_pointer_cast<ParticleManager>(shared_from_this()));
}

// Returns the same holder for a name each time, creating an empty one at the first request. Code
// may therefore keep a holder from before the document arrives, and loading must fill it, not
// replace it.
std::shared_ptr<XmlWrapper> ParticleManager::emitter(const std::string& name) {
    auto& holder = _emitters[name];
    if (!holder)
        holder = std::make_shared<XmlWrapper>();
    return holder;
}

void ParticleManager::load() {
    const std::pair<const char*, std::string_view> builtIn[] = {{"BLOOD", ParticleConfig::BLOOD},
                                                                {"FRUIT_COLLECTED", ParticleConfig::FRUIT_COLLECTED},
                                                                {"GRASS_TOSS", ParticleConfig::GRASS_TOSS},
                                                                {"LAVA_SPLASH", ParticleConfig::LAVA_SPLASH},
                                                                {"MUSCLE_DELETE", ParticleConfig::MUSCLE_DELETE},
                                                                {"NEW_MUSCLE", ParticleConfig::NEW_MUSCLE}};
    for (const auto& [name, text] : builtIn) {
        auto document = std::make_shared<pugi::xml_document>();
        // The length is passed because a string view need not end in a null character. Text that
        // does not parse leaves the holder as it was.
        if (document->load_buffer(text.data(), text.size()))
            emitter(name)->xml = std::move(document);
    }
    for (const auto& name : emitterFiles())
        loadParticleXmlFile(name);
}

// Reads the file at once but posts the parsing as a job, so the holder may still be empty when
// this returns.
void ParticleManager::loadParticleXmlFile(const std::string& name) {
    const std::string file = "textures/particles/" + name + ".pex";
    std::ifstream in(TextureLoader::assetPath(file), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed opening leaves the stream in its failed state, which still shows after the copy. An
    // existing but empty file passes here and is reported by the parser below.
    if (!in) {
        Utils::logError("Couldn't get particle xml.", file);
        return;
    }
    // The job owns the holder and the text and does not refer to the manager, so it does not
    // depend on the manager's life. The map lookup in `emitter` happens now, outside the job.
    GraphicsServices::post([holder = emitter(name), text = text.str(), file] {
        auto document = std::make_shared<pugi::xml_document>();
        try {
            if (!document->load_string(text.c_str()))
                throw std::runtime_error("not well formed");
            // A number that does not read is found now, not when the effect first plays.
            platform::particles::EmitterConfig::read(document->document_element(), file);
        } catch (const std::exception& error) {
            Utils::logError("Couldn't get particle xml.", file + ": " + error.what());
            return;
        }
        // Set only after both checks have passed, so a bad file never reaches
        // `startParticleSystem`.
        holder->xml = std::move(document);
    });
}

bool ParticleManager::anyParticles() const {
    return GraphicsCookie::i().getOption(GraphicsCookie::ANY_PARTICLES, true);
}

bool ParticleManager::fullParticles() const {
    return GraphicsCookie::i().getOption(GraphicsCookie::FULL_PARTICLES, true);
}

// Returns null when the effect cannot be shown, so callers that keep the result must check it.
// Particles switched off, a null layer or an unloaded document end it quietly; a missing picture
// or a failing constructor is logged.
std::shared_ptr<ImprovedParticleSystem> ParticleManager::startParticleSystem(
    const std::shared_ptr<platform::Sprite>& layer, const std::shared_ptr<XmlWrapper>& emitterHolder,
    const std::shared_ptr<TextureWrapper>& texture, platform::Vec2 pos, double emissionTime,
    const std::shared_ptr<PhysicsObject>& follow, double emitAngle) {
    if (!anyParticles() || !layer || !emitterHolder || !emitterHolder->xml)
        return nullptr;
    if (!texture || !texture->texture) {
        const std::string name = texture ? texture->name : "unnamed";
        // `insert` reports true only for a new name, so an effect asked for again and again logs
        // its missing picture once. Null holders share the name "unnamed".
        if (_reportedMissing.insert(name).second)
            Utils::logError("Particle picture not loaded: " + name);
        return nullptr;
    }
    const auto root = emitterHolder->root();
    std::shared_ptr<ImprovedParticleSystem> system;
    try {
        // Only the exact text "1" chooses sparks. A document without the element yields an empty
        // string and gets the ordinary system.
        if (root.child("useSparks").attribute("value").as_string() == std::string_view("1"))
            system = platform::create<SparkParticleSystem>(root, texture->texture, follow, particleAtlas.get());
        else
            system = platform::create<ImprovedParticleSystem>(root, texture->texture, follow, particleAtlas.get());
    } catch (const std::exception& error) {
        Utils::logError("Couldn't start particles.", error.what());
        return nullptr;
    }
    layer->addChild(system);
    // Position and angle are set before the start, so no particle leaves from the default place.
    // For a system with an object to follow, the position is taken from the object again at each
    // step.
    system->setEmitterPosition(pos);
    system->setEmitAngle(emitAngle);
    system->start(emissionTime);
    // The system stores this listener itself, so capturing a shared pointer would make it own
    // itself and never be freed.
    const std::weak_ptr<ImprovedParticleSystem> weak = system;
    system->addEventListener(ImprovedParticleSystem::COMPLETE, [this, weak](platform::Event&) {
        if (const auto ended = weak.lock())
            systemComplete(ended);
    });
    _running.push_back(system);
    // The clock is what advances the system. If the scheduler is gone, the effect is still added
    // and listed but nothing here moves it on.
    if (const auto clock = scheduler.lock())
        clock->add(system);
    return system;
}

// Undoes the steps of `startParticleSystem` and disposes of the system last. The argument must be
// a pointer held apart from `_running` and `_thrustSystem`, as the listener's local one is: both
// are changed here, and a reference into either would be lost before `dispose`.
void ParticleManager::systemComplete(const std::shared_ptr<ImprovedParticleSystem>& system) {
    system->removeFromParent();
    std::erase(_running, system);
    if (const auto clock = scheduler.lock())
        clock->remove(system.get());
    if (_thrustSystem == system)
        _thrustSystem = nullptr;
    system->dispose();
}

void ParticleManager::killAllParticles() {
    // Works on a copy, because stopping a system can complete it, and `systemComplete` then erases
    // it from `_running` during the loop.
    const auto running = _running;
    // Clears the living particles too, which a plain `stop()` does not ask for.
    for (const auto& system : running)
        system->manuallyStop();
}

void ParticleManager::anyParticleOptionChanged(platform::Event& event) {
    // Acts only when the option goes off. Switching it on restarts nothing; effects return as they
    // are next asked for.
    if (const auto* options = dynamic_cast<OptionsEvent*>(&event); options && !options->newVal)
        killAllParticles();
}

void ParticleManager::startRocketThrust(const std::shared_ptr<PhysicsObject>& shell) {
    // Comes first, or the new system would replace the only pointer to an endless one still
    // running. This also makes a second start without an end harmless.
    endRocketThrust();
    _thrustSystem =
        startParticleSystem(lowerParticleCanvas, emitter("rocketThrust"), picture(&TextureList::thrustParticle),
                            shell ? shell->pos() : platform::Vec2{}, ENDLESS, shell);
}

void ParticleManager::endRocketThrust() {
    if (!_thrustSystem)
        return;
    // The member is emptied before the stop, so a completion during that call finds no thrust
    // system to clear, and the local pointer keeps the system alive until the method returns.
    auto thrust = std::move(_thrustSystem);
    _thrustSystem = nullptr;
    thrust->stop();
}

void ParticleManager::startExplosion(const std::shared_ptr<PhysicsObject>& object) {
    // Dividing by 30.0 and not 30 keeps the fraction: a lifetime of 45 would emit for 1.5 seconds.
    // Emission ends earlier if the object is killed first.
    startParticleSystem(lowerParticleCanvas, emitter("explosion"), picture(&TextureList::explosionParticle),
                        object ? object->pos() : platform::Vec2{}, Config::SHRAPNEL_LIFETIME / 30.0, object);
}

// Nothing is returned to stop it by: the endless emission ends through the followed object, once
// that is killed or gone.
void ParticleManager::gibParticles(const std::shared_ptr<PhysicsObject>& object) {
    startParticleSystem(middleParticleCanvas, emitter("gibEmit"), picture(&TextureList::gibEmitParticle),
                        object ? object->pos() : platform::Vec2{}, ENDLESS, object);
}

void ParticleManager::fireballParticle(const std::shared_ptr<PhysicsObject>&) {}

void ParticleManager::tentacleParticle(const std::shared_ptr<PhysicsObject>& object) {
    // With full particles off this effect is left out altogether, not merely thinned by
    // `parseConfig`.
    if (fullParticles())
        startParticleSystem(lowerParticleCanvas, emitter("tentacle"), picture(&TextureList::tentacleParticle),
                            object ? object->pos() : platform::Vec2{}, ENDLESS, object);
}

// Two systems with separate documents and pictures play on the same spot. Each is started on its
// own, so one still shows if the other cannot.
void ParticleManager::killTarget(platform::Vec2 pos) {
    startParticleSystem(middleParticleCanvas, emitter("killTarget"), picture(&TextureList::killTargetParticle), pos,
                        BURST);
    startParticleSystem(middleParticleCanvas, emitter("killTarget2"), picture(&TextureList::killTargetParticle2), pos,
                        BURST);
}

void ParticleManager::killBlowHole(platform::Vec2 pos) {
    startParticleSystem(middleParticleCanvas, emitter("killBlowHole"), picture(&TextureList::killBlowHoleParticle), pos,
                        BURST);
}

void ParticleManager::killTeenager(platform::Vec2 pos) {
    startParticleSystem(middleParticleCanvas, emitter("killTeenager"), picture(&TextureList::killTeenagerParticle), pos,
                        BURST);
}

// Shares its document and picture with `doorOpen`, so a change to either asset alters both
// effects.
void ParticleManager::bramblesBurned(platform::Vec2 pos) {
    startParticleSystem(middleParticleCanvas, emitter("doorOpen"), picture(&TextureList::doorOpenParticle), pos, BURST);
}

void ParticleManager::doorOpen(platform::Vec2 pos) {
    startParticleSystem(middleParticleCanvas, emitter("doorOpen"), picture(&TextureList::doorOpenParticle), pos, BURST);
}

// Endless and following nothing, so the caller must keep the result and stop it when the fuse is
// done. The result can be null.
std::shared_ptr<ImprovedParticleSystem> ParticleManager::doorOpenFuse(platform::Vec2 pos) {
    return startParticleSystem(middleParticleCanvas, emitter("doorOpenFuse"), picture(&TextureList::doorFuseParticle),
                               pos, ENDLESS);
}

void ParticleManager::targetEmit(const std::shared_ptr<PhysicsObject>& target) {
    startParticleSystem(lowerParticleCanvas, emitter("targetEmit"), picture(&TextureList::targetEmit),
                        target ? target->pos() : platform::Vec2{}, ENDLESS, target);
}

// Ends with its target like the other emitters here, but is returned so that the caller can also
// stop it sooner.
std::shared_ptr<ImprovedParticleSystem> ParticleManager::blowHoleEmit(const std::shared_ptr<PhysicsObject>& target) {
    return startParticleSystem(lowerParticleCanvas, emitter("blowHoleEmit"),
                               picture(&TextureList::blowHoleEmitParticle), target ? target->pos() : platform::Vec2{},
                               ENDLESS, target);
}

void ParticleManager::teenagerEmit(const std::shared_ptr<PhysicsObject>& target) {
    startParticleSystem(lowerParticleCanvas, emitter("teenagerEmit"), picture(&TextureList::teenagerEmitParticle),
                        target ? target->pos() : platform::Vec2{}, ENDLESS, target);
}

void ParticleManager::getStar(platform::Vec2 pos) {
    startParticleSystem(highParticleCanvas, emitter("getStar"), picture(&TextureList::getStarParticle), pos, BURST);
}

// No object is followed, which lets `emitAngle` stand: `follow` would set the angle from the
// object's motion. The angle is in radians.
void ParticleManager::fireCannon(platform::Vec2 pos, double emitAngle) {
    startParticleSystem(highParticleCanvas, emitter("fireCannon"), picture(&TextureList::fireCannonParticle), pos,
                        BURST, nullptr, emitAngle);
}

// Uses the picture of `getStar` with a document of its own, on the interface layer. While that
// layer is null the call does nothing.
void ParticleManager::getStarIcon(platform::Vec2 pos) {
    startParticleSystem(uiParticleCanvas, emitter("getStarIcon"), picture(&TextureList::getStarParticle), pos, BURST);
}

void ParticleManager::getSmallCoin(platform::Vec2 pos) {
    startParticleSystem(lowerParticleCanvas, emitter("smallCoinCollect"), picture(&TextureList::smallCoinCollect), pos,
                        SHORT_SPRAY);
}

void ParticleManager::breakRock(platform::Vec2 pos) {
    startParticleSystem(lowerParticleCanvas, emitter("rockBreak"), picture(&TextureList::rockBreakParticle), pos,
                        BURST);
}

// Whether this becomes a `SparkParticleSystem` depends on "useSparks" in the document, not on the
// name given here.
void ParticleManager::explosionSparks(platform::Vec2 pos) {
    startParticleSystem(lowerParticleCanvas, emitter("spark"), picture(&TextureList::sparkTrailParticle), pos,
                        SHORT_SPRAY);
}

void ParticleManager::activatePowerParticles(platform::Vec2 pos) {
    if (fullParticles())
        startParticleSystem(lowerParticleCanvas, emitter("activatePower"), picture(&TextureList::activatePowerParticle),
                            pos, BURST);
}

void ParticleManager::bouncerHitParticles(platform::Vec2 pos) {
    if (fullParticles())
        startParticleSystem(lowerParticleCanvas, emitter("bouncerHit"), picture(&TextureList::bouncerHitParticle), pos,
                            BURST);
}

// Unlike the two effects above, this one also plays with full particles off, with the reduced
// count.
void ParticleManager::bramblePowerParticles(platform::Vec2 pos) {
    startParticleSystem(lowerParticleCanvas, emitter("bramblePower"), picture(&TextureList::bramblePowerParticle), pos,
                        BURST);
}

// Played whatever the full particles option says, though `tentacleParticle` is not, so the burst
// can appear where no trail did.
void ParticleManager::tentacleExplode(platform::Vec2 pos) {
    startParticleSystem(lowerParticleCanvas, emitter("tentacleExplode"), picture(&TextureList::tentacleExplodeParticle),
                        pos, TENTACLE_BURST);
}
