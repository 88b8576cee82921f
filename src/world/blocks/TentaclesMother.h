#pragma once

#include "world/blocks/PhysicsObject.h"
#include "world/blocks/levelBlocks/LevelBlock.h"

#include <memory>
#include <vector>

namespace platform::physics {
class RevoluteJoint;
}
class Cannon;

/// One link of the decorative arms that hang from a cannon: a limp sensor box on a joint to its parent, with no
/// motor, no floating, no ball form and no explosion. It kills nothing.
class TentacleArmSegmentMother : public PhysicsObject {
public:
    static constexpr double LENGTH = 40;
    static constexpr double WIDTH = 10;
    static constexpr int ARM_POSITION_FIRST = 0;
    static constexpr int ARM_POSITION_MIDDLE = 1;
    static constexpr int ARM_POSITION_LAST = 2;

    TentacleArmSegmentMother(platform::Vec2 pos, double rotation, const std::shared_ptr<PhysicsObject>& attachTo,
                             platform::Vec2 globalAnchorPos, double desiredAngle, double segmentForce,
                             double segmentSpeed, int armPosition);

    double dampening() const override { return 10; }
    bool isSensor() const override { return true; }
    ObjectKind kind() const override { return ObjectKind::tentacleArmSegment; }

    /// Category 2, group -2, then a free joint to the parent.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void kill() override;

    const std::shared_ptr<platform::physics::RevoluteJoint>& joint() const { return _joint; }
    int armPosition() const { return _armPosition; }
    double desiredAngle() const { return _desiredAngle; }
    double segmentForce() const { return _segmentForce; }
    double segmentSpeed() const { return _segmentSpeed; }
    int tentacleWaveDelay() const { return _tentacleWaveDelay; }

private:
    std::weak_ptr<PhysicsObject> _attachTo;
    std::shared_ptr<platform::physics::RevoluteJoint> _joint;
    platform::Vec2 _jointPoint;
    double _desiredAngle;
    double _segmentForce;
    double _segmentSpeed;
    int _armPosition;
    int _tentacleWaveDelay;
};

/// Four short arms of two links hanging from a cannon, on a small kinematic sensor hub that follows the cannon.
/// Decoration only: no level builds one.
class TentaclesMother : public LevelBlock {
public:
    static constexpr int NUM_ARMS = 4;
    static constexpr int NUM_SEGMENTS = 2;
    static constexpr double ARM_SPACING = 200;
    static constexpr double ROTATE_SPEED_HEAD = 1;
    static constexpr double ROTATE_SPEED = 10;
    static constexpr double ROTATE_FORCE_HEAD = 1000;
    static constexpr double ROTATE_FORCE = 1000;

    explicit TentaclesMother(const std::shared_ptr<Cannon>& cannon);

    std::string_view skinClass() const override { return "TentaclesSkinMother"; }
    bool isSensor() const override { return true; }

    /// The links arm by arm, first link first; empty once killed.
    std::vector<std::vector<std::shared_ptr<TentacleArmSegmentMother>>> arms;

    /// The hub, made kinematic, then every link with its joint.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    /// Puts the hub on the cannon, turning and moving with it, then updates the links.
    void update() override;
    void kill() override;

protected:
    void setUp() override;

private:
    std::weak_ptr<Cannon> _cannon;
};
