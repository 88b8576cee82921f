/*
 * Launches the shell as soon as its body is made, then steers it tick by tick and turns contacts
 * into effects. Contact hooks run inside the physics step, so they leave state behind, such as the
 * wind push, the bounce timer and the solid-hit flag, for `update` or the arena to act on. A
 * running ability hears contacts before the shell sorts them by kind, and it can override the
 * facing. When it ends, `onAbilityEndAction` announces that and lets go of it.
 */
#include "world/blocks/Shell.h"

#include "core/Config.h"
#include "core/events/UiEvent.h"
#include "core/utils/Utils.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaState.h"
#include "world/arena/abilities/Ability.h"
#include "world/blocks/ContactWrapper.h"
#include "world/blocks/ShellTouchables.h"
#include "world/blocks/Tentacles.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;

namespace {

constexpr double SHELL_ANGULAR_DAMPING = 10;

// The thresholds must be listed from high to low, as the first one below r wins: with 0.66 and
// 0.33, r = 0.5 gives the second name, and r = 0.33 falls through to the last.
const char* pick(double r, std::initializer_list<std::pair<double, const char*>> choices, const char* otherwise) {
    for (const auto& [above, name] : choices)
        if (r > above)
            return name;
    return otherwise;
}

void playActivation() {
    const double r = WorldRandom::unseeded().next();
    WorldServices::sound(pick(r, {{0.66, "activatePowerV1"}, {0.33, "activatePowerV2"}}, "activatePowerV3"));
}

void playBounce() {
    const double r = WorldRandom::unseeded().next();
    WorldServices::sound(pick(r, {{0.75, "bounce"}, {0.5, "bounceV2"}, {0.25, "bounceV3"}}, "bounceV4"));
}

void playExplosion() {
    const double r = WorldRandom::unseeded().next();
    WorldServices::sound(pick(r, {{0.66, "explode"}, {0.33, "explodeV2"}}, "explodeV3"));
}

} // namespace

Shell::Shell(Vec2 pos, double rotation, std::int32_t id) : Block(id, 40, 40, pos, rotation) {
    // The shell, its arms and the gibs share a group so that they never touch one another.
    _collisionGroup = 2;
}

double Shell::dampening() const {
    return Config::SHELL_DAMPENING;
}

int Shell::numShrapnels() const {
    return Config::NUM_SHRAPNELS;
}

std::optional<Vec2> Shell::currentThrust() const {
    return _ability ? _ability->currentThrust() : std::nullopt;
}

double Shell::forwardAbilityFacing() const {
    if (isBall())
        if (auto hint = _ability->ballForwardHintAngle())
            return *hint;
    return _rotation;
}

bool Shell::isBall() const {
    return _ability && _ability->isBall();
}

void Shell::startAbility(const std::shared_ptr<Ability>& ability) {
    // The old ability ends before `_ability` is overwritten, because `onAbilityEndAction` finds
    // the ended one through that member. Passing a null ability still ends the old one.
    endCurrentAbility();
    WorldServices::burst("activatePowerParticles", *_pos);
    playActivation();
    _ability = ability;
    if (!_ability)
        return;
    // An ability may end inside any of its calls, which drops the shell's hold on it: each call holds it itself.
    const auto started = _ability;
    // Listening comes first, so an ability that ends within its own start is still noticed.
    started->listen<&Shell::onAbilityEndAction>(ArenaEvent::END_ACTION, self<Shell>());
    started->startAbility(*this);
}

void Shell::abilityButtonUp() {
    if (_ability && _ability->isHoldAndRelease())
        endCurrentAbility();
}

void Shell::endCurrentAbility() {
    if (const auto ability = _ability)
        ability->endAbility();
}

void Shell::onAbilityEndAction(ArenaEvent&) {
    const auto ended = _ability;
    if (!ended)
        return;
    ArenaEvent event(ArenaEvent::ABILITY_ENDED);
    event.ability = ended;
    dispatchEvent(event);
    ended->unlisten<&Shell::onAbilityEndAction>(ArenaEvent::END_ACTION, self<Shell>());
    // A listener of the event above may have started another ability by now; that one is kept.
    if (_ability == ended)
        _ability.reset();
}

