#pragma once

#include "world/arena/abilities/Ability.h"

#include <cstdint>
#include <set>

/// The shell curls into a ball while the button is held: it rolls over terrain instead of dying on it, keeps its
/// speed through a landing that does not turn it back, and jumps off the ground when the button is let go.
///
/// A sensor circle three times the shell's radius rides on the body while the ball runs, so a release just above the
/// ground still counts as on it; the jump goes along the normal of the latest solid landing, which only the shell's
/// own circle can give, since sensors carry no normal. The ball counts the terrain contacts that it saw begin, and
/// only those: a star or target destroyed inside the sensor ends its contact as if it were terrain, and must not
/// take the ground away.
class BallAbility : public Ability {
public:
    static constexpr double GROUND_SENSOR_RADIUS = 2;
    static constexpr double JUMP_IMPULSE = 20;

    using Ability::Ability;

    int id() const override { return BALL_ABILITY_HOLD; }
    std::string_view deckTexture() const override { return "ballAbility"; }
    std::optional<std::string_view> hintTexture() const override { return "ballHint"; }
    bool isHoldAndRelease() const override { return true; }
    bool isBall() const override { return true; }
    std::optional<double> ballForwardHintAngle() const override { return _ballForwardHintAngle; }

    void startAbility(Shell& shell) override;
    void updateAbility() override;
    void endAbility() override;
    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
    void endContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                    const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;

    /// Terrain contacts of the shell's fixtures now touching, the ground sensor's included.
    int groundContacts() const { return static_cast<int>(_groundContacts.size()); }
    const std::optional<platform::Vec2>& jumpVec() const { return _jumpVec; }

protected:
    bool isBallTouchingWall() const { return !_groundContacts.empty(); }

private:
    void keepSpeedThroughLanding(const std::shared_ptr<platform::physics::Body>& body);
    void spin(const std::shared_ptr<platform::physics::Body>& body);
    /// The contact's normal from the terrain toward the shell, or none for a sensor's contact.
    std::optional<platform::Vec2> normalTowardShell(const ContactWrapper& contact) const;
    void setShellMaterial(double friction, double restitution) const;
    void removeGroundSensor();

    /// The sequence numbers of the terrain contacts counted at their begin.
    std::set<std::uint64_t> _groundContacts;
    double _ballSpeed = -1;
    bool _ballNewContact = false;
    std::optional<platform::Vec2> _prevVell;
    bool _ballWasSpun = false;
    std::optional<platform::Vec2> _jumpVec;
    std::shared_ptr<platform::physics::Fixture> _groundSensor;
    /// Radians per tick.
    double _estimatedAngularVel = 0;
    double _ballForwardHintAngle = 0;
};
