#pragma once

#include "world/blocks/levelBlocks/LevelPiece.h"

#include <vector>

/// One point of a liquid's surface, in the piece's own unturned frame (origin at its centre, y down).
struct WaterPoint {
    /// Starts at rest: `pos` is given with y 0 and lifted to the rest height.
    WaterPoint(double baseHeight, platform::Vec2 pos, double vel = 0)
        : pos{pos.x, pos.y + baseHeight}, vel(vel), _baseHeight(baseHeight) {}

    /// Displacement from rest, positive downward.
    double height() const { return pos.y - _baseHeight; }

    platform::Vec2 pos;
    /// Pixels per tick, positive downward.
    double vel;

private:
    double _baseHeight;
};

/// A liquid piece: a row of surface points 50 pixels apart, joined by springs, which splashes set swinging. Never
/// round. The last point has no pull of its own toward rest, and ripples slower than a pixel a tick are not damped,
/// so small waves run on.
class ViscousBlock : public LevelPiece {
public:
    static constexpr double POINT_SPACING = 50;

    explicit ViscousBlock(platform::Vec2 pos, double width = 60, double height = 60, double rotation = 0,
                          bool round = false, bool editorMode = false, std::int32_t id = 0);

    const std::vector<WaterPoint>& points() const { return _points; }
    std::vector<WaterPoint>& points() { return _points; }

    /// Adds `splashForce` to the speed of the point nearest to `splashPos` along the surface (only x counts).
    virtual void splash(platform::Vec2 splashPos, double splashForce);
    void update() override;

protected:
    double liquidSpeed() const { return 0.05; }
    double liquidDampening() const { return 0.95; }

private:
    std::vector<WaterPoint> _points;
};
