#pragma once

#include "world/blocks/ShellTouchables.h"
#include "world/blocks/decals/PhysicalDecal.h"

/// A rock: breaks, with its particles and sound, after the step in which the shell or an unfolded tentacle arm
/// strikes it. Never mended: a rock serves one play, so after an arena reset it is back and breaks again at once.
class Rock : public PhysicalDecal {
public:
    using PhysicalDecal::PhysicalDecal;

    std::string_view skinClass() const override { return "RockSkin"; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {true, true}; }
    ObjectKind kind() const override { return ObjectKind::rock; }
    bool hitSomething() const { return _hitSomething; }

    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
    void update() override;
    void kill() override;

private:
    bool _hitSomething = false;
};

/// Blue brambles: a sensor that explodes a plain shell and burns away under a blue-flamed one. They grow back at
/// every shell explosion; the body stays put while they are burned.
class BlueBrambles : public PhysicalDecal, public Burnable {
public:
    BlueBrambles(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height,
                 double rotation, bool behindGround, bool pulses, bool dances, bool paralaxes,
                 const Character* = nullptr)
        : PhysicalDecal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                        paralaxes) {}

    std::string_view skinClass() const override { return "BlueBramblesSkin"; }
    bool isSensor() const override { return true; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {true, true}; }
    ObjectKind kind() const override { return ObjectKind::blueBrambles; }
    bool burnedUp() const { return _burnedUp; }

    /// Announces "burnUp" the first time only.
    void burnUp() override;
    /// Announces "reset", burned or not.
    void shellExploded() override;

private:
    bool _burnedUp = false;
};

/// Blue flames: a sensor that sets the shell blue-flamed; the shell does the rest.
class BlueFlames : public PhysicalDecal {
public:
    BlueFlames(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height, double rotation,
               bool behindGround, bool pulses, bool dances, bool paralaxes, const Character* = nullptr)
        : PhysicalDecal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                        paralaxes) {}

    std::string_view skinClass() const override { return "BlueFlamesSkin"; }
    bool isSensor() const override { return true; }
    ObjectKind kind() const override { return ObjectKind::blueFlames; }
};

/// A bouncer: solid, without friction and fully elastic, so the shell rebounds; its skin springs on `bounce`.
class Bouncer : public PhysicalDecal, public Bounceable {
public:
    static constexpr int BOUNCE_ANIMATION = 1;

    Bouncer(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height, double rotation,
            bool behindGround, bool pulses, bool dances, bool paralaxes, const Character* = nullptr)
        : PhysicalDecal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                        paralaxes) {}

    std::string_view skinClass() const override { return "BouncerSkin"; }
    double friction() const override { return 0; }
    double resitution() const override;
    ObjectKind kind() const override { return ObjectKind::bouncer; }

    void bounce() override { playAnimation(BOUNCE_ANIMATION); }
};
