/*
 * Leaves a trail of particles and hint marks behind the shell. Setting up picks the picture and
 * the kind of system, then starts it on a scheduler. From then on the position updates drop
 * particles by distance travelled, while state changes choose the frame of later particles and may
 * leave a mark. When the system reports completion it is taken off the scheduler and disposed of,
 * and later updates do nothing.
 */
#include "graphics/particles/Trail.h"

#include "core/Character.h"
#include "core/cookies/GameCookie.h"
#include "core/cookies/GraphicsCookie.h"
#include "core/utils/Utils.h"
#include "graphics/TextureList.h"
#include "graphics/particles/ParticleManager.h"
#include "graphics/particles/SparkParticleSystem.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scheduler.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Shell.h"

Trail::Trail(std::weak_ptr<platform::Scheduler> scheduler) : _scheduler(std::move(scheduler)) {}

void Trail::setUp() {
    Sprite::setUp();
    touchable = false;
    hintCanvas->touchable = false;
    _reduced = !GraphicsCookie::i().getOption(GraphicsCookie::FULL_PARTICLES, true);
    _spacing = _reduced ? REDUCED_PARTICLE_DISTANCE : SMOKE_TRAIL_PARTICLE_DISTANCE;

    auto& textures = TextureList::i();
    auto& arena = ArenaState::i();
    const bool allStars = arena.stars().empty() && &GameCookie::i().currentCharacter() == &Character::FIREBALL;
    const auto& handle = _reduced   ? textures.fireballTrailCheapParticle
                         : allStars ? textures.fireballTrailStarParticle
                                    : textures.fireballTrailParticle;
    auto& manager = ParticleManager::i();
    // A scheduler that was not given, or has since been destroyed, is replaced by the manager's.
    if (_scheduler.expired())
        _scheduler = manager.scheduler;
    const auto& document = manager.fireballTrailParticleXml;
    // Returning here leaves `_system` null: updates and clearing then do nothing, but state
    // changes can still place hint marks.
    if (!handle || !handle->texture || !document || !document->xml) {
        Utils::logError("Trail not drawn: its picture or emitter is not loaded");
        return;
    }
    const auto root = document->root();
    const auto shell = arena.shell();
    try {
        if (_reduced)
            _system = platform::create<ImprovedParticleSystem>(root, handle->texture, shell,
                                                               manager.particleAtlas.get(), false);
        else
            _system =
                platform::create<SparkParticleSystem>(root, handle->texture, shell, manager.particleAtlas.get(), false);
    } catch (const std::exception& error) {
        Utils::logError("Trail not drawn: ", error.what());
        return;
    }
    if (shell)
        _system->setEmitterPosition(shell->pos());
    addChild(_system);
    _system->start(ImprovedParticleSystem::configuredDuration);
    if (const auto clock = _scheduler.lock())
        clock->add(_system);
    // The trail owns the system and the system holds this listener, so a strong pointer here would
    // be a cycle that keeps both alive.
    const std::weak_ptr<Trail> self = std::static_pointer_cast<Trail>(shared_from_this());
    _system->addEventListener(ImprovedParticleSystem::COMPLETE, [self](platform::Event&) {
        if (const auto trail = self.lock())
            trail->systemComplete();
    });
}

void Trail::systemComplete() {
    // The member is emptied first, so a repeated call stops at the null test, and the local
    // pointer keeps the system alive until it has been disposed of.
    auto system = std::move(_system);
    _system = nullptr;
    if (!system)
        return;
    removeChild(system);
    if (const auto clock = _scheduler.lock())
        clock->remove(system.get());
    system->dispose();
}

void Trail::setState(int state) {
    const int old = _state;
    _state = state;
    // Going from NORMAL to THRUSTING leaves a mark and going back does not, while BALL to NORMAL
    // does. Setting the same ability state twice marks twice.
    if (state != NORMAL || old == BALL || old == GRAPPLE)
        dropHint();
}

void Trail::dropHint() {
    // The shell's own position is preferred. The last point is the fallback and can lag behind the
    // flight by up to the spacing.
    std::optional<platform::Vec2> at = _lastPoint;
    if (const auto& shell = ArenaState::i().shell())
        at = shell->pos();
    const auto& hint = TextureList::i().trailHint;
    if (!at || !hint || !hint->texture)
        return;
    auto mark = platform::create<platform::Image>(hint->texture);
    mark->pivotX = hint->texture->width() / 2;
    mark->pivotY = hint->texture->height() / 2;
    // Scales the picture to HINT_SIZE whatever its resolution: one 160 wide gets a scale of 0.5.
    // The pivot is set in unscaled picture units.
    mark->scaleX = HINT_SIZE / hint->texture->width();
    mark->scaleY = HINT_SIZE / hint->texture->height();
    mark->x = at->x, mark->y = at->y;
    mark->touchable = false;
    hintCanvas->addChild(mark);
}

void Trail::update(std::optional<platform::Vec2> pos) {
    if (!pos || !_system)
        return;
    // The first position only gives the distance a starting point; no particle is dropped for it.
    if (!_lastPoint) {
        _lastPoint = pos;
        return;
    }
    const platform::Vec2 step = *pos - *_lastPoint;
    // Compares squares, which saves a root. With spacing 20 a step of (12, 16) gives 400 and is
    // not enough, while (15, 15) gives 450 and drops one particle. A longer jump also drops just
    // one.
    if (step.x * step.x + step.y * step.y > double(_spacing) * _spacing) {
        if (auto* particle = _system->addParticle()) {
            // The state value is used directly as the frame number, so renumbering the state
            // constants would change the pictures shown.
            particle->frame = _state;
            particle->frameIndex = _state;
        }
        // Moves on even when no particle was available, so the next attempt comes after another
        // full spacing.
        _lastPoint = pos;
    }
}

void Trail::clear() {
    if (_system)
        _system->manuallyStop();
}
