#pragma once

#include "world/blocks/Block.h"

/// A short-lived bouncing fragment that some targets throw out as they die. It touches the level's solid bodies
/// but never the shell, the arms or other gibs (collision group 2), and leaves the arena after 25 to 40 ticks.
class Gib : public Block {
public:
    static constexpr double FORCE = 15;
    static constexpr int LIFETIME = 40;
    static constexpr double LIFETIMEVARIATION = 0.4;
    static constexpr double DAMPENING = 0.1;
    static constexpr double RESTITUTION = 1;

    /// A force below 0 is drawn at random, 7.5 to 15. Force and life come from the world's unseeded stream.
    Gib(platform::Vec2 pos, double rotation, double size = 15, double force = -1);

    std::string_view xmlName() const override { return "gib"; }
    std::string_view skinClass() const override { return "GibSkin"; }
    double dampening() const override { return DAMPENING; }
    double resitution() const override { return RESTITUTION; }
    ObjectKind kind() const override { return ObjectKind::gib; }

    double force() const { return _force; }
    int lifeCounter() const { return _lifeCounter; }

    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void update() override;

private:
    int _lifeCounter;
    double _force;
};
