#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Joints.h"
#include "world/blocks/ObjectKind.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

class ContactWrapper;

/// Base of every level object that owns a body: it keeps position, rotation and half-extents in pixels, builds the
/// body and its one fixture from a few overridable material properties, mirrors the body back every tick and hears
/// the contacts of its fixture.
///
/// Pixels here, metres in the engine, 30 to the metre; angles are radians on both sides. The position vector is
/// shared, not copied: `posVector` hands out the object's own vector and `update` writes into it, so whoever keeps a
/// position past the moment copies it (the shell leaves from a copy of the cannon's position).
///
/// The body belongs to the arena's physics world. `kill` destroys it; `reset` only forgets it, because the arena
/// throws the whole world away when it resets.
class PhysicsObject : public platform::EventDispatcher {
public:
    static constexpr double PIXELS_PER_METRE = 30;
    static constexpr double NOT_GIVEN = std::numeric_limits<double>::quiet_NaN();

    /// A width or height that is not a number, and a missing position, keep the defaults (0 and the origin).
    explicit PhysicsObject(double width = NOT_GIVEN, double height = NOT_GIVEN,
                           std::optional<platform::Vec2> pos = std::nullopt);

    virtual double width() const { return _width; }
    virtual double height() const { return _height; }

    virtual platform::Vec2 pos() const { return *_pos; }
    const std::shared_ptr<platform::Vec2>& posVector() const { return _pos; }
    /// Keeps the given vector and, with a body, moves the body there without touching its velocity.
    virtual void setPosVector(std::shared_ptr<platform::Vec2> pos);
    void setPosition(platform::Vec2 pos) { setPosVector(std::make_shared<platform::Vec2>(pos)); }
    virtual double rotation() const { return _rotation; }
    /// Stores the angle and, with a body, turns the body.
    virtual void setAngle(double radians);

    const std::shared_ptr<platform::physics::Body>& body() const { return _body; }
    /// A free revolute joint between this object's body and `other`'s, pinned at a point given in world pixels.
    platform::physics::RevoluteJointDef pinnedTo(const PhysicsObject& other, platform::Vec2 worldPoint) const;
    const std::vector<std::shared_ptr<platform::physics::Fixture>>& fixtures() const { return _fixtures; }
    double fixtureOffsetRot() const { return _fixtureOffsetRot; }
    double mass() const { return _mass; }
    bool isKilled() const { return _killed; }

    // Material, read once by `create`.
    virtual double density() const { return 1; }
    virtual double resitution() const { return 0.1; }
    virtual double dampening() const { return 0; }
    virtual double friction() const { return 5; }
    virtual bool isStatic() const { return false; }
    virtual bool isSensor() const { return false; }
    virtual bool killsTargets() const { return false; }
    virtual bool killsStars() const { return false; }
    virtual bool killsRocks() const { return false; }
    /// The two extra fixture flags; see the collision rule of the physics layer.
    virtual platform::physics::FixtureFlags fixtureFlags() const { return {true, false}; }
    virtual ObjectKind kind() const { return ObjectKind::other; }

    /// Builds the body and its fixture: the engine's default filter and a box of the half-extents unless given.
    virtual void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                        std::optional<platform::physics::Shape> shape = std::nullopt);

    /// Contact hooks, called for both objects of a contact; `otherBody` is none for terrain. They run inside the
    /// physics step for begins: set flags or push bodies, never create or destroy one.
    virtual void beginContact(const std::shared_ptr<ContactWrapper>& contact,
                              const std::shared_ptr<PhysicsObject>& otherBody,
                              const std::shared_ptr<platform::physics::Fixture>& otherFixture);
    virtual void endContact(const std::shared_ptr<ContactWrapper>& contact,
                            const std::shared_ptr<PhysicsObject>& otherBody,
                            const std::shared_ptr<platform::physics::Fixture>& otherFixture);

    /// Moves this object's fixtures onto `other`'s body, which it then shares and follows at its own offset;
    /// false when either has no body or they already share one.
    bool mergeInto(PhysicsObject& other);
    /// Takes this object's fixtures off a shared body and gives it a body of its own again where it now is.
    void breakApart();

    /// Mirrors the body into pixels.
    virtual void update();
    /// Destroys the body; a second call does nothing more.
    virtual void kill();
    /// Forgets the body before the arena rebuilds its world; the object is no longer killed nor merged.
    virtual void reset();

protected:
    /// A box of these half-extents in pixels, and a circle of this radius, as the engine takes them: a size of 0,
    /// which a level may give, becomes the smallest body a level object gets, so that it still touches.
    static platform::physics::BoxShape bodyBox(double halfWidth, double halfHeight);
    static platform::physics::CircleShape bodyCircle(double radius);
    /// A new body can be killed like the first: an object that left the last play (a broken rock) is back in the
    /// next with a body of its own.
    void bodyMade() { _killed = false; }

    std::shared_ptr<platform::Vec2> _pos;
    double _rotation = 0;
    double _width = 0;
    double _height = 0;
    std::shared_ptr<platform::physics::Body> _body;
    std::vector<std::shared_ptr<platform::physics::Fixture>> _fixtures;

private:
    double _fixtureOffsetRot = 0;
    platform::Vec2 _fixtureOffsetPos{};
    double _mass = 0;
    bool _killed = false;
};

/// Whether a contact's other side is ground to roll and hop on: terrain, which has no owner, or a closed door,
/// whose solid fixture is terrain in all but its owner (the hook must not latch onto it). An open door is a sensor.
bool isTerrainLike(const std::shared_ptr<PhysicsObject>& otherBody,
                   const std::shared_ptr<platform::physics::Fixture>& otherFixture);
