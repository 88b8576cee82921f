/*
 * Runs a liquid surface as a row of coupled points: splash adds speed to one of them, and update
 * turns height differences into speeds, then speeds into heights.
 */
#include "world/blocks/levelBlocks/ViscousBlock.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;

ViscousBlock::ViscousBlock(Vec2 pos, double width, double height, double rotation, bool, bool editorMode,
                           std::int32_t id)
    : LevelPiece(pos, width, height, rotation, false, editorMode, id) {
    // Width 60 gives floor(120 / 50) = 2 spans: points at -60 and -10, then the closing one at 60,
    // so the last gap may be wider than the spacing.
    const int spans = static_cast<int>(std::floor(2 * width / POINT_SPACING));
    for (int k = 0; k < spans; ++k)
        _points.emplace_back(-height, Vec2{-width + POINT_SPACING * k, 0});
    _points.emplace_back(-height, Vec2{width, 0});
}

void ViscousBlock::splash(Vec2 splashPos, double splashForce) {
    const double along = (splashPos.x - pos().x + width()) / POINT_SPACING;
    const double nearest = std::floor(along + 0.5);
    const double last = static_cast<double>(_points.size()) - 1;
    // A splash beyond either end goes to the end point instead of indexing outside the row.
    const auto index = static_cast<std::size_t>(std::clamp(nearest, 0.0, last));
    _points[index].vel += splashForce;
}

void ViscousBlock::update() {
    LevelPiece::update();
    std::vector<double> heights;
    heights.reserve(_points.size());
    for (const auto& point : _points)
        heights.push_back(point.height());
    const double s = liquidSpeed();
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        // With heights 0 and 10 the pull is 0.5: the left point gains 0.5 downward and the right
        // one loses it.
        const double pull = (heights[i + 1] - heights[i]) * s;
        _points[i + 1].vel -= pull;
        _points[i].vel += pull - heights[i] * s;
    }
    for (auto& point : _points) {
        point.pos.y += point.vel;
        if (std::abs(point.vel) > 1)
            point.vel *= liquidDampening();
    }
}
