#pragma once

#include "world/blocks/PhysicsObject.h"

#include <memory>

namespace platform::physics {
class RevoluteJoint;
}
class Shell;

/// One link of a tentacle arm: a small box hanging from its parent (the hub or the previous link) on a revolute
/// joint whose motor steers the joint angle (parent's angle minus this link's) toward a desired angle. While
/// attached it floats, the last link wiggles, and in ball form the arm curls back. When the shell explodes the joint
/// goes and the link flies as shrapnel for 20 to 29 ticks.
///
/// Outside ball form, attached or flying, it destroys the targets, stars and rocks it touches. It is not a block and
/// is not registered in the arena: its `Tentacles` owns, updates and kills it.
class TentacleArmSegment : public PhysicsObject {
public:
    static constexpr double LENGTH = 40;
    static constexpr double WIDTH = 10;
    static constexpr int ARM_POSITION_FIRST = 0;
    static constexpr int ARM_POSITION_MIDDLE = 1;
    static constexpr int ARM_POSITION_LAST = 2;
    static constexpr double WIGGLE_AMOUNT = 3;
    static constexpr double WIGGLE_FORCE = 1;
    static constexpr double WIGGLE_SPEED = 0.2;
    static constexpr double BALL_FORCE = 1000;
    static constexpr double BALL_SPEED = 5;

    double EXPLODE_FORCE = 6;
    double EXPLODE_ANGULAR_FORCE = 1;
    double EXPLODE_DAMPENING = 2;
    double EXPLODE_FORWARD_PUSH = 13.5;

    TentacleArmSegment(platform::Vec2 pos, double rotation, const std::shared_ptr<PhysicsObject>& attachTo,
                       platform::Vec2 globalAnchorPos, double desiredAngle, double segmentForce, double segmentSpeed,
                       int armPosition);

    double dampening() const override { return 10; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {false, true}; }
    bool killsTargets() const override { return !_isBall; }
    bool killsStars() const override { return !_isBall; }
    bool killsRocks() const override { return !_isBall; }
    ObjectKind kind() const override { return ObjectKind::tentacleArmSegment; }

    /// Category 2, group -2 whatever is given, then the joint to the parent.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void setFloating(bool floating);
    void setIsBall(bool isBall);
    void setInitialUnfolding(bool unfolding);

    void update() override;
    void explode(const Shell& shell, double angle);
    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
    void kill() override;

    const std::shared_ptr<platform::physics::RevoluteJoint>& joint() const { return _joint; }
    int armPosition() const { return _armPosition; }
    double desiredAngle() const { return _desiredAngle; }
    double segmentSpeed() const { return _segmentSpeed; }
    bool floating() const { return _floating; }
    bool isBall() const { return _isBall; }
    bool hasExploded() const { return _hasExploded; }
    int tentacleWaveDelay() const { return _tentacleWaveDelay; }
    int explodeKillTimer() const { return _explodeKillTimer; }

private:
    bool hasJoint() const;
    void wiggle();

    std::weak_ptr<PhysicsObject> _attachTo;
    std::shared_ptr<platform::physics::RevoluteJoint> _joint;
    platform::Vec2 _jointPoint;
    double _desiredAngle;
    double _originalDesiredAngle;
    double _segmentForce;
    double _segmentSpeed;
    double _originalSegmentSpeed;
    int _armPosition;
    bool _floating = true;
    bool _isBall = false;
    bool _initialUnfolding = true;
    double _tentacleWaveCounter = 0;
    int _tentacleWaveDelay;
    int _explodeKillTimer = -1;
    bool _hasExploded = false;
    bool _killMe = false;
};
