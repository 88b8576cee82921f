/*
 * Keeps a block's target point in step with its position, and writes that point to XML only for
 * kinds whose target can be edited.
 */
#include "world/blocks/levelBlocks/LevelBlock.h"

#include "platform/base/Xml.h"

using platform::Vec2;

LevelBlock::LevelBlock(Vec2 pos, double rotation, bool editorMode, std::int32_t id, double width, double height)
    : Block(id, width, height, pos, rotation), _targetPoint{pos.x + TARGET_POINT_OFFSET, pos.y},
      _editorMode(editorMode) {}

void LevelBlock::setPos(Vec2 position) {
    // Must run before the position is overwritten, or the displacement would be zero. Moving from
    // x 10 to x 30 takes a target at x 110 to x 130.
    _targetPoint += position - *_pos;
    *_pos = position;
}

pugi::xml_node LevelBlock::toXml(pugi::xml_node parent) const {
    auto element = Block::toXml(parent);
    if (editableTarget()) {
        platform::Xml::set(element, "targetX", _targetPoint.x);
        platform::Xml::set(element, "targetY", _targetPoint.y);
    }
    return element;
}
