#pragma once

#include "world/blocks/Block.h"

/// A marker where a target died, drawn as a growing ring. It has no body in play and leaves the arena at its 31st
/// update.
class Shockwave : public Block {
public:
    static constexpr int LIFETIME = 30;

    explicit Shockwave(platform::Vec2 pos) : Block(0, 1, 1, pos) {}

    std::string_view skinClass() const override { return "ShockwaveSkin"; }
    double width() const override { return 1; }
    double height() const override { return 1; }
    bool isStatic() const override { return true; }
    ObjectKind kind() const override { return ObjectKind::shockwave; }

    /// The elapsed part of its life, 0 to 1.
    double percentThrough() const { return 1 - static_cast<double>(_lifeCounter) / LIFETIME; }

    /// A 1 by 1 pixel static box that touches nothing.
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void update() override;

private:
    int _lifeCounter = LIFETIME;
};
