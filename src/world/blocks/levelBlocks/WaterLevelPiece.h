#pragma once

#include "world/blocks/ShellTouchables.h"
#include "world/blocks/levelBlocks/ViscousBlock.h"

#include <vector>

namespace platform::physics {
class Buoyancy;
class Fixture;
} // namespace platform::physics

/// Water: a static sensor reaching well beyond the piece on every side, which enrols the bodies that touch it in a
/// still fluid whose surface is the piece's top edge; only the enrolled part below that line is pushed up. Round
/// bodies splash where they break the surface, once each time they go under.
///
/// Its fixture carries neither extra flag: that is how the tentacle arms know water from the blockers.
class WaterLevelPiece : public ViscousBlock, public WaterBody {
public:
    static constexpr double SENSOR_SIDE_MARGIN = 100;
    static constexpr double SENSOR_TOP_MARGIN = 400;
    static constexpr double MAX_SPLASH_FORCE = 10;
    /// How far above the top edge (metres) a round body counts as under.
    static constexpr double WATER_LINE_RISE = 0.5;

    using ViscousBlock::ViscousBlock;

    std::string_view xmlName() const override { return "waterLevelPiece"; }
    bool isSensor() const override { return true; }
    bool rotateable() const override { return false; }
    platform::physics::FixtureFlags fixtureFlags() const override { return {false, false}; }
    ObjectKind kind() const override { return ObjectKind::water; }

    const std::shared_ptr<platform::physics::Buoyancy>& buoyancyController() const { return _buoyancyController; }
    void enrol(const std::shared_ptr<platform::physics::Body>& body) override;
    void withdraw(const std::shared_ptr<platform::physics::Body>& body) override;

    void splash(platform::Vec2 splashPos, double splashForce) override;
    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void update() override;
    void kill() override;
    void reset() override;

private:
    void splashRoundBodies();

    std::shared_ptr<platform::physics::Buoyancy> _buoyancyController;
    std::vector<std::shared_ptr<platform::physics::Fixture>> _fixturesInWater;
    double _waterLineY = 0;
};
