/*
 * Flies the cannon in the cut scenes by acting on its physics body directly, with y growing
 * downwards. A press passes through doActionStateChange, which drops it unless the cannon is
 * moving, and becomes an impulse on the body; updateCannon then damps, floors and tilts that body.
 * The two share _flapCount, set by a flap and run down by updateCannon, and _flapsTaken, which
 * decides when the last scene loses its floor.
 */
#include "world/arena/tutorials/CutSceneModels.h"

#include "core/Config.h"
#include "platform/physics/Body.h"
#include "world/GameState.h"
#include "world/arena/ArenaDeck.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/levelBlocks/Cannon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace physics = platform::physics;
using platform::Vec2;

namespace {

constexpr double PIXELS_PER_METRE = 30;
// The flaps of the last between-worlds flight; its deck holds this many.
constexpr int LAST_SCENE_FLAPS = 9;

} // namespace

bool IntroModel::lastScene() {
    return GameState::i().isOutro();
}

bool IntroModel::deckEmpty() const {
    return lastScene() && _flapsTaken >= LAST_SCENE_FLAPS;
}

void IntroModel::doActionStateChange(bool pressed) {
    if (isCannonMoving())
        doActionStateChangeMovingCannon(pressed);
}

void IntroModel::doActionStateChangeMovingCannon(bool pressed) {
    // Releases are ignored, and so are presses until updateCannon has counted the 15 updates of
    // flapTimeout down to zero.
    if (!pressed || _flapCount > 0)
        return;
    removeCurrentTutorial();
    if (_deck)
        _deck->doAction(true);
    ++_flapsTaken;
    const auto& cannon = ArenaState::i().cannon();
    if (!cannon || !cannon->body())
        return;
    const auto& body = cannon->body();
    if (body->type() != physics::BodyType::dynamicBody)
        startCannonMoving(true);
    // At strength 1.5, a height of y = 100 gives 300; the cap of 400 is reached near y = 167, and
    // above y = -100 the push is zero.
    const double size = std::clamp((cannon->pos().y + 100) * cannonStrength(), 0.0, 400.0);
    body->applyLinearImpulse({size / 2, -size}, body->worldCenter());
    cannon->flap();
    _flapCount = flapTimeout();
}

void IntroModel::updateCannon() {
    const auto& cannon = ArenaState::i().cannon();
    if (!cannon || !cannon->isMoving)
        return;
    if (_flapCount > 0)
        --_flapCount;
    const auto& body = cannon->body();
    if (!body)
        return;
    body->setLinearDamping(cannonDampening());
    body->setAngularDamping(2);
    Vec2 velocity = body->linearVelocity();
    Vec2 position = body->position();
    // Body positions are in metres: sinking is slowed from 10 (300 pixels) and stopped at 11 (330
    // pixels). In the last scene this holds only left of 15 metres while flaps remain.
    if ((!lastScene() || (position.x < 15 && !deckEmpty())) && position.y > 10 && velocity.y > 0) {
        velocity.y /= 1.5;
        body->setLinearVelocity(velocity);
        if (position.y > 11) {
            position.y = 11;
            body->setTransform(position, body->angle());
        }
    }
    double r = std::remainder(body->angle(), 2 * std::numbers::pi);
    if (r <= -std::numbers::pi)
        r += 2 * std::numbers::pi;
    // A weighted mean of the current angle and the lean: at weight 10 and no speed, 1.1 radians
    // becomes 1.0. A larger weight keeps more of the current angle.
    const double angle = (r * correctRotationSpeed + velocity.x * 0.1) / (correctRotationSpeed + 1);
    body->setTransform(body->position(), angle);
}

// Between worlds.

void BetweenWorldsModel::doActionStateChangeMovingCannon(bool pressed) {
    IntroModel::doActionStateChangeMovingCannon(pressed);
    // Releases and refused presses weaken it too, after the flap has used the old value: a press
    // at 1.5 leaves 1.395, and its release about 1.297.
    if (lastScene())
        _cannonStrength *= 0.93;
}

void BetweenWorldsModel::update() {
    IntroModel::update();
    const auto& cannon = ArenaState::i().cannon();
    if (!cannon || !cannon->body())
        return;
    const auto& body = cannon->body();
    const Vec2 p = cannon->pos();
    if (isTick(HINT_TIMING) && p.x < NO_HINT_DISTANCE)
        incrementTutorial();
    if (p.y < 100)
        body->applyLinearImpulse({-6, 0}, body->worldCenter());
    if (p.x < -10) {
        Vec2 position = body->position();
        position.x = -11 / PIXELS_PER_METRE;
        if (p.y > 330 && !deckEmpty())
            position.y = 330 / PIXELS_PER_METRE;
        body->setTransform(position, body->angle());
    }
}

// The outro.

void OutroModel::doActionStateChangeMovingCannon(bool) {
    const auto& cannon = ArenaState::i().cannon();
    if (!cannon || !cannon->body())
        return;
    const auto& body = cannon->body();
    if (body->type() != physics::BodyType::dynamicBody)
        startCannonMoving(true);
    // updateCannon is empty in this class, so the damping is set here with the flap.
    body->setLinearDamping(4);
    body->applyLinearImpulse({200, -500}, body->worldCenter());
    cannon->flap();
}
