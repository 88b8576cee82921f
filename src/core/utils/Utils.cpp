/*
 * Computes angle, vector, segment, circle and body-distance results in free functions that share
 * no mutable state; the one shared table, the primes, is constant. Small helpers carry the rest:
 * rotateVec underlies both frame transforms, and lengthSquared divides in the projections, so
 * those need a non-zero vector. The body queries first bring the fixture's outline into world
 * space through localAtoGlobalB, then measure it with the plain segment arithmetic. Degenerate
 * input is handled case by case, with an empty optional, a substitute direction or NaN.
 */
#include "core/utils/Utils.h"

#include "core/utils/QuibUtils.h"
#include "platform/physics/Body.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Utils {

const std::array<int, 92> somePrimes{
    11,  13,  17,  19,  23,  29,  31,  37,  41,  43,  47,  53,  59,  61,  67,  71,  73,  79,  83,  89,  97,  101, 103,
    107, 109, 113, 127, 131, 137, 139, 149, 151, 157, 163, 167, 173, 179, 181, 191, 193, 197, 199, 211, 223, 227, 229,
    233, 239, 241, 251, 257, 263, 269, 271, 277, 281, 283, 293, 307, 311, 313, 317, 331, 337, 347, 349, 353, 359, 367,
    373, 379, 383, 389, 397, 401, 409, 419, 421, 431, 433, 439, 443, 449, 457, 461, 463, 467, 479, 487, 491, 499, 503};

namespace {
constexpr double TWO_PI = 2 * PI;

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
double lengthSquared(Vec2 v) {
    return dot(v, v);
}
/// Normalising the zero vector leaves it zero, which the corner bisector relies on.
Vec2 normalised(Vec2 v) {
    const double length = v.length();
    return length == 0 ? v : v / length;
}
} // namespace

double radsToDegs(double radians) {
    return radians * 180 / PI;
}
double degsToRads(double degrees) {
    return degrees * PI / 180;
}
Vec2 pointToVec(Vec2 point) {
    return point;
}
Vec2 vecToPoint(Vec2 vector) {
    return vector;
}
Vec2 vectorOfAngle(double angle) {
    return {std::cos(angle), std::sin(angle)};
}
double angleOfVector(Vec2 v) {
    return std::atan2(v.y, v.x);
}
// Plain subtraction can exceed half a turn: directions of 170 and -170 degrees give 340, not -20.
// Pass the result through truncateAngle where the short way round matters.
double angleBetween(Vec2 a, Vec2 b) {
    return angleOfVector(a) - angleOfVector(b);
}
double angleBetweenP(Vec2 a, Vec2 b) {
    return angleBetween(a, b);
}
double distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}
double distanceP(Vec2 a, Vec2 b) {
    return distance(a, b);
}
Vec2 midPoint(Vec2 a, Vec2 b) {
    return (a + b) / 2;
}
Vec2 rotateVec(Vec2 v, double angle) {
    const double cs = std::cos(angle), sn = std::sin(angle);
    return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}
