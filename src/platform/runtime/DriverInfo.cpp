/*
 * Asks the GL driver for its names and limits and turns them into the line the game reads.
 * `fromCurrentContext` gathers the facts once; the rest is computed from the stored copy and needs
 * no context.
 */
#include "platform/runtime/DriverInfo.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace platform {
namespace {

// Renderers that draw on the processor, as they name themselves.
constexpr std::array softwareRenderers{"llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader"};

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// `glGetString` gives null when no context is current, and a std::string cannot be built from
// null.
std::string glString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "";
}

} // namespace

DriverInfo DriverInfo::fromCurrentContext() {
    DriverFacts facts{glString(GL_VENDOR), glString(GL_RENDERER), glString(GL_VERSION),
                      glString(GL_SHADING_LANGUAGE_VERSION)};
    // Stays 0 if the query fails, which then counts as no large textures.
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    facts.maxTextureSize = size;
    return DriverInfo(std::move(facts));
}

bool DriverInfo::software() const {
    const auto renderer = lowerCase(_facts.renderer);
    // A substring match, as a renderer's name may carry more than the bare word; entries in the
    // list must be lower case to be found.
    return std::any_of(softwareRenderers.begin(), softwareRenderers.end(),
                       [&](std::string_view name) { return renderer.find(name) != std::string::npos; });
}

std::string DriverInfo::description() const {
    auto text = fmt::format("{} ({}; {}; textures up to {} px)", _facts.version, _facts.renderer, _facts.vendor,
                            _facts.maxTextureSize);
    if (software())
        text += " software";
    if (largeTextures())
        text += " large textures";
    return text;
}

} // namespace platform
