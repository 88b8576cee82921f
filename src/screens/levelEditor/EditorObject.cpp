/*
 * Keeps the state of one edited object and the rules that hang on its kind, such as its least size
 * and whether it starts with a target point.
 */
#include "screens/levelEditor/EditorObject.h"

EditorObject::EditorObject(EditorKind kind, platform::Vec2 pos, double width, double height, double rotation,
                           bool round)
    : _kind(kind), _pos(pos), _width(width), _height(height), _rotation(rotation), _round(round) {
    // At position (100, 200) with height 40 the target starts at (100, 120).
    if (kind == EditorKind::MovingBarrier || kind == EditorKind::TriggeredDoor)
        _target = pos + platform::Vec2{0, -2 * height};
}

std::string_view EditorObject::skinClass() const {
    // The terrain editor draws every kind with its own skin: the arena's skins need the arena's objects.
    return "EditorObjectSkin";
}

void EditorObject::setPos(platform::Vec2 pos) {
    // Must run before _pos changes, because the shift is measured from the old position.
    if (_target)
        *_target += pos - _pos;
    _pos = pos;
}

int EditorObject::minSize() const {
    if (_kind == EditorKind::Decal)
        return 0;
    if (_kind == EditorKind::StaticBox && _round)
        return 20;
    return 40;
}

bool EditorObject::resizable() const {
    switch (_kind) {
    case EditorKind::Target:
    case EditorKind::Cannon:
    case EditorKind::Cherry:
    case EditorKind::Apple: return false;
    default: return true;
    }
}
