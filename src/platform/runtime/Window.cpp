#include "platform/runtime/Window.h"

#include <SDL2/SDL.h>

namespace platform {
namespace {

std::string sdlError() {
    const char* error = SDL_GetError();
    return error != nullptr && *error != '\0' ? error : "no reason given";
}

/// With no display at all the system falls back to drawing off screen, where the player would see nothing; that
/// driver counts only when asked for by name, as tests do.
bool drawsOnNoScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr)
        return true;
    const std::string name = driver;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (name == "offscreen" || name == "dummy") && (asked == nullptr || name != asked);
}

std::string programName(const WindowOptions& options) {
    return options.title.empty() ? "This program" : options.title;
}

} // namespace

Window::Window(const WindowOptions& options) : _program(programName(options)) {
    const std::string& program = _program;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError(program + " found no display to open its window on (" + sdlError() + ").");
    if (drawsOnNoScreen()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(program + " found no display to open its window on. Start it from a desktop.");
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (_window == nullptr) {
        const auto error = sdlError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(program + " could not open a window with OpenGL ES 2 (" + error +
                          "). Please install or update the driver for your video card.");
    }
    try {
        createContext();
    } catch (...) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    // Typed text is wanted only while a text field has the focus.
    SDL_StopTextInput();
}

void Window::createContext() {
    const std::string& program = _program;
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr)
        throw WindowError(program + " needs OpenGL ES 2, which this computer's graphics driver does not offer (" +
                          sdlError() + "). Please install or update the driver for your video card.");
    if (SDL_GL_MakeCurrent(_window, _context) != 0) {
        const auto error = sdlError();
        SDL_GL_DeleteContext(_context);
        throw WindowError(program + " could not use its OpenGL ES 2 context (" + error + ").");
    }
    // The frame loop paces the frames itself; waiting for the display's refresh only keeps the picture whole.
    if (SDL_GL_SetSwapInterval(1) != 0)
        SDL_GL_SetSwapInterval(0);
    _driverInfo = DriverInfo::fromCurrentContext();
    if (_driverInfo.facts().version.empty()) {
        SDL_GL_DeleteContext(_context);
        throw WindowError(program +
                          "'s OpenGL ES 2 context does not answer. Please install or update the driver for your "
                          "video card.");
    }
}

void Window::renewContext() {
    void* old = _context;
    try {
        createContext();
    } catch (...) {
        _context = old;
        SDL_GL_MakeCurrent(_window, _context);
        throw;
    }
    SDL_GL_DeleteContext(old);
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {double(w), double(h)};
}

Vec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    return {double(w), double(h)};
}

double Window::pixelRatio() const {
    const auto units = size();
    return units.x > 0 ? drawableSize().x / units.x : 1.0;
}

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(_window, title.c_str());
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::setFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::swap() {
    SDL_GL_SwapWindow(_window);
}

} // namespace platform
