#pragma once

#include <cstdint>

/// Collision categories of level objects. Collisions between them are decided by groups (a block's collision group
/// g becomes group index -g, so blocks of one group never touch) and by masks of 0, not by these.
namespace CollisionCategories {

inline constexpr std::uint16_t NONE = 0;
inline constexpr std::uint16_t DEFAULT = 1;
/// Tentacle arm segments and the grappling hook.
inline constexpr std::uint16_t SHRAPNEL = 2;

} // namespace CollisionCategories
