// Counts draws and texture uploads by standing in for the GL entry points that the game links against; each
// stand-in counts and hands on to the driver's own.

#include "GlCalls.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>

namespace {

// Never reset, so a stretch of play is measured by subtracting an earlier reading: 120 draws
// before a frame and 165 after it make 45. Plain integers without a lock, they rely on GL being
// called from one thread at a time.
probes::GlCalls counted;
void (*swapHook)() = nullptr;

template <typename Function>
Function real(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

probes::GlCalls probes::glCalls() {
    // A copy, so a reading the caller keeps does not move with later calls.
    return counted;
}

void probes::onSwap(void (*hook)()) {
    // There is one slot: a new hook replaces the last, and null turns it off.
    swapHook = hook;
}

extern "C" {

GL_APICALL void GL_APIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++counted.draws;
    // Looked up on the first call only; later draws pay just for the increment and the jump.
    static const auto next = real<void(GL_APIENTRY*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    next(mode, first, count);
}

GL_APICALL void GL_APIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    ++counted.draws;
    static const auto next = real<void(GL_APIENTRY*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    next(mode, count, type, indices);
}

GL_APICALL void GL_APIENTRY glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width,
                                         GLsizei height, GLint border, GLenum format, GLenum type, const void* pixels) {
    // Counts calls, not bytes, so each mip level adds one, and so does a null `pixels`, which only
    // reserves storage.
    ++counted.uploads;
    static const auto next =
        real<void(GL_APIENTRY*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>(
            "glTexImage2D");
    next(target, level, internalformat, width, height, border, format, type, pixels);
}

GL_APICALL void GL_APIENTRY glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width,
                                            GLsizei height, GLenum format, GLenum type, const void* pixels) {
    ++counted.uploads;
    static const auto next =
        real<void(GL_APIENTRY*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>(
            "glTexSubImage2D");
    next(target, level, xoffset, yoffset, width, height, format, type, pixels);
}

GL_APICALL void GL_APIENTRY glCompressedTexImage2D(GLenum target, GLint level, GLenum internalformat, GLsizei width,
                                                   GLsizei height, GLint border, GLsizei imageSize, const void* data) {
    ++counted.uploads;
    static const auto next =
        real<void(GL_APIENTRY*)(GLenum, GLint, GLenum, GLsizei, GLsizei, GLint, GLsizei, const void*)>(
            "glCompressedTexImage2D");
    next(target, level, internalformat, width, height, border, imageSize, data);
}

GL_APICALL void GL_APIENTRY glCompressedTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset,
                                                      GLsizei width, GLsizei height, GLenum format, GLsizei imageSize,
                                                      const void* data) {
    ++counted.uploads;
    static const auto next =
        real<void(GL_APIENTRY*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLsizei, const void*)>(
            "glCompressedTexSubImage2D");
    next(target, level, xoffset, yoffset, width, height, format, imageSize, data);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    // Runs before the real swap, so a time taken in the hook leaves out whatever the swap itself
    // costs.
    if (swapHook)
        swapHook();
    static const auto next = real<void (*)(SDL_Window*)>("SDL_GL_SwapWindow");
    next(window);
}

} // extern "C"
