#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <memory>
#include <vector>

namespace platform {
class Texture;
}

/// Builds the grass strip of one island outline as a `BorderMesh`: along every point's bisector the grass stands
/// the grass picture's height out of the ground and reaches `elevationOffset` into it, whatever the slope, so the
/// whole outline is edged.
class TerrainEdgeGraphics {
public:
    TerrainEdgeGraphics(std::vector<platform::Vec2> islandPoints, double elevationOffset, double capElevationOffset,
                        platform::Vec2 textureDims, bool onTop, double maxSteepness, double swayAmount, double capSway,
                        double minLength, std::shared_ptr<platform::Texture> texture,
                        std::shared_ptr<platform::Texture> texture2 = nullptr,
                        std::shared_ptr<platform::Texture> texture3 = nullptr,
                        std::shared_ptr<platform::Texture> texture4 = nullptr,
                        std::shared_ptr<platform::Texture> texture5 = nullptr);

    /// A layer holding the strip's mesh, empty for an outline without points or without a grass picture.
    std::shared_ptr<platform::Sprite> drawEdge() const;
    /// The strip's triangles, two a point, in the vertex order the mesh expects.
    std::vector<platform::Vec2> edgeTriangles() const;
    /// Whether a stretch is too steep for an end cap.
    bool isTooSteep(platform::Vec2 vector) const;

private:
    std::vector<platform::Vec2> _islandPoints;
    platform::Vec2 _snugVec;
    platform::Vec2 _capSnugVec;
    platform::Vec2 _textureDims;
    bool _onTop;
    double _maxSteepness;
    double _swayAmount;
    double _capSway;
    double _minLength;
    std::shared_ptr<platform::Texture> _texture, _texture2, _texture3, _texture4, _texture5;
};
