#pragma once

#include "core/Direction.h"
#include "world/blocks/levelBlocks/LevelPiece.h"

namespace platform::physics {
class PrismaticJoint;
}

/// A solid box that shuttles between its own position and its target point on a motor-driven rail, turning back a
/// tenth of a metre before either end; every launch puts it back at its start, heading for the target.
///
/// A barrier whose target point is its own position has nowhere to go: it is built static and stays where it is,
/// since a loose body without a rail would fall out of the level.
class MovingBarrier : public LevelPiece {
public:
    static constexpr int BARRIER_FORCE = 100;
    /// How near either end (metres) the barrier turns back.
    static constexpr double TURN_MARGIN = 0.1;

    explicit MovingBarrier(platform::Vec2 pos, double width = 60, double height = 60, double rotation = 0,
                           bool round = false, bool editorMode = false, std::int32_t id = 0,
                           std::optional<platform::Vec2> editableTargetPos = std::nullopt);

    std::string_view xmlName() const override { return "MovingBarrier"; }
    std::string_view skinClass() const override { return "MovingBarrierSkin"; }
    bool editableTarget() const override { return true; }
    bool includeInKeyFrames() const override { return true; }
    ObjectKind kind() const override { return ObjectKind::barrier; }

    const Direction& directionMoving() const { return *_directionMoving; }
    const std::shared_ptr<platform::physics::PrismaticJoint>& joint() const { return _joint; }

    void create(std::optional<platform::physics::Filter> filter = std::nullopt,
                std::optional<platform::physics::Shape> shape = std::nullopt) override;
    void update() override;
    void shellLaunched() override;
    void reset() override;

protected:
    platform::physics::BodyType bodyType() const override;

private:
    /// From the start to the target point, in pixels.
    platform::Vec2 travel() const { return _targetPoint - _startPos; }
    bool hasTravel() const;
    void head(const Direction& direction);

    platform::Vec2 _startPos;
    std::shared_ptr<platform::physics::PrismaticJoint> _joint;
    const Direction* _directionMoving = &Direction::RIGHT;
};
