#pragma once

#include "core/Direction.h"
#include "core/localization/Localizer.h"
#include "core/utils/LogUtils.h"
#include "platform/base/Geometry.h"
#include "platform/base/RandomSource.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::physics {
class Body;
}

/// Vector and angle arithmetic, frames, the outline and circle computations of the terrain, clamps, a duration
/// text, and the program-wide entry points `log`, `logError` and `localize`.
///
/// Angles are radians (degrees in the members ending in D) with y downward; lengths are the caller's units.
/// Vectors and display points share one type here; the members ending in P are the point forms. Every member
/// returns a new value and leaves its arguments alone, except the two frame transforms that write into a
/// caller's result, so that a body's position is recomputed every tick without allocating.
namespace Utils {

using platform::Vec2;

inline constexpr double PI = 3.14159265358979323846;

/// The 92 primes from 11 to 503.
extern const std::array<int, 92> somePrimes;

// Conversions and angles.
double radsToDegs(double radians);
double degsToRads(double degrees);
Vec2 pointToVec(Vec2 point);
Vec2 vecToPoint(Vec2 vector);
Vec2 vectorOfAngle(double angle);
/// atan2(y, x); the zero vector gives 0.
double angleOfVector(Vec2 v);
/// The difference of the two vectors' angles, not wrapped.
double angleBetween(Vec2 a, Vec2 b);
double angleBetweenP(Vec2 a, Vec2 b);
double distance(Vec2 a, Vec2 b);
double distanceP(Vec2 a, Vec2 b);
Vec2 midPoint(Vec2 a, Vec2 b);
Vec2 rotateVec(Vec2 v, double angle);
/// 0 for one direction, 0.5 at right angles, 1 for opposite ones; NaN when either vector is zero.
double differenceBetweenVecs(Vec2 a, Vec2 b);
/// The same direction in (-pi, pi].
double truncateAngle(double angle);
double truncateAngleD(double degrees);
/// The signed smaller turn from b to a, in [-pi, pi].
double differenceBetweenAngles(double a, double b);
double differenceBetweenAnglesD(double a, double b);
/// `a` moved by whole turns to lie within pi of `b`.
double matchOrderOfMagnitude(double a, double b);
const Direction& shortestDirectionFromAtoB(double a, double b);
/// The nearest quarter turn; throws for NaN. Without the constraint the result stays in the caller's own turn.
double roundAngle(double angle, bool constrainToFirstOrderOfPI = true);
Vec2 projectAontoB(Vec2 a, Vec2 b);
Vec2 getAinDirectionOfB(Vec2 a, Vec2 b);
Vec2 getVectorFromAtoB(Vec2 posA, double angleA, Vec2 posB);
Vec2 getRoundedVectorFromAtoB(Vec2 posA, double angleA, Vec2 posB);
/// A quarter turn of v: clockwise gives (v.y, -v.x), anything else (null included) (-v.y, v.x).
Vec2 tangentialVector(Vec2 v, const Direction* direction);
Vec2 tangentialVectorVV(Vec2 from, Vec2 to, const Direction* direction);
bool vecEquals(Vec2 a, Vec2 b);

// Frames.
/// b + (a rotated by bAngle), into `result` when given.
Vec2 localAtoGlobalB(Vec2 a, Vec2 b, double bAngle, Vec2* result = nullptr);
Vec2 globalAtoLocalB(Vec2 a, Vec2 b, double bAngle);

// Outlines, segments and circles.
struct CircleIntersection {
    bool inside = false;
    bool tangent = false;
    bool intersects = false;
    std::optional<Vec2> enter;
    std::optional<Vec2> exit;
};
CircleIntersection lineIntersectCircle(Vec2 a, Vec2 b, Vec2 centre, double radius = 1);
Vec2 bisect(Vec2 endA, Vec2 endB, Vec2 vertex, double magnatude = 1, bool reverse = false, bool addBackToVertex = true);
Vec2 bisectP(Vec2 endA, Vec2 endB, Vec2 vertex, double magnatude = 1, bool reverse = false);
Vec2 closestPointOnLine(Vec2 p, Vec2 a, Vec2 b);
/// The crossing of lines a-b and e-f; with `asSegment` only a crossing inside both segments, ends excluded.
std::optional<Vec2> lineIntersectLine(Vec2 a, Vec2 b, Vec2 e, Vec2 f, bool asSegment = true);
/// The index wrapped into [0, length).
int wrapIndexI(int index, int length);
template <class T>
const T& wrapIndex(std::span<const T> list, int index) {
    return list[static_cast<std::size_t>(wrapIndexI(index, static_cast<int>(list.size())))];
}
template <class T>
const T& wrapIndex(const std::vector<T>& list, int index) {
    return wrapIndex(std::span<const T>(list), index);
}
/// `wrapIndex` on an outline of display points.
inline Vec2 wrapIndexP(const std::vector<Vec2>& points, int index) {
    return wrapIndex(points, index);
}
/// `wrapIndex` on a list of any element type.
template <class T>
const T& wrapIndexA(const std::vector<T>& list, int index) {
    return wrapIndex(list, index);
}

// Bodies, in the engine's metres.
/// The closest approach of two bodies: the gap between them, radii counted, and the nearest point of each. Shapes
/// that overlap are 0 apart and share one point.
struct BodyDistance {
    double distance = 0;
    Vec2 pointA;
    Vec2 pointB;
};
/// The closest approach of the first fixtures of the two bodies where they stand now; nothing when either body has
/// no fixture, or its first is an edge, which nothing in the game measures.
std::optional<BodyDistance> distBetweenBodies(const platform::physics::Body& bodyA,
                                              const platform::physics::Body& bodyB);
/// The foot of `pos` on the line of the nearest edge of the body's polygon (its first fixture), whether `pos` lies
/// inside or outside; the first edge wins a tie. Nothing when that fixture is not a polygon.
std::optional<Vec2> vecOutOfPoly(const platform::physics::Body& body, Vec2 pos);

// Numbers.
/// max when value > max, else min when value < min, else value; NaN passes through.
double minMax(double value, double min, double max);
double smaller(double a, double b);
double bigger(double a, double b);
/// Exclusive or (`xor` itself is a word of the language).
bool exclusiveOr(bool a, bool b);
/// One of `somePrimes`, drawn from the seeded generator that the arena resets.
int randomPrime(platform::RandomSource& seeded);

// Texts.
/// "Unfinished" for 0 ticks, else hours, minutes and seconds at the given frame rate.
std::string formatTicksToTime(int ticks, double frameRate = 30);

// Program-wide entry points.
template <class First, class... Rest>
void log(const First& first, const Rest&... rest) {
    LogUtils::log(first, rest...);
}
template <class First, class... Rest>
void logError(const First& first, const Rest&... rest) {
    LogUtils::logError(first, rest...);
}

/// The key's text in the player's language with the values in its placeholders.
template <class... Values>
std::string localize(std::string_view key, const Values&... values) {
    return Localizer::localize(key, values...);
}

} // namespace Utils
