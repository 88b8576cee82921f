#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Mesh.h"

#include <memory>
#include <string>
#include <vector>

/// A fixed list of textured triangles drawn in one call: the ground of an island, the ground lights over it, and
/// (rewritten every frame) water. The texture is pinned to world space and repeats, one repeat every
/// `textureDims` pixels, so neighbouring islands' ground lines up.
///
/// Three looks: the plain texture; the texture tinted by `colour` (the arena darkens the ground this way) whenever
/// one of its red, green and blue multipliers is not exactly 1; and ground lights, where the texture's alpha is the
/// moment each texel lights: a window of `showRange` sweeps through the alpha values by `animationSpeed` a drawn
/// frame and the texels inside it are drawn opaque. None of them applies the display alpha.
///
/// Made by `platform::create`. The mesh has no bounds (an empty rectangle at the origin) and never takes touches.
class TriangleMesh : public platform::Mesh {
public:
    static constexpr const char* DUMB_SHADER = "dumbShader";
    static constexpr const char* TINT_SHADER = "tintShader";
    static constexpr const char* SPARK_TILE_SHADER = "sparkTileShader";

    /// `triangles` holds three points a triangle.
    TriangleMesh(const std::vector<platform::Vec2>& triangles, platform::Vec2 textureDims,
                 std::shared_ptr<platform::Texture> texture, bool drawSparks = false, double animationSpeed = 0,
                 double showRange = 1);

    /// Only red, green and blue are used.
    platform::ColorTransform colour;

    /// Moves every vertex to the points of the list; the GPU copy is refreshed at the next draw.
    void setVertices(const std::vector<platform::Vec2>& triangles, int offset = 0);
    std::vector<platform::Vertex>& vertexData() { return vertices(); }
    /// After rewriting `vertexData` in place.
    void clearVertexbuffer() { markVerticesChanged(); }

    /// A short brightening pulse of the lights.
    void startHappyWhaleAnimation() { _happyWhaleCount = 0; }

    platform::Rect getBounds(const platform::DisplayObject* targetSpace) const override;
    std::shared_ptr<platform::DisplayObject> hitTest(platform::Vec2 local) override;
    void render(platform::Renderer& renderer) override;

    bool tinted() const { return colour.multiplier.r != 1 || colour.multiplier.g != 1 || colour.multiplier.b != 1; }
    /// The window of the frame last drawn, for the lights.
    struct LightsWindow {
        double low = 0, high = 0, override = -1, brightness = 1;
    };
    const LightsWindow& lightsWindow() const { return _window; }
    double animationPercent() const { return _currentAnimationPercent; }
    /// One step of the lights' sweep, as every drawn frame takes.
    void stepLights();

protected:
    /// Maps the texture, with a subclass's mapping in force.
    void setUp() override;
    virtual void uvMap();
    std::shared_ptr<platform::Program> programFor(platform::Renderer& renderer) override;
    void setUniforms(platform::Program& program, platform::Renderer& renderer) override;

    /// The program registered under `name`, made by `make` when it is not; a program that fails to build is logged
    /// and dropped, to be tried again at the next draw.
    static std::shared_ptr<platform::Program> registeredProgram(const std::string& name,
                                                                std::shared_ptr<platform::Program> (*make)());

    platform::Vec2 _textureDims;
    std::shared_ptr<platform::Texture> _texture;
    bool _drawSparks;
    double _animationSpeed;
    double _showRange;

private:
    double _currentAnimationPercent = 0;
    double _happyWhaleCount = 1;
    LightsWindow _window;
};
