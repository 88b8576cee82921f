/*
 * Hangs four limp two-link arms from a hub that copies the cannon's position and angle on every
 * update. setUp builds the links once the hub is owned, create makes the hub's body before the
 * links' bodies and joints, and kill takes them down again. The arms vector owns the links, while
 * links refer to their parents, and the hub to its cannon, only weakly, so there are no ownership
 * cycles.
 */
#include "world/blocks/TentaclesMother.h"

#include "core/utils/Utils.h"
#include "platform/base/NumberText.h"
#include "platform/physics/World.h"
#include "world/WorldRandom.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"
#include "world/arena/CollisionCategories.h"
#include "world/blocks/levelBlocks/Cannon.h"

using platform::Vec2;
namespace physics = platform::physics;

namespace {

constexpr double HUB_HALF_SIZE = 20;
/// Cannon-local pixels: where both links of an arm start, and where each is pinned.
constexpr double SEGMENT_CENTRE_Y = 40;
// The first link is pinned to the hub 40 pixels before the links' shared centre, the second to the
// first link 60 pixels beyond it.
constexpr double HUB_JOINT_Y = 0;
constexpr double LINK_JOINT_Y = 100;

} // namespace

// Desired angle, force and speed are merely stored for the accessors; create passes none of them
// to the joint.
TentacleArmSegmentMother::TentacleArmSegmentMother(Vec2 pos, double rotation,
                                                   const std::shared_ptr<PhysicsObject>& attachTo, Vec2 globalAnchorPos,
                                                   double desiredAngle, double segmentForce, double segmentSpeed,
                                                   int armPosition)
    : PhysicsObject(LENGTH / 2, WIDTH / 2, pos), _attachTo(attachTo), _jointPoint(globalAnchorPos),
      _desiredAngle(desiredAngle), _segmentForce(segmentForce), _segmentSpeed(segmentSpeed), _armPosition(armPosition),
      _tentacleWaveDelay(platform::NumberText::toInt(20 * WorldRandom::unseeded().next())) {
    _rotation = rotation;
}

void TentacleArmSegmentMother::create(std::optional<physics::Filter>, std::optional<physics::Shape> shape) {
    // The caller's filter is dropped, so a link has this category and group whatever is asked for;
    // the shape is passed on.
    physics::Filter filter;
    filter.category = CollisionCategories::SHRAPNEL;
    filter.group = -2;
    PhysicsObject::create(filter, shape);
    const auto parent = _attachTo.lock();
    // Without a parent body there is nothing to pin to: the link keeps its own body but gets no
    // joint and no particles.
    if (!_body || !parent || !parent->body())
        return;
    auto def = pinnedTo(*parent, _jointPoint);
    _joint = ArenaState::i().world().createJoint(def);
    // Only the tip carries the particle effect, which makes one per arm.
    if (_armPosition == ARM_POSITION_LAST)
        WorldServices::follow("tentacleParticle", self<PhysicsObject>());
}

void TentacleArmSegmentMother::kill() {
    // The joint may already have gone with the parent's body, since the hub is killed before its
    // links, so it is destroyed only while alive.
    if (_joint && _joint->alive())
        _joint->destroy();
    _joint.reset();
    PhysicsObject::kill();
}

// The cannon must not be null, as its position and rotation are read at once.
TentaclesMother::TentaclesMother(const std::shared_ptr<Cannon>& cannon)
    : LevelBlock(cannon->pos(), cannon->rotation(), false, 0, HUB_HALF_SIZE, HUB_HALF_SIZE), _cannon(cannon) {
    _collisionGroup = 2;
}

void TentaclesMother::setUp() {
    LevelBlock::setUp();
    // The links hold the hub as the first one's parent, so they are built once the hub is owned.
    const double a = _rotation;
    const Vec2 hub = *_pos;
    const auto toWorld = [&](Vec2 local) { return hub + Utils::rotateVec(local, a); };
    arms.assign(NUM_ARMS, {});
    for (int i = 0; i < NUM_ARMS; ++i) {
        // Places the arms at x of -60, -20, 20 and 60, symmetric about the hub.
        const double x = 40.0 * (i + 1) - 100;
        std::shared_ptr<PhysicsObject> parent = self<PhysicsObject>();
        for (int j = 0; j < NUM_SEGMENTS; ++j) {
            const bool first = j == 0;
            auto segment = platform::create<TentacleArmSegmentMother>(
                toWorld({x, SEGMENT_CENTRE_Y}), a - Utils::PI / 2, parent,
                toWorld({x, first ? HUB_JOINT_Y : LINK_JOINT_Y}), a - Utils::PI / 2,
                first ? ROTATE_FORCE_HEAD : ROTATE_FORCE, first ? ROTATE_SPEED_HEAD : ROTATE_SPEED,
                first ? TentacleArmSegmentMother::ARM_POSITION_FIRST : TentacleArmSegmentMother::ARM_POSITION_LAST);
            arms[i].push_back(segment);
            parent = segment;
        }
    }
}

void TentaclesMother::create(std::optional<physics::Filter> filter, std::optional<physics::Shape> shape) {
    LevelBlock::create(filter, shape);
    if (_body)
        _body->setType(physics::BodyType::kinematicBody);
    // Each arm runs from the hub outwards, so the second link finds its parent's body ready for
    // the joint.
    for (const auto& arm : arms)
        for (const auto& segment : arm)
            segment->create();
}

void TentaclesMother::update() {
    // If the cannon is gone the hub is no longer repositioned, but hub and links are still
    // updated.
    if (const auto cannon = _cannon.lock(); cannon && _body) {
        setPosition(cannon->pos());
        setAngle(cannon->rotation());
        // The velocity carries the hub along during the physics step, between one repositioning
        // and the next.
        if (const auto& cannonBody = cannon->body())
            _body->setLinearVelocity(cannonBody->linearVelocity());
    }
    LevelBlock::update();
    for (const auto& arm : arms)
        for (const auto& segment : arm)
            segment->update();
}

void TentaclesMother::kill() {
    LevelBlock::kill();
    for (const auto& arm : arms)
        for (const auto& segment : arm)
            segment->kill();
    arms.clear();
}
