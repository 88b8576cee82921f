/*
 * Keeps a process-wide effect hook and random source, both swappable while running and reached by
 * skins through static calls.
 */
#include "skins/SkinEffects.h"

namespace {

platform::RandomSource*& chosenSource() {
    static platform::RandomSource* source = nullptr;
    return source;
}

} // namespace

SkinEffects& SkinEffects::i() {
    static SkinEffects hooks;
    return hooks;
}

void SkinEffects::reset() {
    i() = SkinEffects{};
}

std::shared_ptr<RunningEffect> SkinEffects::startDoorOpenFuse(platform::Vec2 position) {
    return i().doorOpenFuse ? i().doorOpenFuse(position) : nullptr;
}

namespace SkinRandom {

double next() {
    if (auto* source = chosenSource())
        return source->next();
    static platform::UnseededRandom entropy;
    return entropy.next();
}

// The pointer is not owned: the source must outlive its use here, or null must be passed before it
// goes.
void use(platform::RandomSource* source) {
    chosenSource() = source;
}

} // namespace SkinRandom