// Linear in the cosine, not in the angle: vectors 60 degrees apart give (1 - 0.5) / 2 = 0.25. The
// lengths divide out, so only direction counts.
double differenceBetweenVecs(Vec2 a, Vec2 b) {
    const double cosine = dot(a, b) / (a.length() * b.length());
    return (1 - cosine) / 2;
}
// Takes one loop step per whole turn. The bounds are uneven on purpose of uniqueness: -PI is
// lifted to PI while PI stays, so a half turn has a single representation.
double truncateAngle(double angle) {
    while (angle > PI)
        angle -= TWO_PI;
    while (angle <= -PI)
        angle += TWO_PI;
    return angle;
}
// The degree form of truncateAngle: 270 becomes -90 and -180 becomes 180.
double truncateAngleD(double degrees) {
    while (degrees > 180)
        degrees -= 360;
    while (degrees <= -180)
        degrees += 360;
    return degrees;
}
// Sine and cosine drop whole turns, so atan2 gives the wrapped difference without a loop, however
// far apart the inputs are. In degrees, 350 and 10 give -20.
double differenceBetweenAngles(double a, double b) {
    return std::atan2(std::sin(a - b), std::cos(a - b));
}
double differenceBetweenAnglesD(double a, double b) {
    return radsToDegs(differenceBetweenAngles(degsToRads(a), degsToRads(b)));
}
// Steps only while a turn brings a strictly closer to b, so a tie at exactly half a turn leaves a
// where it is and the two loops cannot undo each other. With a = 7 and b = 0 one step gives about
// 0.717.
double matchOrderOfMagnitude(double a, double b) {
    while (std::abs(a - TWO_PI - b) < std::abs(a - b))
        a -= TWO_PI;
    while (std::abs(a + TWO_PI - b) < std::abs(a - b))
        a += TWO_PI;
    return a;
}
// Wrapping first makes the short way win across the seam: from 3 to -3 the raw difference is -6,
// which wraps to about 0.283, so the answer is counter-clockwise. Equal angles give clockwise, an
// exact half turn counter-clockwise. The result refers to the shared Direction object, whose
// address tangentialVector compares.
const Direction& shortestDirectionFromAtoB(double a, double b) {
    return truncateAngle(b - a) > 0 ? Direction::COUNTER_CLOCKWISE : Direction::CLOCKWISE;
}
// Brings the angle into [0, 2 PI] while counting the turns removed, picks the quarter, then adds
// the turns back unless constrained. For -PI / 2 the loop gives 3 PI / 2 with turns = -1, so the
// constrained result is 3 PI / 2 and the unconstrained one -PI / 2.
double roundAngle(double angle, bool constrainToFirstOrderOfPI) {
    int turns = 0;
    while (angle < 0) {
        angle += TWO_PI;
        --turns;
    }
    while (angle > TWO_PI) {
        angle -= TWO_PI;
        ++turns;
    }
    double rounded;
    // Angles just below a full turn round up to TWO_PI, not down to 0, so the constrained result
    // can be either value for the same direction. NaN fails every comparison and reaches the
    // throw.
    if (angle < PI / 4)
        rounded = 0;
    else if (angle >= 7 * PI / 4)
        rounded = TWO_PI;
    else if (angle >= PI / 4 && angle < 3 * PI / 4)
        rounded = PI / 2;
    else if (angle >= 3 * PI / 4 && angle < 5 * PI / 4)
        rounded = PI;
    else if (angle >= 5 * PI / 4 && angle < 7 * PI / 4)
        rounded = 3 * PI / 2;
    else
        throw std::domain_error("gah how did this happen " + logText::of(angle));
    return constrainToFirstOrderOfPI ? rounded : rounded + TWO_PI * turns;
}
Vec2 projectAontoB(Vec2 a, Vec2 b) {
    return b * (dot(a, b) / lengthSquared(b));
}
// Unlike projectAontoB, an axis on which a and b disagree in sign adds nothing instead of
// subtracting, so the result never points against b. For a = (3, -4) and b = (1, 1) the sum is 3
// and the result (1.5, 1.5), where the projection would give (-0.5, -0.5).
Vec2 getAinDirectionOfB(Vec2 a, Vec2 b) {
    const double sameWay = std::max(0.0, a.x * b.x) + std::max(0.0, a.y * b.y);
    return b * (sameWay / lengthSquared(b));
}
// The unit vector runs from B towards A, since phi comes from posA - posB, and is expressed in A's
// own frame by subtracting angleA. getRoundedVectorFromAtoB depends on that sign.
Vec2 getVectorFromAtoB(Vec2 posA, double angleA, Vec2 posB) {
    const double phi = angleOfVector(posA - posB);
    return {std::cos(phi - angleA), std::sin(phi - angleA)};
}
// Snaps to the dominant axis and flips the sign, so the result points from A towards B. With A at
// the origin, unrotated, and B at (5, 1), v is about (-0.98, -0.2) and the result (1, 0). A tie
// between the axes goes to y.
Vec2 getRoundedVectorFromAtoB(Vec2 posA, double angleA, Vec2 posB) {
    const Vec2 v = getVectorFromAtoB(posA, angleA, posB);
    if (std::abs(v.x) > std::abs(v.y))
        return v.x > 0 ? Vec2{-1, 0} : Vec2{1, 0};
    return v.y > 0 ? Vec2{0, -1} : Vec2{0, 1};
}
// Compares the address, not the contents, so a copy of Direction::CLOCKWISE would turn the other
// way.
Vec2 tangentialVector(Vec2 v, const Direction* direction) {
    if (direction == &Direction::CLOCKWISE)
        return {v.y, -v.x};
    return {-v.y, v.x};
}
// Points less than 0.1 apart give no dependable direction, so the x axis is used instead.
// Otherwise the result keeps the distance between the points as its length.
Vec2 tangentialVectorVV(Vec2 from, Vec2 to, const Direction* direction) {
    const Vec2 along = to - from;
    return tangentialVector(lengthSquared(along) < 0.01 ? Vec2{1, 0} : along, direction);
}
bool vecEquals(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// The arguments are copies, so result may point at the variable passed as a or b.
Vec2 localAtoGlobalB(Vec2 a, Vec2 b, double bAngle, Vec2* result) {
    const Vec2 global = b + rotateVec(a, bAngle);
    if (result != nullptr)
        *result = global;
    return global;
}
// Undoes localAtoGlobalB in reverse order: the offset comes off before the rotation is turned
// back.
Vec2 globalAtoLocalB(Vec2 a, Vec2 b, double bAngle) {
    return rotateVec(a - b, -bAngle);
}

// Puts a + u * (b - a) into the circle's equation and solves the quadratic for u, where 0 is a and
// 1 is b. From (-2, 0) to (2, 0) against a unit circle at the origin, alpha = 16, beta = -16 and
// gamma = 3, so u is 0.25 and 0.75: enter is (-1, 0), exit (1, 0).
CircleIntersection lineIntersectCircle(Vec2 a, Vec2 b, Vec2 centre, double radius) {
    CircleIntersection result;
    const Vec2 along = b - a;
    const double alpha = lengthSquared(along);
    const double beta = 2 * dot(along, a - centre);
    const double gamma = lengthSquared(centre) + lengthSquared(a) - 2 * dot(centre, a) - radius * radius;
    const double discriminant = beta * beta - 4 * alpha * gamma;
    // Covers a miss and also a zero-length segment, whose alpha and beta are 0, so the divisions
    // by alpha below never see zero.
    if (discriminant <= 0)
        return result;
    const double root = std::sqrt(discriminant);
    const double u1 = (-beta + root) / (2 * alpha);
    const double u2 = (-beta - root) / (2 * alpha);
    auto onSegment = [](double u) { return u >= 0 && u <= 1; };
    if (!onSegment(u1) && !onSegment(u2)) {
        // With neither crossing on the segment, roots on opposite sides of it mean both ends lie
        // within the circle; roots on the same side mean the segment stops short of it or starts
        // beyond it.
        result.inside = !((u1 < 0 && u2 < 0) || (u1 > 1 && u2 > 1));
        return result;
    }
    // alpha is positive, so u2 is the smaller root and the first crossing on the way from a to b.
    // A segment that starts inside has only an exit, one that ends inside only an enter.
    if (onSegment(u2))
        result.enter = a + along * u2;
    if (onSegment(u1))
        result.exit = a + along * u1;
    result.intersects = true;
    result.tangent = result.enter && result.exit && *result.enter == *result.exit;
    return result;
}
// Each arm is normalised before the sum, so a longer arm does not pull the bisector towards
// itself. Exactly opposite arms cancel to zero, and the result is then the vertex itself, or the
// zero vector when it is not added back.
Vec2 bisect(Vec2 endA, Vec2 endB, Vec2 vertex, double magnatude, bool reverse, bool addBackToVertex) {
    Vec2 direction = normalised(normalised(endA - vertex) + normalised(endB - vertex)) * magnatude;
    if (reverse)
        direction = direction * -1;
    return addBackToVertex ? vertex + direction : direction;
}
Vec2 bisectP(Vec2 endA, Vec2 endB, Vec2 vertex, double magnatude, bool reverse) {
    return bisect(endA, endB, vertex, magnatude, reverse, true);
}
Vec2 closestPointOnLine(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 along = b - a;
    if (along.x == 0 && along.y == 0) {
        b = a + Vec2{1, 1};
        along = {1, 1};
    }
    const double t = dot(p - a, along) / lengthSquared(along);
    if (t < 0)
        return a;
    if (t > 1)
        return b;
    return a + along * t;
}
// Writes each line as a * x + b * y + c = 0 and solves the pair by Cramer's rule. den is 0 for
// parallel lines, coincident ones included, and when either pair of points coincides.
std::optional<Vec2> lineIntersectLine(Vec2 a, Vec2 b, Vec2 e, Vec2 f, bool asSegment) {
    const double a1 = b.y - a.y, b1 = a.x - b.x, c1 = b.x * a.y - a.x * b.y;
    const double a2 = f.y - e.y, b2 = e.x - f.x, c2 = f.x * e.y - e.x * f.y;
    const double den = a1 * b2 - a2 * b1;
    if (den == 0)
        return std::nullopt;
    const Vec2 crossing{(b1 * c2 - b2 * c1) / den, (a2 * c1 - a1 * c2) / den};
    if (asSegment) {
        // The margin is on squared lengths, so a crossing exactly at an end does not count.
        auto outside = [&crossing](Vec2 p, Vec2 q) {
            const double span = lengthSquared(q - p);
            return lengthSquared(crossing - p) + 0.001 > span || lengthSquared(crossing - q) + 0.001 > span;
        };
        if (outside(a, b) || outside(e, f))
            return std::nullopt;
    }
    return crossing;
}
// The remainder of a negative number is negative in C++, so the index is lifted to zero or above
// first: with length 5, -1 gives 4 and 7 gives 2. length must be positive.
int wrapIndexI(int index, int length) {
    while (index < 0)
        index += length;
    return index % length;
}

namespace {
using platform::physics::Body;
using platform::physics::Fixture;

/// A fixture's core in world metres (a polygon's vertices, a circle's centre) and the radius around it.
struct WorldShape {
    std::vector<Vec2> points;
    double radius = 0;
};

// Reads only the first fixture. Polygon vertices are local and go through the body's position and
// angle; a circle's centre is taken from its bounds without that transform.
std::optional<WorldShape> worldShapeOf(const Body& body) {
    if (body.fixtures().empty())
        return std::nullopt;
    const Fixture& fixture = *body.fixtures().front();
    switch (fixture.kind()) {
    case Fixture::Kind::polygon: {
        WorldShape shape;
        for (const Vec2 vertex : fixture.polygonVertices())
            shape.points.push_back(localAtoGlobalB(vertex, body.position(), body.angle()));
        return shape;
    }
    case Fixture::Kind::circle: {
        // A circle's bounds are its centre give or take its radius.
        const auto [lower, upper] = fixture.bounds();
        return WorldShape{{midPoint(lower, upper)}, fixture.circleRadius()};
    }
    case Fixture::Kind::edge: break;
    }
    return std::nullopt;
}

/// Whether p lies inside the convex outline, wound either way.
bool insideConvex(const std::vector<Vec2>& outline, Vec2 p) {
    if (outline.size() < 3)
        return false;
    int sign = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        const double side = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const int own = side > 0 ? 1 : (side < 0 ? -1 : 0);
        if (own != 0 && sign != 0 && own != sign)
            return false;
        if (own != 0)
            sign = own;
    }
    return true;
}

struct Approach {
    double distanceSquared = 0;
    Vec2 onA;
    Vec2 onB;
};

/// The nearest approach of each point of `from` to the outline `to` (its edges, or its one point).
void approachFrom(const std::vector<Vec2>& from, const std::vector<Vec2>& to, bool fromIsA, Approach& best) {
    for (const Vec2 p : from) {
        for (std::size_t i = 0; i < to.size(); ++i) {
            // A one-point core is compared directly: as both ends of a segment it would make
            // closestPointOnLine measure to its substitute diagonal.
            const Vec2 q = to.size() == 1 ? to[0] : closestPointOnLine(p, to[i], to[(i + 1) % to.size()]);
            const double gap = (q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y);
            if (gap < best.distanceSquared)
                best = fromIsA ? Approach{gap, p, q} : Approach{gap, q, p};
        }
    }
}
} // namespace

