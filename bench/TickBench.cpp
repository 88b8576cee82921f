// One tick of the arena with FIREBALL in flight over a field of islands of about 300 terrain triangles, beside the
// bare physics step of the same world in the same state. The tick adds to the step the tentacles, every object's
// update, the contact flush and the counters; ticksPerSecond is what one core runs.

#include "ModelRun.h"
#include "core/Config.h"
#include "platform/physics/World.h"
#include "world/arena/ArenaState.h"
#include "world/levelProcessor/LevelGeometry.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

/// Flights are restarted this often, long before the shell reaches the islands.
constexpr int FLIGHT_TICKS = 90;

/// A 60-degree cannon and, below its arc, rows of tilted boxes, each its own island.
std::string fieldOfIslands() {
    std::string level = R"(<Cannon x="0" y="0" width="60" height="60" rotation="30"/>
        <Target x="3000" y="-600" width="35" height="35" rotation="0"/>)";
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 18; ++column) {
            const int x = -400 + column * 220 + row * 60, y = 700 + row * 160;
            level += "<StaticBox x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
                     "\" width=\"90\" height=\"45\" rotation=\"" + std::to_string((column * 37 + row * 11) % 60) +
                     "\"/>";
        }
    return level;
}

int terrainTriangles() {
    int triangles = 0;
    if (const LevelGeometry* terrain = arenatest::ModelRun::arena().terrain())
        for (const auto& island : terrain->roughTriangles)
            if (island)
                triangles += static_cast<int>(island->size() / 3);
    return triangles;
}

/// A level in play whose shell has just left the cannon.
class Flight {
public:
    Flight() { restart(); }

    void restart() {
        run.emplace(fieldOfIslands());
        run->click();
        run->tick();
        ticks = 0;
    }
    bool due() const { return ticks >= FLIGHT_TICKS || !arenatest::ModelRun::arena().shell(); }

    std::optional<arenatest::ModelRun> run;
    int ticks = 0;
};

template <typename Step>
void measure(benchmark::State& state, Step step) {
    Flight flight;
    for (auto _ : state) {
        if (flight.due()) {
            state.PauseTiming();
            flight.restart();
            state.ResumeTiming();
        }
        step(flight);
        ++flight.ticks;
    }
    state.counters["triangles"] = terrainTriangles();
    state.counters["ticksPerSecond"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void TickWithFireballInFlight(benchmark::State& state) {
    measure(state, [](Flight& flight) { flight.run->tick(); });
}

void BarePhysicsStep(benchmark::State& state) {
    measure(state, [](Flight&) { arenatest::ModelRun::arena().world().step(Config::TIME_STEP, 1, 1); });
}

} // namespace

BENCHMARK(TickWithFireballInFlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BarePhysicsStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
