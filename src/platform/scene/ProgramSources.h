#pragma once

/// The sources of the plain GPU programs that the renderer, meshes and particle systems share. Each takes the
/// vertex layout of `Vertex` (position, colour, texture coordinates) and the uniform "uMvp".
namespace platform::program_sources {

/// Passes the vertex colour on as it is (the renderer's quads are premultiplied already).
inline constexpr const char* COLOURED_VERTEX = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoords;
uniform mat4 uMvp;
varying vec4 vColor;
varying vec2 vTexCoords;
void main() {
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
    vColor = aColor;
    vTexCoords = aTexCoords;
}
)";

/// Premultiplies a straight vertex colour and fades it by the display alpha "uAlpha", so that one program serves
/// every blend factor.
inline constexpr const char* FADED_VERTEX = R"(
attribute vec2 aPosition;
attribute vec4 aColor;
attribute vec2 aTexCoords;
uniform mat4 uMvp;
uniform float uAlpha;
varying vec4 vColor;
varying vec2 vTexCoords;
void main() {
    float alpha = aColor.a * uAlpha;
    vColor = vec4(aColor.rgb * alpha, alpha);
    vTexCoords = aTexCoords;
    gl_Position = uMvp * vec4(aPosition, 0.0, 1.0);
}
)";

/// The texture on unit 0 ("uTexture") times the vertex colour.
inline constexpr const char* TEXTURED_FRAGMENT = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec4 vColor;
varying vec2 vTexCoords;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoords) * vColor;
}
)";

/// The vertex colour alone.
inline constexpr const char* COLOURED_FRAGMENT = R"(
precision mediump float;
varying vec4 vColor;
void main() {
    gl_FragColor = vColor;
}
)";

} // namespace platform::program_sources
