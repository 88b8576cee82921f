/*
 * Unites or intersects sets of contours with the Clipper library, which works in integers. Both
 * public methods go through run(): toPaths() rounds the points to a grid and remembers the doubles
 * behind each grid point, Clipper combines the paths, and fromPath() looks the doubles up again.
 * The result is then sorted, wound and rotated into a fixed form, so that its layout does not hang
 * on where Clipper began a contour.
 */
#include "platform/physics/PolygonClipper.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace platform::physics {
namespace {

constexpr double scale = 10000;

using Originals = std::map<std::pair<ClipperLib::cInt, ClipperLib::cInt>, Vec2>;

// Non-finite points are dropped, which joins their neighbours directly.
ClipperLib::Paths toPaths(const std::vector<Contour>& contours, Originals& originals) {
    ClipperLib::Paths paths;
    for (const Contour& contour : contours) {
        ClipperLib::Path path;
        for (const Vec2& p : contour) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                continue;
            const ClipperLib::IntPoint q(std::llround(p.x * scale), std::llround(p.y * scale));
            // emplace keeps the first entry, so when two inputs round to the same grid point the
            // earlier one wins, and subject points win over clip points because run() converts the
            // subject first.
            originals.emplace(std::make_pair(q.X, q.Y), p);
            path.push_back(q);
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

// For example, an input x of 1.23456 is stored as 12346 and comes back as 1.23456, while a
// crossing at 12346 becomes 1.2346.
Contour fromPath(const ClipperLib::Path& path, const Originals& originals) {
    Contour contour;
    for (const auto& q : path) {
        const auto found = originals.find({q.X, q.Y});
        contour.push_back(found != originals.end()
                              ? found->second
                              : Vec2{static_cast<double>(q.X) / scale, static_cast<double>(q.Y) / scale});
    }
    return contour;
}

ClippedPolygon run(ClipperLib::ClipType type, const std::vector<Contour>& subject, const std::vector<Contour>& clip) {
    Originals originals;
    ClipperLib::Clipper clipper;
    clipper.AddPaths(toPaths(subject, originals), ClipperLib::ptSubject, true);
    clipper.AddPaths(toPaths(clip, originals), ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(type, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    std::vector<std::pair<double, Contour>> outers, holes;
    for (const auto& path : solution) {
        if (path.size() < 3)
            continue;
        Contour contour = fromPath(path, originals);
        const double area = signedArea(contour);
        // A contour can have area on the grid and none once its original doubles are back.
        if (area == 0)
            continue;
        // The clipper turns outer contours to positive area and holes against them.
        const bool hole = !ClipperLib::Orientation(path);
        (hole ? holes : outers).emplace_back(std::abs(area), std::move(contour));
    }
    // Stable sorting keeps contours of equal area in Clipper's order.
    const auto larger = [](const auto& a, const auto& b) { return a.first > b.first; };
    std::stable_sort(outers.begin(), outers.end(), larger);
    std::stable_sort(holes.begin(), holes.end(), larger);

    ClippedPolygon result;
    for (auto& [area, contour] : outers) {
        // Hole or outer was decided on the integer path, but the winding is set from the restored
        // doubles, since signedArea() on those is what callers can check.
        if (signedArea(contour) < 0)
            std::reverse(contour.begin(), contour.end());
        result.contours.push_back(std::move(contour));
    }
    // Taken before the holes are appended: contours below this index are outers and the rest are
    // holes. Nothing records which outer a hole lies in.
    result.outerCount = result.contours.size();
    for (auto& [area, contour] : holes) {
        if (signedArea(contour) > 0)
            std::reverse(contour.begin(), contour.end());
        result.contours.push_back(std::move(contour));
    }
    for (auto& contour : result.contours) {
        const auto least = std::min_element(contour.begin(), contour.end(),
                                            [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
        // Rotation changes the starting vertex but not the winding set above.
        std::rotate(contour.begin(), least, contour.end());
    }
    return result;
}

} // namespace

// The unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1. An empty contour gives 0.
double signedArea(const Contour& contour) {
    double sum = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = contour[i], b = contour[(i + 1) % contour.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

ClippedPolygon PolygonClipper::unite(const std::vector<Contour>& subject, const std::vector<Contour>& clip) {
    return run(ClipperLib::ctUnion, subject, clip);
}

ClippedPolygon PolygonClipper::intersect(const std::vector<Contour>& subject, const std::vector<Contour>& clip) {
    return run(ClipperLib::ctIntersection, subject, clip);
}

} // namespace platform::physics
