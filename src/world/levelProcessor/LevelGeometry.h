#pragma once

#include "platform/physics/PolygonClipper.h"
#include "world/levelProcessor/Island.h"
#include "world/levelProcessor/TerrainPiece.h"

#include <optional>
#include <span>
#include <vector>

/// A level's terrain: the static boxes merged into floating islands, each corner rounded by an arc that follows
/// the corner, the box that made it and the world's roundness; then per island its outline points and two
/// triangulations, coarse for the physics bodies and fine for drawing. Round pieces stay out and are listed as
/// circles. Everything is computed in the constructor and never changes.
///
/// Every box corner carries the box's smaller half-extent (its bound) in the fractions of its own coordinates, so
/// that the bound survives the clipper: x = round(x) + bound / 10000, y = round(y) + 0.1234. Corners the clipper
/// makes at crossings carry no bound and read -1.
///
/// All lists but `circles` hold one entry per island, in one order. A triangulation that failed is none; consumers
/// take that as an island without a body or without a mesh.
class LevelGeometry {
public:
    using Vec2 = platform::Vec2;
    using Triangles = std::optional<std::vector<Vec2>>;

    /// Squared pixels: a vertex this close to its successor is tidied away.
    static constexpr double CULL_CIRCLE_DIST = 2500;
    /// Points per arc of the outlines and of the fine triangles.
    static constexpr int CIRCLE_SEGMENTS = 5;

    LevelGeometry(std::span<const TerrainPiece> terrain, double circleWidthModifier);

    std::vector<platform::physics::Contour> polys;
    std::vector<Island> islands;
    std::vector<std::vector<Vec2>> points;
    std::vector<Triangles> roughTriangles;
    std::vector<Triangles> fineTriangles;
    std::vector<platform::physics::Contour> collisionPolys;
    std::vector<platform::Rect> circles;

    double roundness() const { return _circleWidthModifier; }

    /// Whether the segment cuts through an island (in one side and out another) or crosses a circle's rim.
    bool isInsideLevelPoly(Vec2 start, Vec2 end) const;

    static Vec2 encodeBounds(Vec2 point, double bound);
    static double getEncodedBounds(Vec2 point);

    static platform::physics::Contour tidyPoly(const platform::physics::Contour& outline);
    static Island generateIsland(const platform::physics::Contour& outline, double roundness);

private:
    void unionTerrain(std::span<const TerrainPiece> terrain);
    void unionPoly(platform::physics::Contour outline);
    void processPolys();

    double _circleWidthModifier;
};
