/*
 * Provides two skinnable objects for the skin tests: a plain one whose size, place and tag are set
 * directly, and one that adds the editor interface with permissions fixed at construction. Their
 * setters merely write fields, so a test has to update or redraw the skin before a change shows.
 */
#pragma once

#include "core/skins/Editable.h"
#include "core/skins/SkinnableImpl.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace gui_testing {

/// A plain object whose size, place and skin tag the test changes at will.
class Thing : public SkinnableImpl {
public:
    Thing(double width = 10, double height = 20, std::string tag = "DefaultSkin")
        : SkinnableImpl(std::make_shared<platform::Vec2>(), width, height), _tag(std::move(tag)) {}

    // The view points into _tag, so it is valid only as long as the object lives.
    std::string_view skinClass() const override { return _tag; }
    void resize(double width, double height) {
        _width = width;
        _height = height;
    }
    // Writes through the shared position instead of replacing it, so anything else holding that
    // pointer sees the new place. A call without a rotation sets it to 0.
    void moveTo(platform::Vec2 pos, double rotation = 0) {
        *_pos = pos;
        _rotation = rotation;
    }
    using SkinnableImpl::endAnimation;
    using SkinnableImpl::playAnimation;

private:
    std::string _tag;
};

/// An object of the editors, with switches for what the editor may do to it.
class EditedThing : public Thing, public virtual Editable {
public:
    // The size of 60 by 50 shows up in the handle positions that the skin tests expect, such as
    // -60 and -50, so changing it means changing them too.
    EditedThing(std::string tag, bool deletable, bool resizable, bool rotateable)
        : Thing(60, 50, std::move(tag)), _deletable(deletable), _resizable(resizable), _rotateable(rotateable) {}

    std::string_view skinClass() const override { return Thing::skinClass(); }
    double width() const override { return Thing::width(); }
    double height() const override { return Thing::height(); }
    platform::Vec2 pos() const override { return Thing::pos(); }
    double rotation() const override { return Thing::rotation(); }
    platform::EventDispatcher& dispatcher() override { return *this; }

    bool editorMode() const override { return true; }
    // Ignored, since editorMode is always true here.
    void setEditorMode(bool) override {}
    bool editing() const override { return _editing; }
    void setEditing(bool editing) override { _editing = editing; }
    void setPos(platform::Vec2 pos) override { moveTo(pos); }
    bool deletable() const override { return _deletable; }
    bool editableTarget() const override { return false; }
    std::optional<platform::Vec2> editableTargetPos() const override { return std::nullopt; }
    void setWidth(double width) override { resize(width, height()); }
    void setHeight(double height) override { resize(width(), height); }
    void setRotation(double radians) override { _rotation = radians; }
    int minSize() const override { return 5; }
    bool rotateable() const override { return _rotateable; }
    bool resizable() const override { return _resizable; }

private:
    bool _editing = false;
    bool _deletable, _resizable, _rotateable;
};

} // namespace gui_testing
