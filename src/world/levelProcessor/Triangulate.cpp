/*
 * Cuts an outline into triangles by taking off one corner at a time, and filters flat triangles
 * from such a list. The cutting works on a list of indices into the contour, ordered so that the
 * signed area is positive; the corner test and the point-in-triangle test both rely on that order.
 * Filtering is a separate step that the caller runs on the result.
 */
#include "world/levelProcessor/Triangulate.h"

#include <algorithm>
#include <cmath>

namespace Triangulate {
namespace {

using platform::Vec2;

bool snip(const std::vector<Vec2>& contour, const std::vector<int>& v, int u, int vi, int w, int nv) {
    const Vec2 a = contour[v[u]], b = contour[v[vi]], c = contour[v[w]];
    // Twice the signed area of the corner; a reflex or straight corner falls below the threshold
    // and cannot be cut.
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < EPSILON)
        return false;
    // The corner's own vertices are skipped by index, not by position, so another vertex at the
    // same place still blocks the cut.
    for (int k = 0; k < nv; ++k) {
        if (k == u || k == vi || k == w)
            continue;
        const Vec2 p = contour[v[k]];
        if (insideTriangle(a.x, a.y, b.x, b.y, c.x, c.y, p.x, p.y))
            return false;
    }
    return true;
}

} // namespace

double area(const std::vector<Vec2>& contour) {
    double sum = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vec2 p = contour[i], q = contour[(i + 1) % contour.size()];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum / 2;
}

bool insideTriangle(double ax, double ay, double bx, double by, double cx, double cy, double px, double py) {
    // One cross product per side, which assumes positive winding; with the corners in reverse
    // order interior points fail.
    const double aCross = (cx - bx) * (py - by) - (cy - by) * (px - bx);
    const double bCross = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    const double cCross = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
    return aCross >= 0 && bCross >= 0 && cCross >= 0;
}

std::optional<std::vector<Vec2>> process(const std::vector<Vec2>& contour) {
    const int n = static_cast<int>(contour.size());
    if (n < 3)
        return std::nullopt;
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        v[static_cast<std::size_t>(i)] = area(contour) > 0 ? i : n - 1 - i;

    std::vector<Vec2> result;
    int nv = n;
    int count = 2 * nv;
    int vi = nv - 1;
    while (nv > 2) {
        // Allows two rounds of failed corners since the last cut: with 5 vertices left, 10 tries.
        if (count-- <= 0)
            return std::nullopt;
        int u = vi;
        if (u >= nv)
            u = 0;
        vi = u + 1;
        if (vi >= nv)
            vi = 0;
        int w = vi + 1;
        if (w >= nv)
            w = 0;
        if (snip(contour, v, u, vi, w, nv)) {
            result.push_back(contour[static_cast<std::size_t>(v[static_cast<std::size_t>(u)])]);
            result.push_back(contour[static_cast<std::size_t>(v[static_cast<std::size_t>(vi)])]);
            result.push_back(contour[static_cast<std::size_t>(v[static_cast<std::size_t>(w)])]);
            // After the erase `vi` is the index of the vertex that followed, so the next try
            // starts there. A contour of n points ends as n - 2 triangles, 3 * (n - 2) entries.
            v.erase(v.begin() + vi);
            --nv;
            count = 2 * nv;
        }
    }
    return result;
}

double height(Vec2 a, Vec2 b, Vec2 c) {
    const double twiceArea = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    const double longest = std::max({(b - a).length(), (c - b).length(), (a - c).length()});
    if (!std::isfinite(twiceArea) || !std::isfinite(longest) || longest == 0)
        return 0;
    // For (0,0), (10,0), (5,1) this is 10 / 10 = 1.
    return twiceArea / longest;
}

std::vector<Vec2> withoutSlivers(const std::vector<Vec2>& triangles) {
    std::vector<Vec2> kept;
    // Adding to `i` instead of subtracting from the size keeps an empty list from wrapping round;
    // one or two left-over points are dropped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        if (height(triangles[i], triangles[i + 1], triangles[i + 2]) >= MIN_TRIANGLE_HEIGHT)
            kept.insert(kept.end(), {triangles[i], triangles[i + 1], triangles[i + 2]});
    return kept;
}

} // namespace Triangulate
