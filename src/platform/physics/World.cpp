/*
 * Owns the Box2D world and the tables that tie its bodies and joints to the handles given out.
 * Creation checks its input, builds the engine's object and records a handle; destruction cuts the
 * handle's link, so one still held elsewhere goes dead instead of dangling. step() applies the
 * fluids, runs the engine and then the changes that whenUnlocked() queued while the world was
 * locked. Contact events go to the relay, and pair decisions to the nested filter.
 */
#include "platform/physics/World.h"

#include "platform/physics/Box2dConversion.h"
#include "platform/physics/ContactRelay.h"

#include <algorithm>

// Box2D's process-wide statistics and solver switch; its headers do not declare them.
extern B2_API int32 b2_gjkCalls, b2_gjkIters, b2_gjkMaxIters;
extern B2_API int32 b2_toiCalls, b2_toiIters, b2_toiMaxIters, b2_toiRootIters, b2_toiMaxRootIters;
extern B2_API float b2_toiTime, b2_toiMaxTime;
extern B2_API bool g_blockSolve;

namespace platform::physics {

class World::Filter final : public b2ContactFilter {
public:
    // Three stages, each of which can only refuse: Box2D's category, mask and group rules, then
    // the extra flags, then the game's own filter. A fixture without a handle is judged by the
    // first stage alone.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (!b2ContactFilter::ShouldCollide(a, b))
            return false;
        const auto* fa = handleFrom<const Fixture>(a->GetUserData().pointer);
        const auto* fb = handleFrom<const Fixture>(b->GetUserData().pointer);
        if (!fa || !fb)
            return true;
        if (!extraFlagsAllow(traits(*fa, a), traits(*fb, b)))
            return false;
        return !gameFilter || gameFilter(*fa, *fb);
    }

    std::function<bool(const Fixture&, const Fixture&)> gameFilter;

private:
    // The flags come from the handle, but the body type and sensor state are read from the engine,
    // so they are the ones in force at the moment of the question.
    static CollisionTraits traits(const Fixture& handle, const b2Fixture* fixture) {
        return {handle.flags(), fixture->GetBody()->GetType() == b2_staticBody, fixture->IsSensor()};
    }
};

// DestroyBody also destroys the joints attached to the body and announces each one here, which is
// how their handles go dead. Destroying a joint directly brings no such call.
class World::Goodbyes final : public b2DestructionListener {
public:
    explicit Goodbyes(World& world) : _world(world) {}
    void SayGoodbye(b2Joint* joint) override { _world.forgetJoint(joint); }
    void SayGoodbye(b2Fixture*) override {}

private:
    World& _world;
};

World::World(const WorldDef& def)
    : _def(def), _world(std::make_unique<b2World>(toB2(def.gravity))), _relay(std::make_unique<ContactRelay>()),
      _filter(std::make_unique<Filter>()), _goodbyes(std::make_unique<Goodbyes>(*this)) {
    _world->SetAllowSleeping(true);
    _world->SetWarmStarting(true);
    _world->SetContinuousPhysics(true);
    // Box2D keeps plain pointers to these three objects, so they must live as long as the engine's
    // world does.
    _world->SetContactListener(_relay.get());
    _world->SetContactFilter(_filter.get());
    _world->SetDestructionListener(_goodbyes.get());
    _ground = createBody({});
}

World::~World() {
    // Handles may be held outside and outlive the world, so their links are cut while the engine
    // still exists.
    for (auto& [key, body] : _bodies)
        body->forgetEngine();
    for (auto& [key, joint] : _joints)
        joint->_joint = nullptr;
    for (auto& fluid : _fluids)
        fluid->_world = nullptr;
    // Box2D reports no contact ends while it tears down, and goes before the listeners it points to.
    _world->SetContactListener(nullptr);
    _world.reset();
}

Vec2 World::gravity() const {
    return fromB2(_world->GetGravity());
}

void World::setGravity(Vec2 gravity) {
    if (!isFinite(gravity))
        return;
    _world->SetGravity(toB2(gravity));
    // A sleeping body is not simulated, so without this one at rest would ignore the new gravity
    // until something else woke it.
    for (b2Body* body = _world->GetBodyList(); body; body = body->GetNext())
        if (body->GetType() != b2_staticBody)
            body->SetAwake(true);
}

