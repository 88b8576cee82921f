#pragma once

#include "core/skins/Editable.h"
#include "platform/base/EventDispatcher.h"
#include "world/levels/LevelObjects.h"

#include <optional>
#include <string>

class Character;

/// What an object of the terrain editor stands for in the level.
enum class EditorKind {
    StaticBox,
    DynamicPiece,
    Water,
    MovingBarrier,
    TriggeredDoor,
    TentacleBlocker,
    Cherry,
    Apple,
    Target,
    Decal,
    Cannon,
};

/// One object being edited: a placement the editor can select, move, turn, resize and delete, with what the level
/// document keeps of its kind (a target point, a character, a decal name).
///
/// The editor never edits the arena's objects: testing writes these out as a document and plays what is read
/// back, so nothing that happens in play reaches them.
class EditorObject : public platform::EventDispatcher, public virtual Editable {
public:
    EditorObject(EditorKind kind, platform::Vec2 pos, double width, double height, double rotation = 0,
                 bool round = false);

    EditorKind kind() const { return _kind; }
    bool round() const { return _round; }

    // Skinnable
    std::string_view skinClass() const override;
    double width() const override { return _width; }
    double height() const override { return _height; }
    platform::Vec2 pos() const override { return _pos; }
    double rotation() const override { return _rotation; }
    platform::EventDispatcher& dispatcher() override { return *this; }

    // Movable
    bool editorMode() const override { return _editorMode; }
    void setEditorMode(bool editorMode) override { _editorMode = editorMode; }
    bool editing() const override { return _editing; }
    void setEditing(bool editing) override { _editing = editing; }
    /// The target point moves along.
    void setPos(platform::Vec2 pos) override;
    bool deletable() const override { return _kind != EditorKind::Cannon; }
    bool editableTarget() const override { return _target.has_value(); }
    std::optional<platform::Vec2> editableTargetPos() const override { return _target; }

    // Editable
    void setWidth(double width) override { _width = width; }
    void setHeight(double height) override { _height = height; }
    void setRotation(double radians) override { _rotation = radians; }
    int minSize() const override;
    bool rotateable() const override { return _kind != EditorKind::Cherry && _kind != EditorKind::Apple; }
    bool resizable() const override;

    void setTargetPos(platform::Vec2 target) { _target = target; }

    /// A target's character, or a decal's (none: every character).
    const Character* character = nullptr;
    /// A decal's kind name.
    std::string decalName;
    /// A decal's depth among decals; the document does not keep it.
    int zIndex = 0;

private:
    EditorKind _kind;
    platform::Vec2 _pos;
    double _width;
    double _height;
    double _rotation;
    bool _round;
    std::optional<platform::Vec2> _target;
    bool _editorMode = true;
    bool _editing = false;
};
