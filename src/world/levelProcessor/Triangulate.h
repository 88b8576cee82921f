#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <vector>

/// Ear clipping of a simple outline into triangles, three vertices each, every one with positive signed area as the
/// physics engine's polygons need, whichever way the outline runs.
namespace Triangulate {

inline constexpr double EPSILON = 1e-10;
/// The physics engine aborts on triangles this flat; the outline loses nothing that can be seen or hit.
inline constexpr double MIN_TRIANGLE_HEIGHT = 0.15;

/// None for fewer than three points, or for an outline that cannot be cut up (self-crossing, degenerate, or with
/// coincident points); then nothing found so far is kept.
std::optional<std::vector<platform::Vec2>> process(const std::vector<platform::Vec2>& contour);

/// Half the shoelace sum; positive is clockwise on the y-down screen.
double area(const std::vector<platform::Vec2>& contour);

/// A point on an edge or a corner counts as inside.
bool insideTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py);

/// The triangles' height over their longest side; 0 for one with a non-finite corner.
double height(platform::Vec2 a, platform::Vec2 b, platform::Vec2 c);

/// Leaves out every triangle under `MIN_TRIANGLE_HEIGHT` high, or with a corner that is not a number.
std::vector<platform::Vec2> withoutSlivers(const std::vector<platform::Vec2>& triangles);

} // namespace Triangulate
