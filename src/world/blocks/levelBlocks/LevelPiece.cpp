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
        return physics::CircleShape{width() / PIXELS_PER_METRE};
    return physics::BoxShape{width() / PIXELS_PER_METRE, height() / PIXELS_PER_METRE};
}

void LevelPiece::create(std::optional<physics::Filter>, std::optional<physics::Shape> shape) {
    _fixtures.clear();
    physics::BodyDef bodyDef;
    bodyDef.type = bodyType();
    bodyDef.position = *_pos / PIXELS_PER_METRE;
    bodyDef.angle = _rotation;
    bodyDef.owner = weak_from_this();
    _body = ArenaState::i().world().createBody(bodyDef);
    if (!_body)
        return;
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
    if (!shape && !_round)
        shape = physics::BoxShape{BODY_SCALE * width() / PIXELS_PER_METRE, BODY_SCALE * height() / PIXELS_PER_METRE};
    LevelPiece::create(filter, shape);
}
