#pragma once

#include "core/skins/Movable.h"
#include "gui/skins/Skin.h"

#include <memory>
#include <string_view>

/// The skin of an object the editors can move: while it is the one being edited it shows a black outline beneath its
/// drawing and, when the object may be deleted, a delete handle at its bottom-left corner. The editing state counts
/// as a change, so the handles come and go at the skins view's next redraw.
class MovableSkin : public Skin {
public:
    explicit MovableSkin(const std::shared_ptr<Movable>& movable)
        : Skin(movable), _movable(movable), _editorMode(movable->editorMode()) {}

    bool isChanged() override;

protected:
    void draw() override;
    void drawOutline();
    /// Adds the named handle on top of the skin's children, its top-left corner at `corner`.
    void addHandle(std::string_view picture, platform::Vec2 corner);

    std::shared_ptr<Movable> _movable;
    /// Read once at creation.
    bool _editorMode;
    /// The editing state the current drawing shows.
    bool _editing = false;
};
