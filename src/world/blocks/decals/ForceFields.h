#pragma once

#include "world/blocks/ShellTouchables.h"
#include "world/blocks/decals/PhysicalDecal.h"

#include <numbers>

/// A wind area: a sensor whose push on the shell points along its rotation, read afresh each time so that the
/// editor's turns take effect at once. Rotation 0 blows toward +x, a quarter turn downward.
class Wind : public PhysicalDecal, public WindSource {
public:
    Wind(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height, double rotation,
         bool behindGround, bool pulses, bool dances, bool paralaxes, const Character* = nullptr)
        : PhysicalDecal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                        paralaxes) {}

    bool isSensor() const override { return true; }
    ObjectKind kind() const override { return ObjectKind::wind; }

    platform::Vec2 windVector() const override;
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;

private:
    mutable platform::Vec2 _windVector{};
};

/// A repulsor: a solid knob that pushes the shell away from its centre every tick while the shell is nearer than
/// its range, harder the nearer it is (7 times the square root of the closeness, in engine impulse units).
class Repulsor : public PhysicalDecal {
public:
    Repulsor(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height, double rotation,
             bool behindGround, bool pulses, bool dances, bool paralaxes, const Character* = nullptr)
        : PhysicalDecal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                        paralaxes) {}

    bool resizable() const override { return false; }

    /// The impulse that a shell at `shellPos` receives, or none beyond the range.
    std::optional<platform::Vec2> pushAt(platform::Vec2 shellPos) const;
    void update() override;
};

/// A ball spinner: a still sensor that spins the shell; its picture turns a twentieth of a turn every tick while
/// its body stays as placed.
class BallSpinner : public PhysicalDecal {
public:
    static constexpr double TURN_PER_TICK = std::numbers::pi / 10;

    BallSpinner(std::string name, DecalPicture texture, platform::Vec2 pos, double width, double height,
                double rotation, bool behindGround, bool pulses, bool dances, bool paralaxes,
                const Character* = nullptr)
        : PhysicalDecal(std::move(name), std::move(texture), pos, width, height, rotation, behindGround, pulses, dances,
                        paralaxes) {}

    bool isSensor() const override { return true; }
    ObjectKind kind() const override { return ObjectKind::ballSpinner; }

    void update() override;

private:
    double _circleRot = 0;
};
