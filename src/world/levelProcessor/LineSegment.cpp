/*
 * Treats an outline edge as plain geometry: traces it into points, trims either end and tells
 * whether two edges coincide. Radius and centre stay as constructed while the end points can move,
 * and tracing and length read the ends as they are now. Tracing an arc therefore depends on
 * whether trimming came first.
 */
#include "world/levelProcessor/LineSegment.h"

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;

double squared(platform::Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

/// The angle brought into (-pi, pi] by whole turns.
double wrap(double angle) {
    while (angle > pi)
        angle -= 2 * pi;
    while (angle <= -pi)
        angle += 2 * pi;
    return angle;
}

} // namespace

LineSegment::LineSegment(Vec2 startPoint, Vec2 endPoint, double arcRadius, std::optional<Vec2> arcCentre, bool isConvex,
                         std::optional<Vec2> replacedPoint)
    : _start(startPoint), _end(endPoint), _radius(arcRadius), _centre(arcCentre), _convex(isConvex),
      _replaced(replacedPoint) {}

double LineSegment::length() const {
    return (_end - _start).length();
}

platform::Vec2 LineSegment::centre() const {
    return (_start + _end) / 2;
}

double LineSegment::rotation() const {
    const Vec2 d = _start - _end;
    return std::atan2(d.y, d.x);
}

std::vector<platform::Vec2> LineSegment::traceLine(int numPoints) const {
    if (!isArc() || !_centre || (numPoints != -1 && numPoints <= 2))
        return {_start, _end};
    const Vec2 a = _start - *_centre, e = _end - *_centre;
    const double g = std::atan2(a.y, a.x) - std::atan2(e.y, e.x);
    // A chord of 80 that bends a quarter turn gives sqrt(4) * 1 + 1 = 3 points, so one between the
    // ends.
    if (numPoints == -1)
        numPoints = static_cast<int>(std::sqrt(length() / 20) * std::abs(std::sin(g)) + 1);
    std::vector<Vec2> points{_start};
    // Wrapping picks the shorter way round: a difference of 3pi/2 becomes -pi/2 and the points run
    // the other way.
    const double step = wrap(g) / (numPoints - 1);
    for (int k = 1; k <= numPoints - 2; ++k) {
        const double f = std::atan2(a.y, a.x) - k * step;
        points.push_back(*_centre + Vec2{std::cos(f), std::sin(f)} * _radius);
    }
    points.push_back(_end);
    return points;
}

void LineSegment::shortenFromStart(double amount) {
    const double len = length();
    if (len == 0)
        return;
    // Scales about the end: length 100 less 25 gives 0.75. An amount above the length makes the
    // factor negative and carries the start past the end.
    _start = _end + (_start - _end) * ((len - amount) / len);
}

void LineSegment::shortenFromEnd(double amount) {
    const double len = length();
    if (len == 0)
        return;
    _end = _start + (_end - _start) * ((len - amount) / len);
}

bool LineSegment::compare(const LineSegment& other) const {
    if (!_centre && !other._centre)
        return squared(_start - other._start) + squared(_end - other._end) < 0.1;
    // The ends play no part here. Centres 0.2 apart with radii 0.05 apart give 0.04 + 0.05, which
    // still matches.
    if (_centre && other._centre)
        return squared(*_centre - *other._centre) + std::abs(_radius - other._radius) < 0.1;
    return false;
}
