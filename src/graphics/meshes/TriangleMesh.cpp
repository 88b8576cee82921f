/*
 * Builds a mesh from a flat list of points and draws it with one of three programs. The
 * constructor turns the points into vertices and matching indices, and `setUp` then calls the
 * virtual `uvMap` to place the texture. On each draw `render` moves the light window on if sparks
 * are drawn, then hands over to `Mesh::render`. `programFor` and `setUniforms` both branch on
 * `_drawSparks`, so a change to one needs the same change in the other. `_window` carries the
 * result of `stepLights` to the uniforms.
 */
#include "graphics/meshes/TriangleMesh.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Program.h"
#include "platform/scene/SurfacePrograms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace {

std::vector<platform::Vertex> verticesOf(const std::vector<platform::Vec2>& triangles) {
    // Points left over after the last whole triangle are dropped: 7 points give 6 vertices. The
    // constructor cuts the count for the indices the same way, so the two lists agree.
    std::vector<platform::Vertex> vertices(triangles.size() - triangles.size() % 3);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].x = float(triangles[i].x), vertices[i].y = float(triangles[i].y);
    return vertices;
}

/// A plain triangle list: every vertex its own index. The indices are 16 bits, so one mesh holds at most 21,845
/// triangles; an island that large would be a broken level and is cut.
std::vector<std::uint16_t> indicesOf(std::size_t vertexCount) {
    // 65535 divides by 3, so indices run from 0 to 65534 and the cut falls between triangles.
    // Vertices past it stay in the buffer undrawn.
    constexpr std::size_t MOST = 65535 - 65535 % 3;
    std::vector<std::uint16_t> indices(std::min(vertexCount, MOST));
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = std::uint16_t(i);
    return indices;
}

/// A repeat of no size would send every coordinate to infinity: take one pixel.
double repeatLength(double length) {
    return length > 0 && std::isfinite(length) ? length : 1;
}

} // namespace

// The base is built first and copies `texture`; only then is the pointer moved into `_texture`.
TriangleMesh::TriangleMesh(const std::vector<platform::Vec2>& triangles, platform::Vec2 textureDims,
                           std::shared_ptr<platform::Texture> texture, bool drawSparks, double animationSpeed,
                           double showRange)
    : Mesh(verticesOf(triangles), indicesOf(triangles.size() - triangles.size() % 3), {texture}),
      _textureDims{repeatLength(textureDims.x), repeatLength(textureDims.y)}, _texture(std::move(texture)),
      _drawSparks(drawSparks), _animationSpeed(animationSpeed), _showRange(showRange) {
    touchable = false;
}

void TriangleMesh::setUp() {
    Mesh::setUp();
    // Called here because a virtual call from the constructor would reach this class's mapping and
    // not a subclass's.
    uvMap();
}

void TriangleMesh::uvMap() {
    for (auto& vertex : vertices()) {
        // Coordinates are not held to 0 to 1: with a repeat of 256, x = 640 gives u = 2.5.
        vertex.u = float(vertex.x / _textureDims.x);
        vertex.v = float(vertex.y / _textureDims.y);
    }
    markVerticesChanged();
}

// Only positions change; u and v stay as last mapped. Points beyond the vertex count are ignored,
// and a shorter list leaves the remaining vertices where they were.
void TriangleMesh::setVertices(const std::vector<platform::Vec2>& triangles, int) {
    auto& data = vertices();
    for (std::size_t i = 0; i < data.size() && i < triangles.size(); ++i)
        data[i].x = float(triangles[i].x), data[i].y = float(triangles[i].y);
    markVerticesChanged();
}

platform::Rect TriangleMesh::getBounds(const platform::DisplayObject*) const {
    return {0, 0, 0, 0};
}

std::shared_ptr<platform::DisplayObject> TriangleMesh::hitTest(platform::Vec2) {
    return nullptr;
}

void TriangleMesh::stepLights() {
    const bool pulsing = _happyWhaleCount < 1;
    if (pulsing)
        _happyWhaleCount += Config::TEMP_ONE;
    const double cosine = std::cos(std::numbers::pi * _happyWhaleCount);
    // This is the squared sine: 0 at counts 0 and 1, and 1 at 0.5, where the brightness reaches 3
    // and the window is half of `_showRange` wide.
    const double pulse = 1 - cosine * cosine;
    _window.brightness = 1 + 2 * pulse;
    _window.low = _currentAnimationPercent;
    _window.high = _currentAnimationPercent + (_happyWhaleCount < 1 ? (1 + pulse) * _showRange / 4 : _showRange);
    // A window running past 1 goes on from 0: from 0.9 with a range of 0.3, `high` is 1.2 and
    // `override` 0.2. This must come before the clamp, which cuts the excess off.
    _window.override = _window.high > 1 ? _window.high - 1 : -1;
    _window.low = std::clamp(_window.low, 0.001, 1.0);
    _window.high = std::clamp(_window.high, 0.001, 1.0);
    _currentAnimationPercent += _animationSpeed;
    if (_happyWhaleCount < 1)
        _currentAnimationPercent += pulse * _animationSpeed * 1.5;
    if (_currentAnimationPercent >= 1)
        _currentAnimationPercent = 0;
}

void TriangleMesh::render(platform::Renderer& renderer) {
    if (!_texture)
        return;
    // Stepped before the draw so that the uniforms carry this frame's window. Without a texture
    // the sweep stands still.
    if (_drawSparks)
        stepLights();
    Mesh::render(renderer);
}

std::shared_ptr<platform::Program> TriangleMesh::registeredProgram(const std::string& name,
                                                                   std::shared_ptr<platform::Program> (*make)()) {
    if (!platform::GpuContext::hasProgram(name))
        platform::GpuContext::registerProgram(name, make());
    auto program = platform::GpuContext::program(name);
    try {
        // Using the program inside the try brings a build failure out here, where it can be logged
        // and the name freed for another attempt.
        program->use();
    } catch (const platform::MissingContextError&) {
        // A missing context is no fault of the shader, so the program stays registered. This
        // handler stands first so that the broader one below cannot take the error.
        throw;
    } catch (const std::runtime_error& error) {
        Utils::logError("Error uploading shader: ", error.what());
        platform::GpuContext::unregisterProgram(name);
        return nullptr;
    }
    return program;
}

std::shared_ptr<platform::Program> TriangleMesh::programFor(platform::Renderer&) {
    if (_drawSparks)
        return registeredProgram(SPARK_TILE_SHADER, &platform::surface_programs::alphaWindow);
    // Both are registered whatever the tint is now, so a change of `colour` between frames finds
    // its program ready.
    registeredProgram(DUMB_SHADER, &platform::surface_programs::texture);
    registeredProgram(TINT_SHADER, &platform::surface_programs::tint);
    return platform::GpuContext::program(tinted() ? TINT_SHADER : DUMB_SHADER);
}

void TriangleMesh::setUniforms(platform::Program& program, platform::Renderer& renderer) {
    Mesh::setUniforms(program, renderer);
    if (_drawSparks) {
        program.setUniform("uLow", float(_window.low));
        program.setUniform("uHigh", float(_window.high));
        program.setUniform("uOverride", float(_window.override));
        program.setUniform("uBrightness", float(_window.brightness));
        return;
    }
    program.setUniform("uTint", colour.multiplier.r, colour.multiplier.g, colour.multiplier.b, 1);
}
