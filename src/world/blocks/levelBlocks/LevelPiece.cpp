/*
 * Turns a piece's pixel placement into a physics body in metres with a single fixture. The base
 * create asks virtual methods for body type, friction, flags and sensor state, so most kinds
 * differ without building anything themselves. The static piece only substitutes a smaller box and
 * then calls the base.
 */
#include "world/blocks/levelBlocks/LevelPiece.h"

#include "platform/physics/World.h"
#include "world/arena/ArenaState.h"

namespace physics = platform::physics;
using platform::Vec2;

LevelPiece::LevelPiece(Vec2 pos, double width, double height, double rotation, bool round, bool editorMode,
                       std::int32_t id)
    : LevelBlock(pos, rotation, editorMode, id, width, height), _round(round) {}

physics::Shape LevelPiece::fullShape() const {
    if (_round)
        return bodyCircle(width());
    return bodyBox(width(), height());
}

void LevelPiece::create(std::optional<physics::Filter>, std::optional<physics::Shape> shape) {
    // Dropped first, so that a failed body creation leaves no fixtures of an earlier body in the
    // list.
    _fixtures.clear();
    physics::BodyDef bodyDef;
    bodyDef.type = bodyType();
    bodyDef.position = *_pos / PIXELS_PER_METRE;
    bodyDef.angle = _rotation;
    // A weak reference lets contacts find the piece without the body keeping it alive.
    bodyDef.owner = weak_from_this();
    _body = ArenaState::i().world().createBody(bodyDef);
    if (!_body)
        return;
    bodyMade();
    physics::FixtureDef fixtureDef;
    fixtureDef.shape = shape.value_or(fullShape());
    fixtureDef.density = density();
    fixtureDef.friction = friction();
    fixtureDef.restitution = resitution();
    fixtureDef.sensor = isSensor();
    fixtureDef.flags = fixtureFlags();
    fixtureDef.owner = weak_from_this();
    if (auto fixture = _body->createFixture(fixtureDef))
        _fixtures.push_back(std::move(fixture));
}

void StaticLevelPiece::create(std::optional<physics::Filter> filter, std::optional<physics::Shape> shape) {
    // A given shape or a round piece passes through unscaled. A box with half-extents 60 by 40
    // becomes 45 by 30.
    if (!shape && !_round)
        shape = bodyBox(BODY_SCALE * width(), BODY_SCALE * height());
    LevelPiece::create(filter, shape);
}
