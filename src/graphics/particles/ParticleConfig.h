#pragma once

#include <string_view>

/// Six emitter documents built into the game rather than read from files. They are loaded into their holders at
/// start-up; no effect starts them yet.
namespace ParticleConfig {
extern const std::string_view BLOOD;
extern const std::string_view FRUIT_COLLECTED;
extern const std::string_view GRASS_TOSS;
extern const std::string_view LAVA_SPLASH;
extern const std::string_view MUSCLE_DELETE;
extern const std::string_view NEW_MUSCLE;
} // namespace ParticleConfig
