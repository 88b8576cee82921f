#include "platform/scene/GpuContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace platform {

GpuContext::State& GpuContext::state() {
    // Never destroyed: textures held by other statics report their memory here while the program exits.
    static State* const instance = new State;
    return *instance;
}

unsigned GpuContext::generation() {
    return state().generation;
}

void GpuContext::contextCreatedAnew() {
    ++state().generation;
    Event event(CONTEXT_CREATED);
    const auto notices = state().notices;
    notices->dispatchEvent(event);
}

EventDispatcher& GpuContext::notices() {
    return *state().notices;
}

bool GpuContext::available() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

void GpuContext::require() {
    if (!available())
        throw MissingContextError();
}

namespace {

std::string glText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text == nullptr ? "" : text;
}

} // namespace

bool GpuContext::isSoftwareRenderer() {
    if (!available())
        return false;
    std::string renderer = glText(GL_RENDERER);
    std::ranges::transform(renderer, renderer.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Mesa's rasterisers on the CPU, and the generic word some drivers use.
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
           renderer.find("software") != std::string::npos || renderer.find("swiftshader") != std::string::npos;
}

int GpuContext::maxTextureSize() {
    if (!available())
        return 0;
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

std::string GpuContext::driverDescription() {
    if (!available())
        return "";
    std::string description = glText(GL_VENDOR) + " " + glText(GL_RENDERER) + " " + glText(GL_VERSION);
    if (isSoftwareRenderer())
        description += " (software)";
    if (maxTextureSize() >= 4096)
        description += " (large textures)";
    return description;
}

void GpuContext::registerProgram(const std::string& name, std::shared_ptr<Program> program) {
    state().programs[name] = std::move(program);
}

std::shared_ptr<Program> GpuContext::program(const std::string& name) {
    const auto found = state().programs.find(name);
    return found == state().programs.end() ? nullptr : found->second;
}

bool GpuContext::hasProgram(const std::string& name) {
    return state().programs.contains(name);
}

void GpuContext::unregisterProgram(const std::string& name) {
    state().programs.erase(name);
}

std::size_t GpuContext::textureBytes() {
    return state().textureBytes;
}

void GpuContext::addTextureBytes(std::ptrdiff_t delta) {
    state().textureBytes = std::size_t(std::ptrdiff_t(state().textureBytes) + delta);
}

void GpuContext::reset() {
    state().programs.clear();
    state().notices->removeEventListeners();
}

} // namespace platform
