#pragma once

#include "platform/base/Bitmap.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Cursor;

namespace platform {

/// Where a cursor's click lands, in pixels from the picture's top-left corner.
struct CursorHotspot {
    int x = 0;
    int y = 0;
};

/// The mouse cursors of the game by name, each made from a small picture (the game draws them 32 x 32) with its hot
/// spot at the top-left corner unless told otherwise. Needs the window to exist.
class Cursors {
public:
    /// Makes a cursor of the picture under `name`, replacing one of that name. When the system cannot make it (an
    /// empty picture, a display without cursors) the name still counts and shows the system's own arrow, and the
    /// answer is false. A cursor that is showing takes its new picture at once.
    bool add(const std::string& name, const Bitmap& picture, CursorHotspot hotspot = {});
    /// Shows the named cursor; false for a name never added, which leaves the cursor as it was.
    bool show(std::string_view name);
    const std::string& current() const { return _current; }
    bool has(std::string_view name) const { return _cursors.find(name) != _cursors.end(); }

    /// Hides the mouse cursor over the window, or shows it again.
    static void setVisible(bool visible);

private:
    struct Free {
        void operator()(SDL_Cursor* cursor) const;
    };
    std::map<std::string, std::unique_ptr<SDL_Cursor, Free>, std::less<>> _cursors;
    std::string _current;
};

} // namespace platform
