#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <vector>

/// One piece of a terrain island's outline: a straight edge, or the arc that rounds one corner of the outline.
///
/// An arc keeps the corner it replaces and the centre and radius it was built with. Its end points are where the
/// rounding met the two edges, which lie on the arc's circle only at roundness 1, so tracing runs from the start
/// point round the centre to the end point and never asks the circle where to begin. A negative radius puts the
/// inner points on the far side of the centre; the island builder never makes one.
class LineSegment {
public:
    using Vec2 = platform::Vec2;

    LineSegment(Vec2 startPoint, Vec2 endPoint, double arcRadius = 0, std::optional<Vec2> arcCentre = {},
                bool isConvex = false, std::optional<Vec2> replacedPoint = {});

    Vec2& startPoint() { return _start; }
    Vec2 startPoint() const { return _start; }
    Vec2& endPoint() { return _end; }
    Vec2 endPoint() const { return _end; }
    double arcRadius() const { return _radius; }
    const std::optional<Vec2>& arcCentre() const { return _centre; }
    bool isConvex() const { return _convex; }
    const std::optional<Vec2>& replacedPoint() const { return _replaced; }

    bool isArc() const { return _radius != 0; }
    /// The straight distance from start to end: an arc's chord.
    double length() const;
    Vec2 centre() const;
    /// The direction from the end to the start, in radians.
    double rotation() const;

    /// The points along the segment, both ends included. -1 picks a count from the arc's size and bend; a straight
    /// segment, or any count of 2 or less, gives its two ends.
    std::vector<Vec2> traceLine(int numPoints = -1) const;

    /// Moves the start toward the end so that the segment becomes `amount` shorter (and the end likewise).
    void shortenFromStart(double amount = 0);
    void shortenFromEnd(double amount = 0);

    /// Near enough to count as the same segment: by their ends when neither has a centre, by centre and radius when
    /// both have one.
    bool compare(const LineSegment& other) const;

    bool isDuplicate = false;

private:
    Vec2 _start;
    Vec2 _end;
    double _radius;
    std::optional<Vec2> _centre;
    bool _convex;
    std::optional<Vec2> _replaced;
};
