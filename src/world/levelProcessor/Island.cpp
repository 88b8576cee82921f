/*
 * Strings the traced segments of an outline together into one closed list of points.
 */
#include "world/levelProcessor/Island.h"

std::vector<platform::Vec2> Island::toPoints(int howRound) const {
    std::vector<platform::Vec2> points;
    for (const LineSegment& segment : segments) {
        const auto traced = segment.traceLine(howRound);
        // Each trace must hold at least one point for end() - 1 to be valid.
        points.insert(points.end(), traced.begin(), traced.end() - 1);
    }
    return points;
}
