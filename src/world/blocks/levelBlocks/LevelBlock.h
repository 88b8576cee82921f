#pragma once

#include "world/blocks/Block.h"
#include "world/blocks/levelBlocks/Editable.h"

/// A block that a level places and the editors handle: the cannon, targets, level pieces, decals and fruit. It
/// carries a second handle, the target point, which starts 100 pixels right of the block.
class LevelBlock : public Block, public virtual Editable {
public:
    static constexpr double TARGET_POINT_OFFSET = 100;

    LevelBlock(platform::Vec2 pos, double rotation, bool editorMode = false, std::int32_t id = 0,
               double width = NOT_GIVEN, double height = NOT_GIVEN);

    double width() const override { return Block::width(); }
    double height() const override { return Block::height(); }
    platform::Vec2 pos() const override { return Block::pos(); }
    double rotation() const override { return Block::rotation(); }
    std::string_view skinClass() const override { return Block::skinClass(); }
    platform::EventDispatcher& dispatcher() override { return *this; }

    /// A level block never burns.
    void setOnFire(bool) override {}

    bool editorMode() const override { return _editorMode; }
    void setEditorMode(bool editorMode) override { _editorMode = editorMode; }
    bool editing() const override { return _editing; }
    void setEditing(bool editing) override { _editing = editing; }
    bool deletable() const override { return true; }
    bool rotateable() const override { return true; }
    bool resizable() const override { return true; }
    bool editableTarget() const override { return false; }
    std::optional<platform::Vec2> editableTargetPos() const override { return _targetPoint; }
    int minSize() const override { return 40; }

    void setWidth(double width) override { _width = width; }
    void setHeight(double height) override { _height = height; }
    void setRotation(double radians) override { _rotation = radians; }
    /// Drags the target point along by the same displacement; the body, if any, stays put.
    void setPos(platform::Vec2 position) override;

    pugi::xml_node toXml(pugi::xml_node parent) const override;

protected:
    platform::Vec2 _targetPoint;

private:
    bool _editorMode;
    bool _editing = false;
};
