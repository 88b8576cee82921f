#pragma once

#include "world/blocks/Block.h"

#include <climits>
#include <deque>
#include <memory>
#include <optional>

class Ability;
class ArenaEvent;

/// The creature the cannon fires: a dynamic circular bullet that carries the running ability, eases its facing
/// toward its flight, takes the push of wind zones, bounces off bouncers, can be set ablaze by blue flames to burn
/// through blue brambles, and marks itself for explosion when it touches anything solid or leaves the arena.
///
/// It never destroys a body in a contact hook: `hasHitShomethingSolid` is the flag that the arena acts on at its
/// next tick, exploding the shell through `remove`, whose `kill` bursts the tentacles into shrapnel.
class Shell : public Block {
public:
    static constexpr int NEVER_BOUNCED = INT_MAX;
    static constexpr double EDGE_MARGIN = 100;
    static constexpr int HISTORY_LENGTH = 6;

    Shell(platform::Vec2 pos, double rotation, std::int32_t id = 0);

    std::string_view xmlName() const override { return "shell"; }
    std::string_view skinClass() const override { return "ShellSkin"; }
    double width() const override { return 40; }
    double height() const override { return 40; }
    double dampening() const override;
    double friction() const override { return 0; }
    bool killsTargets() const override { return true; }
    bool killsStars() const override { return true; }
    bool killsRocks() const override { return true; }
    ObjectKind kind() const override { return ObjectKind::shell; }
    virtual int numShrapnels() const;

    bool hasHitShomethingSolid = false;

    std::optional<platform::Vec2> currentThrust() const;
    double forwardAbilityFacing() const;
    bool isBall() const;
    bool isBlueFlamed() const { return _blueFlamed; }
    int timeSinceBounce() const { return _bounceTimer; }
    /// The velocity of five ticks ago (zero for the first ticks of a flight), in metres per second.
    platform::Vec2 previousVelocity() const { return _velocityHistory.front(); }
    const std::shared_ptr<Ability>& currentAbility() const { return _ability; }
    platform::Vec2 windPush() const { return _windPush; }

    void startAbility(const std::shared_ptr<Ability>& ability);
    void abilityButtonUp();
    void screenShake(double amount, int length);
    void hiccup(int amount);

    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void update() override;
    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
    void endContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                    const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
    /// The explosion: ends the ability, bursts the tentacles, destroys the body.
    void kill() override;

    void onAbilityEndAction(ArenaEvent& event);

private:
    void endCurrentAbility();
    void hitBouncer(const std::shared_ptr<PhysicsObject>& bouncer);
    void touchBrambles(const std::shared_ptr<PhysicsObject>& brambles);
    void easeFacing();
    void checkBounds();
    bool ownsSensorOf(const ContactWrapper& contact) const;

    int _bounceTimer = NEVER_BOUNCED;
    bool _blueFlamed = false;
    std::shared_ptr<Ability> _ability;
    std::deque<platform::Vec2> _velocityHistory{platform::Vec2{}};
    platform::Vec2 _windPush{};
};
