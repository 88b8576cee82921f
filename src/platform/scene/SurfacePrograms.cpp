/*
 * Builds the GPU programs for textured surfaces that need more than a plain draw. Shader sources
 * are kept as text pieces: vertex stages, fragment stages and shared fragment parts. Each public
 * function picks a vertex stage and a fragment stage and hands them to `make`, which puts the
 * float precision in front. A new Program comes back from each call and nothing is cached here.
 */
#include "platform/scene/SurfacePrograms.h"

#include "platform/scene/Program.h"

#include <string>

namespace platform::surface_programs {
namespace {

// GLSL ES gives fragment shaders no default float precision, so this has to come before the first
// float declared in them. Vertex shaders have a default and go without it.
constexpr const char* PRECISION = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

// The four middle vertex values have no effect in programs with this stage; a tint comes from a
// uniform instead.
constexpr const char* FLAT_VERTEX = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoords;
uniform mat4 uMvp;
varying vec2 vTexCoords;
void main() {
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
    vTexCoords = aTexCoords;
}
)";

constexpr const char* TEXTURE_FRAGMENT = R"(
uniform sampler2D uTexture;
varying vec2 vTexCoords;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoords);
}
)";

constexpr const char* TINT_FRAGMENT = R"(
uniform sampler2D uTexture;
uniform vec4 uTint;
varying vec2 vTexCoords;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoords) * uTint;
}
)";

// With low 0.4, high 0.6 and override 0.1, alpha 0.5 is shown, 0.6 is discarded and 0.05 is shown
// through the override term. An override of 0 turns that term off. Alpha 0 is ruled out because
// the colour is divided by it.
constexpr const char* ALPHA_WINDOW_FRAGMENT = R"(
uniform sampler2D uTexture;
uniform float uLow;
uniform float uHigh;
uniform float uOverride;
uniform float uBrightness;
varying vec2 vTexCoords;
void main() {
    vec4 texel = texture2D(uTexture, vTexCoords);
    float a = texel.a;
    float shown = step(uLow, a) * (1.0 - step(uHigh, a)) + (1.0 - step(uOverride, a));
    if (shown < 0.2 || a <= 0.0)
        discard;
    gl_FragColor = vec4(texel.rgb * shown / a * uBrightness, 1.0);
}
)";

// The coefficients go through undivided: where a divisor varies between corners, a quotient worked
// out at the corners and interpolated is not the quotient of the interpolated values.
constexpr const char* STRIP_VERTEX = R"(
attribute vec2 aPosition;
attribute vec4 aPerspective;
attribute vec2 aTexCoords;
uniform mat4 uMvp;
varying vec4 vPerspective;
varying vec2 vTexCoords;
void main() {
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
    vPerspective = aPerspective;
    vTexCoords = aTexCoords;
}
)";

/// The strip coordinates s (along, in repeats) and t (across, 0 at the free edge).
constexpr const char* STRIP_COORDINATES = R"(
varying vec4 vPerspective;
varying vec2 vTexCoords;
vec2 stripCoordinates() {
    return vec2(vTexCoords.x / vPerspective.y + vPerspective.z, vTexCoords.y / vPerspective.x + vPerspective.w);
}
)";

constexpr const char* STRIP_SIMPLE_MAIN = R"(
uniform sampler2D uTexture;
void main() {
    gl_FragColor = texture2D(uTexture, stripCoordinates());
}
)";

