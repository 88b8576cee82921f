/*
 * Draws particles through a program that receives an alpha band per particle in the vertex
 * colours. Each step runs the base system first, then turns particle ages into bands and writes
 * them over the red and green of the vertices. Drawing passes those vertices on, so a frame shows
 * the bands of the latest step.
 */
#include "graphics/particles/SparkParticleSystem.h"

#include "platform/scene/GpuContext.h"
#include "platform/scene/Program.h"
#include "platform/scene/SurfacePrograms.h"
#include "platform/scene/Texture.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps both edges above 0, so texels of alpha 0 stay outside a band that has reached the bottom.
constexpr double LOWEST = 0.001;

platform::Program& sparkProgram() {
    if (!platform::GpuContext::hasProgram(SparkParticleSystem::PROGRAM_NAME))
        platform::GpuContext::registerProgram(SparkParticleSystem::PROGRAM_NAME,
                                              platform::surface_programs::alphaBandParticles());
    return *platform::GpuContext::program(SparkParticleSystem::PROGRAM_NAME);
}

} // namespace

SparkParticleSystem::SparkParticleSystem(const pugi::xml_node& document, std::shared_ptr<platform::Texture> texture,
                                         const std::shared_ptr<PhysicsObject>& followObject,
                                         const platform::TextureAtlas* atlas, bool autoStop)
    : ImprovedParticleSystem(document, std::move(texture), followObject, atlas, autoStop),
      _showRange(config().showRange > 0 ? config().showRange : DEFAULT_SHOW_RANGE),
      _animationSpeed(config().animationSpeed) {}

SparkParticleSystem::Band SparkParticleSystem::bandFor(double age, double lifetime) const {
    double top = 0;
    if (_animationSpeed != 0) {
        // `top` is the band's lower edge. With speed 2, range 0.1 and age 0.25 it is 0.5, giving
        // the band 0.5 to 0.6; the sweep restarts after 1.1 alpha units.
        top = 1 - std::fmod(_animationSpeed * age, 1 + _showRange);
    } else {
        // Halfway through life with range 0.1, the band is 0.45 to 0.55. At birth both edges clamp
        // to 1, at death both to LOWEST. A lifetime of 0 counts as death and avoids the division.
        const double left = lifetime > 0 ? 1 - age / lifetime : 0;
        top = left - (1 - left) * _showRange;
    }
    return {std::clamp(top, LOWEST, 1.0), std::clamp(top + _showRange, LOWEST, 1.0)};
}

void SparkParticleSystem::advanceTime(double seconds) {
    // Holds the system until the loop below is done, even if the base step makes its owner let go
    // of it.
    const auto keepAlive = weak_from_this().lock();
    ImprovedParticleSystem::advanceTime(seconds);
    auto out = vertices();
    const auto living = particles();
    for (std::size_t i = 0; i < living.size() && (i + 1) * 4 <= out.size(); ++i) {
        const Band band = bandFor(living[i]->age, living[i]->lifetime);
        for (std::size_t corner = 0; corner < 4; ++corner) {
            // All four corners get the same pair, so interpolation leaves the band constant across
            // the quad.
            out[i * 4 + corner].r = float(band.low);
            out[i * 4 + corner].g = float(band.high);
        }
    }
}

void SparkParticleSystem::render(platform::Renderer& renderer) {
    if (vertices().empty() || !texture())
        return;
    renderer.finishBatch();
    platform::GpuContext::require();
    auto& program = sparkProgram();
    program.use();
    program.setUniformMatrix("uMvp", renderer.modelViewProjection());
    program.setUniformInt("uTexture", 0);
    program.setUniform("uTextureSize", float(texture()->pixelWidth()), float(texture()->pixelHeight()));
    drawQuads(renderer, program);
}