void World::step(double seconds, int velocityIterations, int positionIterations) {
    // Written as a negation so that NaN is refused along with zero and negative times. A call from
    // inside a running step returns at once.
    if (!(seconds > 0) || !fitsFloat(seconds) || stepping())
        return;
    // Fluids go first so that the forces they add count in this step.
    for (const auto& fluid : _fluids)
        fluid->apply(gravity());
    // Position iterations are raised to the world's minimum: with a minimum of 3, a request for 1
    // runs 3 and a request for 5 runs 5.
    _world->Step(static_cast<float>(seconds), std::max(velocityIterations, 1),
                 std::max(positionIterations, _def.minPositionIterations));
    // Step has released the lock by now, so queued changes can touch the engine.
    runDeferred();
}

// step() does not do this itself; ended contacts wait in the relay until the caller flushes them.
void World::flushEndedContacts() {
    _relay->flushEnded();
}

bool World::stepping() const {
    return _world->IsLocked();
}

// The change may run before this returns or only after the step, so callers cannot count on it
// being done. A closure should look up what it needs when it runs, since an earlier one in the
// queue may have destroyed it.
void World::whenUnlocked(std::function<void()> change) {
    if (stepping())
        _deferred.push_back(std::move(change));
    else
        change();
}

void World::runDeferred() {
    while (!_deferred.empty()) {
        // The queue is moved out first because a change may cause more to be queued, and growing
        // the vector during the loop would invalidate it. The outer loop picks up such additions,
        // and changes run in the order they were queued.
        auto pending = std::move(_deferred);
        _deferred.clear();
        for (auto& change : pending)
            change();
    }
}

std::shared_ptr<Body> World::createBody(const BodyDef& def) {
    // Box2D cannot create bodies while locked, and creation is not deferred: a call from inside a
    // step gets null, as does a non-finite position or velocity.
    if (stepping() || !isFinite(def.position) || !fitsFloat(def.angle) || !isFinite(def.linearVelocity) ||
        !fitsFloat(def.angularVelocity))
        return nullptr;
    b2BodyDef engineDef;
    engineDef.type = def.type == BodyType::dynamicBody     ? b2_dynamicBody
                     : def.type == BodyType::kinematicBody ? b2_kinematicBody
                                                           : b2_staticBody;
    engineDef.position = toB2(def.position);
    engineDef.angle = static_cast<float>(def.angle);
    engineDef.linearVelocity = toB2(def.linearVelocity);
    engineDef.angularVelocity = static_cast<float>(def.angularVelocity);
    engineDef.linearDamping = static_cast<float>(def.linearDamping);
    engineDef.angularDamping = static_cast<float>(def.angularDamping);
    engineDef.bullet = def.bullet;
    b2Body* engineBody = _world->CreateBody(&engineDef);
    auto body = std::make_shared<Body>(*this, engineBody, def.owner);
    // The engine holds a bare pointer to the handle. The entry in _bodies keeps the handle alive
    // for as long as the engine's body exists, even if the caller drops the returned pointer.
    engineBody->GetUserData().pointer = reinterpret_cast<uintptr_t>(body.get());
    _bodies.emplace(body.get(), body);
    return body;
}

// Call this between steps only, as DestroyBody is not allowed in a locked world.
void World::forgetBody(Body& body) {
    // Box2D says goodbye to the body's joints, which kills their handles.
    _world->DestroyBody(body._body);
    body.forgetEngine();
    // This must come last: the table may hold the final reference, and then the erase frees body.
    _bodies.erase(&body);
}

// Cuts the handle off without destroying the engine's joint. It is reached from Joint::destroy and
// from the destruction listener, and a joint that is not in the table is ignored.
void World::forgetJoint(b2Joint* joint) {
    const auto found = _joints.find(joint);
    if (found == _joints.end())
        return;
    found->second->_joint = nullptr;
    _joints.erase(found);
}

// The table shares ownership with the caller, so dropping the returned handle does not remove the
// joint from the world.
template <class Handle>
std::shared_ptr<Handle> World::keepJoint(b2Joint* joint) {
    auto handle = std::make_shared<Handle>(*this, joint);
    _joints.emplace(joint, handle);
    return handle;
}

namespace {

// Box2D asserts that a joint's two bodies differ, so the same body twice is refused here.
bool usable(const std::shared_ptr<Body>& a, const std::shared_ptr<Body>& b) {
    return a && b && a != b && a->alive() && b->alive();
}

} // namespace

