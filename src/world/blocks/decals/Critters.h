#pragma once

#include "world/blocks/decals/PhysicalDecal.h"

namespace platform::physics {
class PrismaticJoint;
}

/// A little creature of the islands. Until the first shell explosion of a play it hops on the spot, held upright on
/// a vertical rail; the explosion breaks the rail and flings it away from the shell with a random spin. Every third
/// landing on terrain, the first included, is a big hop. The shell flies through little guys.
class LittleGuy : public PhysicalDecal {
public:
    static constexpr double PUSH_FORCE = 0.15;
    static constexpr double PUSH_ROTATION = 10;
    static constexpr double RESTITUTION = 0.5;
    static constexpr double DAMPENING = 0.2;
    static constexpr double HORIZONTAL_DAMPENING = 0;
    static constexpr double MAX_DISTANCE = 400;
    static constexpr double BIG_HOP = 4.7;
    static constexpr double SMALL_HOP = 2;
    /// The share of its tilt that a little guy on its rail takes off its turning speed every tick.
    static constexpr double RIGHTING = 20;

    LittleGuy(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height, double rotation,
              bool behindGround, bool pulses, bool dances, bool paralaxes, const Character* = nullptr)
        : PhysicalDecal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                        paralaxes) {}

    bool isStatic() const override { return false; }
    double friction() const override { return 1; }
    double resitution() const override { return RESTITUTION; }
    double dampening() const override { return DAMPENING; }
    bool resizable() const override { return false; }
    ObjectKind kind() const override { return ObjectKind::littleGuy; }

    int jumpCount() const { return _jumpCount; }
    bool justPushed() const { return _justPushed; }
    const std::shared_ptr<platform::physics::PrismaticJoint>& rail() const { return _prismaticJoint; }

    /// A disc of the half-width, whatever shape is given, on its rail.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void unlockXPos();
    void update() override;
    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
    void shellExploded() override;
    void reset() override;

private:
    void hop();
    void pushAwayFrom(platform::Vec2 explosion);

    std::shared_ptr<platform::physics::PrismaticJoint> _prismaticJoint;
    int _jumpCount = 0;
    bool _justPushed = false;
};

/// A little guy that rolls rather than grips, and does not bounce.
class LittleRollyGuy : public LittleGuy {
public:
    using LittleGuy::LittleGuy;

    double friction() const override { return 0.1; }
    double resitution() const override { return 0; }
};
