#include "graphics/meshes/BorderMesh.h"

#include "core/Config.h"
#include "core/cookies/GraphicsCookie.h"
#include "platform/scene/GpuContext.h"
#include "platform/scene/Program.h"
#include "platform/scene/SurfacePrograms.h"

#include <cmath>
#include <numbers>

namespace {

using platform::Vec2;
using platform::surface_programs::StripLook;

std::shared_ptr<platform::Program> simpleStrip() {
    return platform::surface_programs::perspectiveStrip(StripLook::Simple);
}
std::shared_ptr<platform::Program> wavingStrip() {
    return platform::surface_programs::perspectiveStrip(StripLook::Waving);
}
std::shared_ptr<platform::Program> tintedStrip() {
    return platform::surface_programs::perspectiveStrip(StripLook::WavingTinted);
}

/// How much shorter the inner edge runs than the outer one, by their x differences. On a steep edge the x
/// differences are small beside the lengths and say little about them: a side of an island whose two edges lean
/// a degree apart would give a ratio far from 1, or below 0, and draw the grass there as fine hatching. So the
/// lengths serve wherever either edge is steeper than 60 degrees or the two run opposite ways in x, and two empty
/// edges map as a plain quad.
double edgeRatio(double innerDx, double outerDx, double innerLength, double outerLength) {
    constexpr double TINY = 1e-9, STEEP = 0.5;
    if (std::abs(innerDx) >= STEEP * innerLength && std::abs(outerDx) >= STEEP * outerLength &&
        innerDx * outerDx > TINY)
        return innerDx / outerDx;
    if (innerLength > TINY && outerLength > TINY)
        return innerLength / outerLength;
    return 1;
}

} // namespace

BorderMesh::BorderMesh(const std::vector<Vec2>& triangles, Vec2 textureDims,
                       const std::shared_ptr<platform::Texture>& texture, double waveAmount,
                       std::optional<std::vector<Vec2>> uvMaps, const std::shared_ptr<platform::Texture>& texture2,
                       const std::shared_ptr<platform::Texture>& texture3,
                       const std::shared_ptr<platform::Texture>& texture4,
                       const std::shared_ptr<platform::Texture>& texture5)
    : TriangleMesh(triangles, textureDims, texture), _waveAmount(waveAmount), _uvMaps(std::move(uvMaps)) {
    _textures = {texture, texture2 ? texture2 : texture, texture3 ? texture3 : texture, texture4 ? texture4 : texture,
                 texture5 ? texture5 : texture};
    setTextures({_textures.begin(), _textures.end()});
}

int BorderMesh::textureIndexForRepeat(long long n) {
    const long long i = n + 6;
    const long long hashed = i * PRIME / 6;
    return int(((hashed % 5) + 5) % 5);
}

void BorderMesh::uvMap() {
    auto& data = vertices();
    if (_uvMaps) {
        for (std::size_t i = 0; i < data.size() && i < _uvMaps->size(); ++i) {
            data[i].u = float((*_uvMaps)[i].x), data[i].v = float((*_uvMaps)[i].y);
            data[i].r = 1;
        }
        markVerticesChanged();
        return;
    }
    double repeatsSoFar = 0;
    for (std::size_t q = 0; q + 6 <= data.size(); q += 6) {
        const Vec2 outerP{data[q].x, data[q].y}, innerP{data[q + 1].x, data[q + 1].y};
        const Vec2 outerQ{data[q + 2].x, data[q + 2].y}, innerQ{data[q + 5].x, data[q + 5].y};
        const double outerLength = (outerQ - outerP).length(), innerLength = (innerQ - innerP).length();
        const double repeats = std::max(outerLength, innerLength) / _textureDims.x;
        const double innerDx = innerQ.x - innerP.x, outerDx = outerQ.x - outerP.x;
        const double r = edgeRatio(innerDx, outerDx, innerLength, outerLength);
        const double r2 = edgeRatio(outerDx, innerDx, outerLength, innerLength);
        const double X = repeatsSoFar, L = repeats;
        const struct {
            double u, v, px, py, ox, oy;
        } corners[6] = {{0, 0, 1, 1, X, 0},       {0, 1, 1, r, X, 0},        {L, 0, 1, 1, X, 0},
                        {L, 0, -1, -1, X + L, 1}, {0, 1, -1, -r2, X + L, 1}, {0, 0, -1, -1, X + L, 1}};
        for (int k = 0; k < 6; ++k) {
            auto& vertex = data[q + std::size_t(k)];
            vertex.u = float(corners[k].u), vertex.v = float(corners[k].v);
            vertex.r = float(corners[k].px), vertex.g = float(corners[k].py);
            vertex.b = float(corners[k].ox), vertex.a = float(corners[k].oy);
        }
        repeatsSoFar += repeats;
    }
    markVerticesChanged();
}

bool BorderMesh::simpleLook() const {
    auto& options = GraphicsCookie::i();
    if (Config::MOBILE_VERSION)
        return options.getUserOverride(GraphicsCookie::WAVING_SHADER) != GraphicsCookie::OVERRIDE_ON;
    return !options.getOption(GraphicsCookie::WAVING_SHADER, true);
}

const char* BorderMesh::programName() const {
    if (tinted())
        return BORDER_TINT_PROGRAM_NAME;
    return simpleLook() ? SIMPLE_PROGRAM_NAME : BORDER_PROGRAM_NAME;
}

std::shared_ptr<platform::Program> BorderMesh::programFor(platform::Renderer&) {
    registeredProgram(BORDER_PROGRAM_NAME, &wavingStrip);
    registeredProgram(BORDER_TINT_PROGRAM_NAME, &tintedStrip);
    registeredProgram(SIMPLE_PROGRAM_NAME, &simpleStrip);
    return platform::GpuContext::program(programName());
}

void BorderMesh::setUniforms(platform::Program& program, platform::Renderer& renderer) {
    // A strip has no lights window and sets its own tint, so it skips the triangle mesh's uniforms.
    platform::Mesh::setUniforms(program, renderer); // NOLINT(bugprone-parent-virtual-call)
    program.setUniform("uCount", float(_count));
    program.setUniform("uWaveAmount", float(_waveAmount));
    program.setUniform("uPrime", float(PRIME));
    program.setUniform("uTint", colour.multiplier.r, colour.multiplier.g, colour.multiplier.b, 1);
}

void BorderMesh::render(platform::Renderer& renderer) {
    TriangleMesh::render(renderer);
    _count = std::fmod(_count + 0.03, 2 * std::numbers::pi);
}
