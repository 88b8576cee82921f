#pragma once

#include "world/blocks/decals/Decal.h"

/// A star: collected when the shell or an unfolded tentacle arm touches it, after which the arena removes it at its
/// next tick. It always belongs to one character (FIREBALL when the level names none). Its solid box is three
/// quarters of its size, so a grazing shot does not count.
class LargeCoin : public Decal {
public:
    static constexpr double BODY_SCALE = 0.75;

    LargeCoin(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height, double rotation,
              bool behindGround, bool pulses, bool dances, bool paralaxes, const Character* forCharacter = nullptr)
        : Decal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                paralaxes, forCharacter ? forCharacter : &Character::FIREBALL) {}

    std::string_view skinClass() const override { return "LargeCoinSkin"; }
    bool notPhysical() const override { return false; }
    bool isStatic() const override { return true; }
    bool resizable() const override { return false; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {true, true}; }
    ObjectKind kind() const override { return ObjectKind::star; }

    /// Never cleared: a star serves one play of a level.
    bool isCollected = false;

    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    /// Each collecting touch before the star's removal plays its effects again.
    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;
};

/// A small coin: never collected. It bobs about the height it was placed at and, when the shell passes through it,
/// jumps 80 pixels up out of the way in 8 ticks and sinks back in 61.
class Coin : public Decal {
public:
    static constexpr int FLOAT_TIME = 60;
    static constexpr double FLOAT_DISTANCE = 10;
    static constexpr int AVOID_TIME = 7;
    static constexpr double AVOID_DISTANCE = 80;
    static constexpr int RETURN_TIME = 60;

    Coin(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height, double rotation,
         bool behindGround, bool pulses, bool dances, bool paralaxes, const Character* = nullptr)
        : Decal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                paralaxes, nullptr),
          _restY(pos.y) {}

    std::string_view skinClass() const override { return "CoinSkin"; }
    bool notPhysical() const override { return false; }
    bool isSensor() const override { return true; }
    bool resizable() const override { return false; }
    ObjectKind kind() const override { return ObjectKind::coin; }

    bool avoiding() const { return _avoiding; }
    bool returning() const { return _returning; }

    void update() override;
    void beginContact(const std::shared_ptr<ContactWrapper>& contact, const std::shared_ptr<PhysicsObject>& otherBody,
                      const std::shared_ptr<platform::physics::Fixture>& otherFixture) override;

private:
    double nextOffset();
    void placeAt(double offset);

    double _restY;
    int _floatTimer = 0;
    int _avoidTimer = 0;
    int _returnTimer = 0;
    bool _avoiding = false;
    bool _returning = false;
};