std::optional<BodyDistance> distBetweenBodies(const Body& bodyA, const Body& bodyB) {
    const auto a = worldShapeOf(bodyA);
    const auto b = worldShapeOf(bodyB);
    if (!a || !b)
        return std::nullopt;
    // Convex cores that do not overlap are nearest at a vertex of one against an edge of the other.
    for (const Vec2 p : a->points)
        if (insideConvex(b->points, p))
            return BodyDistance{0, p, p};
    // Both directions are needed: when b lies wholly within a, no vertex of a is inside b.
    for (const Vec2 p : b->points)
        if (insideConvex(a->points, p))
            return BodyDistance{0, p, p};
    Approach best{std::numeric_limits<double>::infinity(), {}, {}};
    // The nearest vertex may belong to either shape, so both passes share best; the flag keeps onA
    // and onB on their own bodies when the roles swap.
    approachFrom(a->points, b->points, true, best);
    approachFrom(b->points, a->points, false, best);
    const double between = std::sqrt(best.distanceSquared);
    // The radii pull each point towards the other along the line between them; radii that overlap meet halfway.
    const Vec2 along = between > 0 ? (best.onB - best.onA) * (1 / between) : Vec2{};
    const Vec2 onA = best.onA + along * a->radius;
    const Vec2 onB = best.onB - along * b->radius;
    // Circles of radius 1 and 2 with centres 5 apart leave a gap of 2. With centres 2 apart the
    // gap is -1, so the distance is 0 and both points become the middle of the overlap.
    const double gap = between - a->radius - b->radius;
    if (gap <= 0)
        return BodyDistance{0, midPoint(onA, onB), midPoint(onA, onB)};
    return BodyDistance{gap, onA, onB};
}

