/*
 * Keeps one process-wide record behind static methods: a generation number, the named programs, a
 * dispatcher and two texture counters. Holders of GL names compare their stored generation with
 * this one to tell whether a name still belongs to the living context. No lock is taken here.
 */
#include "platform/scene/GpuContext.h"

#include <SDL.h>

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
    // The sum is made in signed arithmetic because the delta may be negative: 4096 held and -1024
    // reported leave 3072.
    state().textureBytes = std::size_t(std::ptrdiff_t(state().textureBytes) + delta);
}

std::size_t GpuContext::textureUploads() {
    return state().textureUploads;
}

void GpuContext::countTextureUpload() {
    ++state().textureUploads;
}

// The generation and both texture counters stay as they are, so GL names made before a reset still
// compare as current.
void GpuContext::reset() {
    state().programs.clear();
    state().notices->removeEventListeners();
}

} // namespace platform