std::shared_ptr<RevoluteJoint> World::createJoint(const RevoluteJointDef& def) {
    if (stepping() || !usable(def.bodyA, def.bodyB) || !isFinite(def.localAnchorA) || !isFinite(def.localAnchorB))
        return nullptr;
    b2RevoluteJointDef engineDef;
    engineDef.bodyA = def.bodyA->_body;
    engineDef.bodyB = def.bodyB->_body;
    engineDef.localAnchorA = toB2(def.localAnchorA);
    engineDef.localAnchorB = toB2(def.localAnchorB);
    // With bodies at angles 0.3 and 1.0 the joint reads 0.7 from the start. Box2D's Initialize
    // would store that difference as the reference and start at 0, so the fields are filled by
    // hand.
    engineDef.referenceAngle = 0;
    engineDef.enableLimit = def.enableLimit;
    engineDef.lowerAngle = static_cast<float>(def.lowerAngle);
    engineDef.upperAngle = static_cast<float>(def.upperAngle);
    engineDef.enableMotor = def.enableMotor;
    engineDef.motorSpeed = static_cast<float>(def.motorSpeed);
    engineDef.maxMotorTorque = static_cast<float>(def.maxMotorTorque);
    engineDef.collideConnected = def.collideConnected;
    return keepJoint<RevoluteJoint>(_world->CreateJoint(&engineDef));
}

std::shared_ptr<PrismaticJoint> World::createJoint(const PrismaticJointDef& def) {
    if (stepping() || !usable(def.bodyA, def.bodyB) || !isFinite(def.anchor) || !isFinite(def.axis) ||
        def.axis.length() == 0)
        return nullptr;
    b2PrismaticJointDef engineDef;
    // The axis is scaled to unit length, (3, 4) to (0.6, 0.8), which is why a zero axis was
    // refused above. Initialize turns the world anchor and axis into each body's frame.
    engineDef.Initialize(def.bodyA->_body, def.bodyB->_body, toB2(def.anchor), toB2(def.axis / def.axis.length()));
    engineDef.enableLimit = def.enableLimit;
    engineDef.lowerTranslation = static_cast<float>(def.lowerTranslation);
    engineDef.upperTranslation = static_cast<float>(def.upperTranslation);
    engineDef.enableMotor = def.enableMotor;
    engineDef.motorSpeed = static_cast<float>(def.motorSpeed);
    engineDef.maxMotorForce = static_cast<float>(def.maxMotorForce);
    engineDef.collideConnected = def.collideConnected;
    return keepJoint<PrismaticJoint>(_world->CreateJoint(&engineDef));
}

std::shared_ptr<DistanceJoint> World::createJoint(const DistanceJointDef& def) {
    if (stepping() || !usable(def.bodyA, def.bodyB) || !isFinite(def.anchorA) || !isFinite(def.anchorB))
        return nullptr;
    b2DistanceJointDef engineDef;
    engineDef.Initialize(def.bodyA->_body, def.bodyB->_body, toB2(def.anchorA), toB2(def.anchorB));
    // Initialize has just set the length to the distance between the anchors, so this must follow
    // it. The default of -1 fails the test and keeps that distance.
    if (def.length >= 0 && fitsFloat(def.length))
        engineDef.length = static_cast<float>(def.length);
    // A rod, not a spring: Box2D then holds the length exactly.
    engineDef.minLength = engineDef.maxLength = std::max(engineDef.length, b2_linearSlop);
    engineDef.length = engineDef.minLength;
    engineDef.stiffness = 0;
    engineDef.damping = 0;
    engineDef.collideConnected = def.collideConnected;
    return keepJoint<DistanceJoint>(_world->CreateJoint(&engineDef));
}

std::shared_ptr<Buoyancy> World::createBuoyancy(const BuoyancyDef& def) {
    if (!isFinite(def.normal) || def.normal.length() == 0 || !fitsFloat(def.offset))
        return nullptr;
    BuoyancyDef unit = def;
    // A normal of (0, -2) becomes (0, -1); the offset is kept as given.
    unit.normal = def.normal / def.normal.length();
    auto fluid = std::make_shared<Buoyancy>(*this, unit);
    _fluids.push_back(fluid);
    return fluid;
}

void World::setContactListener(std::weak_ptr<ContactListener> listener) {
    _relay->setListener(std::move(listener));
}

// An empty function switches this stage off. Box2D asks about a pair when it forms or is
// refiltered, so contacts that already exist are not judged again by a new filter.
void World::setContactFilter(std::function<bool(const Fixture&, const Fixture&)> filter) {
    _filter->gameFilter = std::move(filter);
}

// These variables are shared by all worlds in the process. The counters and times are only
// statistics, but g_blockSolve chooses how contacts with two points are solved, so a changed value
// would alter results.
void resetSharedPhysicsState() {
    b2_gjkCalls = b2_gjkIters = b2_gjkMaxIters = 0;
    b2_toiCalls = b2_toiIters = b2_toiMaxIters = b2_toiRootIters = b2_toiMaxRootIters = 0;
    b2_toiTime = b2_toiMaxTime = 0;
    g_blockSolve = true;
}

} // namespace platform::physics