/// x mod m for whole numbers x >= 0 held in floats; the half keeps the quotient's floor exact.
constexpr const char* STRIP_WAVING_MAIN = R"(
uniform sampler2D uTexture;
uniform sampler2D uTexture1;
uniform sampler2D uTexture2;
uniform sampler2D uTexture3;
uniform sampler2D uTexture4;
uniform float uCount;
uniform float uWaveAmount;
uniform float uPrime;
uniform vec4 uTint;
float wholeMod(float x, float m) {
    return x - m * floor((x + 0.5) / m);
}
void main() {
    vec2 st = stripCoordinates();
    float root = 1.0 - clamp(st.y, 0.0, 1.0);
    st.x += uWaveAmount * root * root * root * sin(uCount + st.x);
    float repeatIndex = max(floor(st.x) + 6.0, 0.0);
    float product = wholeMod(wholeMod(repeatIndex, 30.0) * wholeMod(uPrime, 30.0), 30.0);
    float choice = floor((product + 0.5) / 6.0);
    vec4 colour;
    if (choice < 0.5)
        colour = texture2D(uTexture, st);
    else if (choice < 1.5)
        colour = texture2D(uTexture1, st);
    else if (choice < 2.5)
        colour = texture2D(uTexture2, st);
    else if (choice < 3.5)
        colour = texture2D(uTexture3, st);
    else
        colour = texture2D(uTexture4, st);
    gl_FragColor = colour * uTint;
}
)";

// Since the band travels in the vertices and not in uniforms, particles with different bands can
// share a draw call.
constexpr const char* BAND_VERTEX = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoords;
uniform mat4 uMvp;
varying vec2 vBand;
varying vec2 vTexCoords;
void main() {
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
    vBand = aColor.rg;
    vTexCoords = aTexCoords;
}
)";

// In a texture 64 pixels wide, u = 0.51 falls in texel 32 and is read at 32.5 / 64. A u of exactly
// 1 would give 64.5 / 64, hence the clamp.
constexpr const char* BAND_FRAGMENT = R"(
uniform sampler2D uTexture;
uniform vec2 uTextureSize;
varying vec2 vBand;
varying vec2 vTexCoords;
void main() {
    vec2 centre = (floor(vTexCoords * uTextureSize) + 0.5) / uTextureSize;
    vec4 texel = texture2D(uTexture, clamp(centre, 0.0, 1.0));
    if (texel.a < vBand.x || texel.a >= vBand.y || texel.a <= 0.0)
        discard;
    gl_FragColor = vec4(texel.rgb / texel.a, 1.0);
}
)";

// The names follow the order of the vertex layout: position, four values, texture coordinates.
std::shared_ptr<Program> make(const char* vertex, const std::string& fragment,
                              std::vector<std::string> attributes = {"aPosition", "aColor", "aTexCoords"}) {
    return std::make_shared<Program>(vertex, std::string(PRECISION) + fragment, std::move(attributes));
}

} // namespace

std::shared_ptr<Program> texture() {
    return make(FLAT_VERTEX, TEXTURE_FRAGMENT);
}

std::shared_ptr<Program> tint() {
    return make(FLAT_VERTEX, TINT_FRAGMENT);
}

std::shared_ptr<Program> alphaWindow() {
    return make(FLAT_VERTEX, ALPHA_WINDOW_FRAGMENT);
}

// Both waving looks share one source, so "uTint" multiplies the colour in each, and four ones
// leave it unchanged. The repeat is chosen after the wave has moved s. Working modulo 30 (6 x 5)
// keeps the choice intact: repeat 2 with "uPrime" 7 gives 8 x 7 = 56, 26 modulo 30, and 26 div 6
// picks "uTexture4".
std::shared_ptr<Program> perspectiveStrip(StripLook look) {
    std::string fragment = STRIP_COORDINATES;
    if (look == StripLook::Simple)
        fragment += STRIP_SIMPLE_MAIN;
    else
        fragment += STRIP_WAVING_MAIN;
    // The middle slot has another name here because the strip's vertex stage reads it as
    // "aPerspective".
    return make(STRIP_VERTEX, fragment, {"aPosition", "aPerspective", "aTexCoords"});
}

std::shared_ptr<Program> alphaBandParticles() {
    return make(BAND_VERTEX, BAND_FRAGMENT);
}

} // namespace platform::surface_programs