std::optional<Vec2> vecOutOfPoly(const Body& body, Vec2 pos) {
    if (body.fixtures().empty() || body.fixtures().front()->kind() != Fixture::Kind::polygon)
        return std::nullopt;
    const Fixture& fixture = *body.fixtures().front();
    const std::vector<Vec2> vertices = fixture.polygonVertices();
    const std::vector<Vec2> normals = fixture.polygonNormals();
    std::optional<Vec2> foot;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < vertices.size() && i < normals.size(); ++i) {
        const Vec2 vertex = localAtoGlobalB(vertices[i], body.position(), body.angle());
        const Vec2 normal = rotateVec(normals[i], body.angle());
        // The signed distance along the normal, which has to be of unit length. Either sign leads
        // back to the edge's line: for the line x = 2 with normal (1, 0), x = 1.5 gives 0.5 and x
        // = 3 gives -1, and both end at x = 2.
        const double inward = dot(normal, vertex - pos);
        if (std::abs(inward) < nearest) {
            nearest = std::abs(inward);
            foot = pos + normal * inward;
        }
    }
    return foot;
}

double minMax(double value, double min, double max) {
    if (value > max)
        return max;
    if (value < min)
        return min;
    return value;
}
// When either value is NaN the comparison fails and b is returned; bigger returns a in that case.
double smaller(double a, double b) {
    return a < b ? a : b;
}
double bigger(double a, double b) {
    return a < b ? b : a;
}
bool exclusiveOr(bool a, bool b) {
    return a != b;
}
int randomPrime(platform::RandomSource& seeded) {
    const auto index = static_cast<std::size_t>(seeded.next() * static_cast<double>(somePrimes.size()));
    // A draw of 0.5 gives index 46, the prime 233. The clamp keeps a draw of exactly 1 from
    // reading past the end.
    return somePrimes[std::min(index, somePrimes.size() - 1)];
}

std::string formatTicksToTime(int ticks, double frameRate) {
    if (ticks == 0)
        return "Unfinished";
    const double seconds = ticks / frameRate;
    const std::string secondsPart = QuibUtils::roundNumber(std::fmod(seconds, 60), 1);
    // Minutes wrap at 60 while hours do not wrap: 111750 ticks at 30 per second are 3725 seconds,
    // so 1 hour, 2 minutes and 5 seconds.
    const auto minutes = static_cast<long>(std::floor(seconds / 60)) % 60;
    const auto hours = static_cast<long>(std::floor(seconds / 3600));
    std::string text;
    if (hours > 0)
        text += logText::of(hours) + " hr ";
    if (minutes > 0)
        text += logText::of(minutes) + " min ";
    return text + secondsPart + (minutes > 0 ? " sec" : " seconds");
}

} // namespace Utils
