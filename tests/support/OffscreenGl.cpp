/*
 * Opens a hidden SDL window with an OpenGL ES 2 context and copies what was drawn there into a
 * bitmap or a PNG file. The constructor leaves the context current, so a test can draw at once and
 * then read back. Failures during set-up are thrown with SDL's message.
 */
#include "OffscreenGl.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace testing_support {

OffscreenGl::OffscreenGl(int width, int height) : _width(width), _height(height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(SDL_GetError());
    // SDL applies these attributes to windows and contexts created later, so they must come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    _window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (_window == nullptr)
        throw std::runtime_error(SDL_GetError());
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr)
        throw std::runtime_error(SDL_GetError());
    glViewport(0, 0, width, height);
}

OffscreenGl::~OffscreenGl() {
    // Taken down in reverse order, the context before the window it was made for.
    if (_context != nullptr)
        SDL_GL_DeleteContext(_context);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

platform::Bitmap OffscreenGl::readPixels() const {
    platform::Bitmap upsideDown(_width, _height);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels().data());
    platform::Bitmap bitmap(_width, _height);
    // OpenGL delivers the bottom row first, so the rows are swapped: at height 3, row 0 takes row
    // 2.
    for (int y = 0; y < _height; ++y)
        std::memcpy(bitmap.row(y), upsideDown.row(_height - 1 - y), std::size_t(_width) * 4);
    return bitmap;
}

void OffscreenGl::savePng(const std::string& path) const {
    auto bitmap = readPixels();
    // The surface borrows the bitmap's pixels, so `bitmap` has to live until it is freed. On a
    // little-endian machine this format is the byte order R, G, B, A that readPixels() gives.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), _width, _height, 32, _width * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr)
        return;
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

} // namespace testing_support
