#pragma once

#include "platform/base/Bitmap.h"

#include <string>

struct SDL_Window;

namespace testing_support {

/// A hidden window with a current OpenGL ES 2 context on SDL's offscreen driver, for tests that look at pixels.
/// The same code draws the same pixels under Xvfb.
class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    /// The back buffer, top row first.
    platform::Bitmap readPixels() const;
    /// Writes the back buffer as a PNG, for looking at a failing test.
    void savePng(const std::string& path) const;

private:
    int _width;
    int _height;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace testing_support
