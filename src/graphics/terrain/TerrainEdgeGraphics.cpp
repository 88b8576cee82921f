/*
 * Computes a closed band of triangles around an island outline and wraps it in a textured mesh.
 * The constructor stores the outline and the measures, edgeTriangles derives the band from the
 * bisectors at the outline's points, and drawEdge puts the mesh on a layer of its own. Nothing is
 * changed after construction, so the calls can be repeated in any order.
 */
#include "graphics/terrain/TerrainEdgeGraphics.h"

#include "graphics/meshes/BorderMesh.h"

#include <cmath>

namespace {

using platform::Vec2;

// A zero vector stays zero instead of being divided by its length, which happens when two
// neighbouring points coincide.
Vec2 unit(Vec2 v) {
    const double length = v.length();
    return length > 0 ? v / length : Vec2{};
}

double angleOf(Vec2 v) {
    return std::atan2(v.y, v.x);
}

/// The bisector at a corner, turned to the left of the way the outline runs (away from a clockwise island).
Vec2 outwardBisector(Vec2 before, Vec2 corner, Vec2 after) {
    Vec2 bisector = unit(unit(before - corner) + unit(after - corner));
    // The sine's sign tells on which side of the outgoing edge the bisector lies. With y pointing
    // down, the points (0,0), (10,0), (10,10) give a bisector at 135 degrees and an outgoing edge
    // at 90; sin(-45) is negative, so it flips to point up and right, out of the island.
    if (std::sin(angleOf(after - corner) - angleOf(bisector)) < 0)
        bisector = bisector * -1;
    return bisector;
}

} // namespace

TerrainEdgeGraphics::TerrainEdgeGraphics(std::vector<Vec2> islandPoints, double elevationOffset,
                                         double capElevationOffset, Vec2 textureDims, bool onTop, double maxSteepness,
                                         double swayAmount, double capSway, double minLength,
                                         std::shared_ptr<platform::Texture> texture,
                                         std::shared_ptr<platform::Texture> texture2,
                                         std::shared_ptr<platform::Texture> texture3,
                                         std::shared_ptr<platform::Texture> texture4,
                                         std::shared_ptr<platform::Texture> texture5)
    : _islandPoints(std::move(islandPoints)), _snugVec{0, elevationOffset}, _capSnugVec{0, capElevationOffset},
      _textureDims(textureDims), _onTop(onTop), _maxSteepness(maxSteepness), _swayAmount(swayAmount), _capSway(capSway),
      _minLength(minLength), _texture(std::move(texture)), _texture2(std::move(texture2)),
      _texture3(std::move(texture3)), _texture4(std::move(texture4)), _texture5(std::move(texture5)) {
    if (!_onTop)
        _snugVec.y = -_snugVec.y, _capSnugVec.y = -_capSnugVec.y;
}

std::vector<Vec2> TerrainEdgeGraphics::edgeTriangles() const {
    const auto& points = _islandPoints;
    const std::size_t n = points.size();
    const double grassHeight = _textureDims.y;
    // The length drops the sign, so an offset of 5 or of -5 gives a depth of 5.
    const double depth = _snugVec.length();
    std::vector<Vec2> triangles;
    triangles.reserve(n * 6);
    for (std::size_t i = 0; i < n; ++i) {
        // The outline is closed, so indices wrap. Adding n before subtracting 1 keeps the unsigned
        // index from underflowing at i = 0. An outline without points never reaches the modulo.
        const Vec2 a = points[(i + n - 1) % n], p = points[i], q = points[(i + 1) % n], b = points[(i + 2) % n];
        const Vec2 bP = outwardBisector(a, p, q);
        // The next round computes this same bisector as its bP, so neighbouring pieces share an
        // edge and leave no gap.
        const Vec2 bQ = outwardBisector(p, q, b);
        const double side = _onTop ? 1 : -1;
        const Vec2 outerP = p + bP * (grassHeight * side), outerQ = q + bQ * (grassHeight * side);
        const Vec2 innerP = p - bP * depth, innerQ = q - bQ * depth;
        // Two triangles that share the edge from innerP to outerQ; an outline of 4 points gives 24
        // vertices.
        triangles.insert(triangles.end(), {outerP, innerP, outerQ, innerP, outerQ, innerQ});
    }
    return triangles;
}

std::shared_ptr<platform::Sprite> TerrainEdgeGraphics::drawEdge() const {
    auto layer = platform::create<platform::Sprite>();
    const auto triangles = edgeTriangles();
    // Returns an empty layer rather than null, so the caller can add the result without a test.
    if (triangles.empty() || !_texture)
        return layer;
    layer->addChild(platform::create<BorderMesh>(triangles, _textureDims, _texture, _swayAmount, std::nullopt,
                                                 _texture2, _texture3, _texture4, _texture5));
    return layer;
}

bool TerrainEdgeGraphics::isTooSteep(Vec2 vector) const {
    if ((_onTop && vector.x > 0) || (!_onTop && vector.x < 0))
        return true;
    // A vertical stretch is caught before the division. With a limit of 1, a slope of 8 over 10
    // passes and one of 12 over 10 is too steep.
    return vector.x == 0 || std::abs(vector.y / vector.x) > _maxSteepness;
}
