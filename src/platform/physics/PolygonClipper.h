#pragma once

#include "platform/base/Geometry.h"

#include <vector>

namespace platform::physics {

using Contour = std::vector<Vec2>;

/// A set of contours filled by the non-zero rule: holes run against their outer contour.
struct ClippedPolygon {
    /// Outer contours first, the largest first, each with positive signed area (x(i) y(i+1) - x(i+1) y(i) summed:
    /// clockwise on a y-down screen); then the holes, with negative area.
    std::vector<Contour> contours;
    std::size_t outerCount = 0;

    bool empty() const { return contours.empty(); }
};

/// Union and intersection of polygons with holes. Coordinates are scaled by 10,000 to the integers that the clipper
/// works in; every result point that was an input point comes back as that input's doubles, bit for bit, and only
/// points made at crossings are scaled back. Each contour starts at its least vertex (smallest x, then smallest y),
/// since tidying an outline depends on where it starts.
class PolygonClipper {
public:
    static ClippedPolygon unite(const std::vector<Contour>& subject, const std::vector<Contour>& clip);
    static ClippedPolygon intersect(const std::vector<Contour>& subject, const std::vector<Contour>& clip);
};

/// Half the shoelace sum; positive for the outlines the terrain builds.
double signedArea(const Contour& contour);

} // namespace platform::physics