void Shell::screenShake(double amount, int length) {
    ArenaEvent event(ArenaEvent::SHAKE_SCREEN);
    event.amount = amount;
    event.length = length;
    dispatchEvent(event);
}

void Shell::hiccup(int amount) {
    ArenaEvent event(ArenaEvent::HICCUP);
    event.amount = amount;
    dispatchEvent(event);
}

void Shell::create(std::optional<platform::physics::Filter> filter, std::optional<platform::physics::Shape>) {
    // The caller's shape is ignored. Here the width is a diameter: 40 pixels give 40 / 30 / 2, a
    // radius of about 0.67 metres.
    Block::create(filter, platform::physics::CircleShape{width() / PIXELS_PER_METRE / 2});
    if (!_body)
        return;
    _body->setBullet(true);
    _body->setAngularDamping(SHELL_ANGULAR_DAMPING);
    // This is the launch itself: it follows `_rotation`, which must be set before this call, and
    // needs the fixture's mass in place.
    _body->applyLinearImpulseToCenter(Utils::vectorOfAngle(_rotation) * Config::CANNON_FORCE);
    _body->setLinearDamping(Config::SHELL_DAMPENING);
}

void Shell::update() {
    Block::update();
    if (_body) {
        // The queue starts with one zero and is never empty. Five updates fill it to six entries
        // with that zero still in front; the sixth drops it, and the front becomes the velocity of
        // the first update.
        if (static_cast<int>(_velocityHistory.size()) >= HISTORY_LENGTH)
            _velocityHistory.pop_front();
        _velocityHistory.push_back(_body->linearVelocity());
    }
    if (const auto ability = _ability)
        ability->updateAbility();
    // Tested after the ability's update, so the sideways braking sets in on the same tick that an
    // ability ends itself. At a dampening of 0.01 and a time dilation of 1, say, 20 metres per
    // second across become 19.8.
    if (_body && !_ability) {
        Vec2 velocity = _body->linearVelocity();
        velocity.x -= velocity.x * Config::HORIZONTAL_DAMPENING * ArenaState::i().timeDilation;
        _body->setLinearVelocity(velocity);
    }
    easeFacing();
    if (_body && (_windPush.x != 0 || _windPush.y != 0))
        _body->applyLinearImpulseToCenter(_windPush);
    // `hitBouncer` sets the timer to 0, so the second update after it brings 2 and snaps the
    // facing to the new flight, past the easing above. The test against `NEVER_BOUNCED`, the
    // largest int, keeps the counter from overflowing on a shell that has not bounced.
    if (_bounceTimer < NEVER_BOUNCED) {
        ++_bounceTimer;
        if (_bounceTimer == 2 && _body) {
            if (const auto ability = _ability)
                ability->doneBouncing();
            _body->setTransform(_body->position(), Utils::angleOfVector(_body->linearVelocity()));
        }
    }
    checkBounds();
}

void Shell::easeFacing() {
    if (!_body)
        return;
    if (auto facing = _ability ? _ability->facingOverride() : std::nullopt) {
        _body->setTransform(_body->position(), *facing);
        return;
    }
    const double angle = _body->angle();
    const double heading = Utils::angleOfVector(_body->linearVelocity());
    // With an easing of 5 and a top speed of 0.2, say, a gap of 0.5 radians turns the shell by
    // 0.1, while a gap of 3 would ask for 0.6 and is held to 0.2.
    const double turn = std::clamp(Utils::differenceBetweenAngles(heading, angle) / Config::SHELL_TURN_EASING,
                                   -Config::SHELL_MAX_TURN_SPEED, Config::SHELL_MAX_TURN_SPEED);
    _body->setTransform(_body->position(), angle + turn);
}

void Shell::checkBounds() {
    const auto& bounds = Config::ARENA_BOUNDS;
    // No test at the top: a shell thrown high comes down again.
    const Vec2 p = *_pos;
    if (p.y - EDGE_MARGIN > bounds.bottom() || p.x + EDGE_MARGIN < bounds.x || p.x - EDGE_MARGIN > bounds.right())
        hasHitShomethingSolid = true;
}

