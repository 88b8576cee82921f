// A busy level of world 1 at 960 x 540 with every graphics option on, during an explosion: the draw calls of a
// frame, our own CPU time for the update (particles, trail, clouds, pointers) and for the draw (walking the tree,
// batching, issuing the calls, without waiting for the GPU), and the whole frame until the GPU has finished. The
// whole frame also counts the files opened and the textures uploaded while it ran: an ordinary frame of play has none.

#include "FileOpens.h"
#include "OffscreenGl.h"
#include "core/cookies/GraphicsCookie.h"
#include "graphics/particles/ImprovedParticleSystem.h"
#include "graphics/particles/ParticleManager.h"
#include "graphics/particles/Trail.h"
#include "platform/base/Singletons.h"
#include "platform/scene/GpuContext.h"
#include "scene/ArenaScene.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

/// Everything a run of the benchmark shares: the window, the options and the scene, built once.
struct Bench {
    testing_support::OffscreenGl gl{960, 540};
    std::unique_ptr<scene_testing::ArenaScene> scene;

    Bench() {
        GraphicsCookie::i().setSoftwareMode(false);
        for (const char* option : GraphicsCookie::GRAPHICS_OPTIONS)
            GraphicsCookie::i().setUserOverride(option, GraphicsCookie::OVERRIDE_ON);
        scene = std::make_unique<scene_testing::ArenaScene>(MARROWICK_GAME_DIR);
        for (int n = 0; n < 60; ++n)
            scene->step();
    }
    /// Keeps the explosion going: a fresh burst every half second.
    void frame() {
        if (scene->frame % 15 == 0)
            scene->explode();
        scene->step();
    }
};

Bench& bench() {
    static Bench shared;
    return shared;
}

void addCounters(benchmark::State& state) {
    state.counters["drawCalls"] = bench().scene->stage->drawCalls();
    const auto& running = ParticleManager::i().runningSystems();
    state.counters["systems"] = double(running.size());
    double particles = 0;
    for (const auto& system : running)
        particles += double(system->numParticles());
    if (const auto& trail = bench().scene->trail->particleSystem())
        particles += double(trail->numParticles());
    state.counters["particles"] = particles;
}

void BM_Update(benchmark::State& state) {
    auto& b = bench();
    for (auto _ : state)
        b.frame();
    addCounters(state);
}

void BM_DrawSubmission(benchmark::State& state) {
    auto& b = bench();
    for (auto _ : state) {
        state.PauseTiming();
        b.frame();
        glFinish();
        state.ResumeTiming();
        b.scene->render();
    }
    glFinish();
    addCounters(state);
}

void BM_WholeFrame(benchmark::State& state) {
    auto& b = bench();
    const std::size_t filesBefore = probes::filesOpened();
    const std::size_t uploadsBefore = platform::GpuContext::textureUploads();
    for (auto _ : state) {
        b.frame();
        b.scene->render();
        glFinish();
    }
    addCounters(state);
    state.counters["filesOpened"] = double(probes::filesOpened() - filesBefore);
    state.counters["texturesUploaded"] = double(platform::GpuContext::textureUploads() - uploadsBefore);
}

} // namespace

BENCHMARK(BM_Update)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_DrawSubmission)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    probes::watchFolder(MARROWICK_GAME_DIR);
    if (!bench().scene->loaded())
        return 1;
    // Loading opens files: a count above zero here shows that the probe sees them.
    std::printf("GL: %s; files opened while loading: %zu\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                probes::filesOpened());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench().scene.reset();
    platform::Singletons::destroyAll();
    return 0;
}
