/*
 * Steps a multiplicative generator and scales its state to a real. Seeds pass through
 * `validState`, so the state stays between 1 and `kModulus` - 1 and the subtraction in `next`
 * cannot underflow.
 */
#include "platform/base/RandomSource.h"

namespace platform {

namespace {

std::uint32_t validState(std::uint32_t seed) {
    const auto state = seed % SeededRandom::kModulus;
    return state == 0 ? 1 : state;
}

} // namespace

SeededRandom::SeededRandom(std::uint32_t seed) : _seed(validState(seed)), _state(_seed) {}

void SeededRandom::reset() {
    _state = _seed;
}

void SeededRandom::reseed(std::uint32_t seed) {
    _seed = validState(seed);
    _state = _seed;
}

std::uint32_t SeededRandom::nextInteger() {
    // The product can need 47 bits, so it is widened before the modulo.
    _state = static_cast<std::uint32_t>(static_cast<std::uint64_t>(_state) * kMultiplier % kModulus);
    return _state;
}

double SeededRandom::next() {
    return static_cast<double>(nextInteger() - 1) / static_cast<double>(kModulus - 1);
}

UnseededRandom::UnseededRandom() {
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device()};
    _engine.seed(seeds);
}

double UnseededRandom::next() {
    return static_cast<double>(_engine() >> 11) * 0x1p-53;
}

} // namespace platform
