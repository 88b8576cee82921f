#pragma once

/// Ties every skin tag that the world's objects name to its skin class.
namespace SkinRegistry {

/// Registers every skin of this layer with the skin factory; the application calls it once at start-up.
void registerAll();

} // namespace SkinRegistry
