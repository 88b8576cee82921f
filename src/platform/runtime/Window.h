#pragma once

#include "platform/base/Geometry.h"
#include "platform/runtime/DriverInfo.h"

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace platform {

/// The program cannot show itself: no display, or no usable OpenGL ES 2. The text says which, for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    /// The program's name: the window's first title, and the subject of the messages of `WindowError`.
    std::string title;
    int width = 960;
    int height = 540;
    bool resizable = true;
    bool fullscreen = false;
    /// For tests that draw without showing anything.
    bool hidden = false;
};

/// The program's one window with its OpenGL ES 2 context, current on the main thread from construction on.
/// On high-density screens the drawable has more pixels than the window has screen units; the program draws in
/// drawable pixels.
class Window {
public:
    /// Throws `WindowError` when there is no display or no OpenGL ES 2.
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Vec2 size() const;
    Vec2 drawableSize() const;
    /// Drawable pixels per screen unit.
    double pixelRatio() const;

    void setTitle(const std::string& title);
    bool fullscreen() const;
    /// Full screen at the desktop's own resolution, so that switching does not change the display's mode.
    void setFullscreen(bool fullscreen);
    void toggleFullscreen() { setFullscreen(!fullscreen()); }
    void swap();
    /// Makes a new context current and destroys the old one with every GL name in it, as a phone does when it takes
    /// the context away. The display layer hears of it only through `GpuContext::contextCreatedAnew`, which the
    /// caller calls next. Throws `WindowError` when no new context can be made; the old one is then kept.
    void renewContext();

    const DriverInfo& driverInfo() const { return _driverInfo; }
    SDL_Window* handle() const { return _window; }

private:
    void createContext();

    /// The program's name, for the messages of `WindowError`.
    std::string _program;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    DriverInfo _driverInfo;
};

} // namespace platform