bool Shell::ownsSensorOf(const ContactWrapper& wrapper) const {
    const auto& contact = *wrapper.contact;
    const platform::Object* me = this;
    return (contact.sensorA() && contact.ownerA().get() == me) || (contact.sensorB() && contact.ownerB().get() == me);
}

void Shell::beginContact(const std::shared_ptr<ContactWrapper>& contact,
                         const std::shared_ptr<PhysicsObject>& otherBody,
                         const std::shared_ptr<platform::physics::Fixture>& otherFixture) {
    // The ball's ground sensor reaches past the shell: it tells the ability about the ground, and nothing else.
    const bool ownSensor = contact && contact->contact && ownsSensorOf(*contact);
    if (!ownSensor)
        Block::beginContact(contact, otherBody, otherFixture);
    if (const auto ability = _ability)
        ability->beginContact(contact, otherBody, otherFixture);
    if (ownSensor)
        return;
    // Terrain has no object and counts as `other`, so it reaches the solid test at the end.
    const ObjectKind other = otherBody ? otherBody->kind() : ObjectKind::other;
    switch (other) {
    case ObjectKind::bouncer: hitBouncer(otherBody); return;
    case ObjectKind::coin:
    case ObjectKind::gib: return;
    case ObjectKind::wind:
        if (auto* wind = dynamic_cast<WindSource*>(otherBody.get()))
            _windPush = wind->windVector();
        return;
    case ObjectKind::ballSpinner:
        if (_body)
            _body->applyAngularImpulse(Config::BALL_SPINNER_SPIN_FORCE);
        return;
    case ObjectKind::blueFlames:
        if (!_blueFlamed) {
            _blueFlamed = true;
            WorldServices::burst("bramblePowerParticles", *_pos);
            WorldServices::sound("abilityBrambleFlame");
            UiEvent event(UiEvent::BLUE_FLAMED);
            dispatchEvent(event);
        }
        return;
    case ObjectKind::blueBrambles: touchBrambles(otherBody); return;
    default: break;
    }
    // Terrain or a closed door sets off a plain shell but not one in ball form; sensors and arm
    // links set off neither.
    const bool sensor = otherFixture && otherFixture->sensor();
    const bool arm = other == ObjectKind::tentacleArmSegment;
    const bool rollingOnTerrain = isBall() && isTerrainLike(otherBody, otherFixture);
    if (!sensor && !arm && !rollingOnTerrain)
        hasHitShomethingSolid = true;
}

void Shell::hitBouncer(const std::shared_ptr<PhysicsObject>& bouncer) {
    _bounceTimer = 0;
    if (const auto& tentacles = ArenaState::i().tentacles())
        tentacles->handleBounce();
    if (auto* bounceable = dynamic_cast<Bounceable*>(bouncer.get()))
        bounceable->bounce();
    WorldServices::burst("bouncerHitParticles", *_pos);
    playBounce();
    UiEvent event(UiEvent::BOUNCED);
    dispatchEvent(event);
    hiccup(1);
}

void Shell::touchBrambles(const std::shared_ptr<PhysicsObject>& brambles) {
    if (!_blueFlamed) {
        hasHitShomethingSolid = true;
        return;
    }
    if (auto* burnable = dynamic_cast<Burnable*>(brambles.get()))
        burnable->burnUp();
    hiccup(1);
    screenShake(40, 2);
}

void Shell::endContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                       const std::shared_ptr<platform::physics::Fixture>& otherFixture) {
    const bool ownSensor = contact && contact->contact && ownsSensorOf(*contact);
    if (!ownSensor)
        Block::endContact(contact, otherBody, otherFixture);
    if (const auto ability = _ability)
        ability->endContact(contact, otherBody, otherFixture);
    if (ownSensor)
        return;
    // Leaving any wind zone stills the push, even inside another: zones are laid out apart.
    if (otherBody && otherBody->kind() == ObjectKind::wind)
        _windPush = {};
}

void Shell::kill() {
    if (isKilled())
        return;
    // The order matters: the ability ends while the shell still has its body, and the tentacles
    // burst before `Block::kill`, because `TentacleArmSegment::explode` reads the shell's velocity
    // from that body.
    endCurrentAbility();
    playExplosion();
    if (const auto& tentacles = ArenaState::i().tentacles())
        tentacles->explode(*this);
    Block::kill();
}
