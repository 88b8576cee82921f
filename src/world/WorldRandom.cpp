/*
 * Holds one generator for each stream, made on first use and kept in a function-local static.
 */
#include "world/WorldRandom.h"

namespace {

class WorldStream final : public platform::RandomSource {
public:
    WorldStream() : _engine(std::random_device{}()) {}
    void reseed(std::uint64_t seed) { _engine.seed(seed); }
    // The top 53 bits over 2^53: never 1, unlike some generate_canonical builds.
    double next() override { return static_cast<double>(_engine() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 _engine;
};

WorldStream& stream() {
    static WorldStream world;
    return world;
}

} // namespace

namespace WorldRandom {

platform::SeededRandom& seeded() {
    static platform::SeededRandom generator;
    return generator;
}

platform::RandomSource& unseeded() {
    return stream();
}

void reseedUnseeded(std::uint64_t seed) {
    // Reseeds the object that unseeded() hands out, so references taken earlier follow the new
    // sequence too.
    stream().reseed(seed);
}

} // namespace WorldRandom
