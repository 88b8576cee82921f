#pragma once

#include <memory>

namespace platform {

class Program;

/// GPU programs for meshes and particles that draw textured surfaces in looks of their own. Each takes the vertex
/// layout of `Vertex` (position, four values, texture coordinates) and the uniform "uMvp"; textures are on units 0
/// and up as "uTexture", "uTexture1"... None applies the display alpha: these surfaces are opaque by design, and
/// their fades are done by tinting.
///
/// Two of them treat a texel's alpha as a time rather than a coverage: a window or band of alpha values is shown,
/// fully opaque, in the texel's own colour (colour divided by alpha, since uploads are premultiplied), and the rest
/// is discarded. Sweeping the window through the alpha values makes lights switch on and off across a picture in an
/// order painted into it.
namespace surface_programs {

/// The texture as it is.
std::shared_ptr<Program> texture();
/// The texture times "uTint" (red, green, blue multipliers and 1).
std::shared_ptr<Program> tint();
/// Texels with "uLow" <= alpha < "uHigh", or alpha < "uOverride" (the window wrapped past 1), in their own colour
/// times "uBrightness"; a texel of alpha 0 has lost its colour to premultiplication and is not drawn.
std::shared_ptr<Program> alphaWindow();

/// How a perspective strip is drawn: its texture only; waving with a choice among five textures per repeat; and
/// the same tinted by "uTint".
enum class StripLook { Simple, Waving, WavingTinted };
/// A strip of trapezoids whose texture coordinates are divided per pixel, the four middle vertex values being the
/// coefficients (px, py, ox, oy): s = u / py + ox runs along the strip in texture repeats, t = v / px + oy across it,
/// 0 at the free edge and 1 at the rooted one. Waving moves s by "uWaveAmount" x (1 - t)^3 x sin("uCount" + s). Each
/// repeat n = floor(s) shows texture ((n + 6) x "uPrime" div 6) mod 5, worked in small whole numbers so that it is
/// exact on every GPU.
std::shared_ptr<Program> perspectiveStrip(StripLook look);

/// Particles that show only the texels whose alpha lies in their band: the red vertex value is the band's low end
/// and the green its high end. Texels are read at their centres ("uTextureSize" in pixels), so the band's edges are
/// crisp however the texture is filtered.
std::shared_ptr<Program> alphaBandParticles();

} // namespace surface_programs
} // namespace platform
