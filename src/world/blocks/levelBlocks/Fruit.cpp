/*
 * Builds the fruit, records its collection and writes it as XML. Collecting a cherry sets a flag
 * and plays an animation, while a fruit block also kills itself. Both put their position in a
 * child element, the apple after the element that its base class has already written.
 */
#include "world/blocks/levelBlocks/Fruit.h"

#include "platform/base/NumberText.h"
#include "world/arena/CollisionCategories.h"

#include <stdexcept>
#include <string>

namespace physics = platform::physics;
using platform::Vec2;

namespace {

void appendText(pugi::xml_node parent, const char* name, double value) {
    parent.append_child(name).text().set(platform::NumberText::format(value).c_str());
}

} // namespace

// The base holds the position through a shared pointer that setPos writes into, while _originalPos
// is a separate copy that such moves leave alone.
Cherry::Cherry(Vec2 pos, bool editorMode, std::int32_t id, const LevelStyle* levelStyle)
    : SkinnableImpl(std::make_shared<Vec2>(pos), 40, 40), _originalPos(pos), _id(id), _editorMode(editorMode),
      _levelStyle(levelStyle) {}

void Cherry::setCollectedThisRound(bool collected) {
    _collectedThisRound = collected;
    if (collected)
        playAnimation(COLLECTED_ANIMATION_ID);
}

pugi::xml_node Cherry::toXml(pugi::xml_node parent) const {
    pugi::xml_node element = parent.append_child("cherry");
    appendText(element, "id", _id);
    pugi::xml_node position = element.append_child("pos");
    appendText(position, "x", _pos->x);
    appendText(position, "y", _pos->y);
    return element;
}

FruitBlock::FruitBlock(Vec2 pos, bool editorMode, std::int32_t id, const LevelStyle* levelStyle)
    : LevelBlock(pos, 0, editorMode, id), _levelStyle(levelStyle) {}

const FruitEnum& FruitBlock::fruitEnum() const {
    throw std::logic_error("fruitEnumVal must be overriden");
}

// Passing false only clears the flag: a block already killed is not brought back by it.
void FruitBlock::setCollectedThisRound(bool collected) {
    _collectedThisRound = collected;
    if (!collected)
        return;
    // The animation is announced before the kill, while the block has not yet been taken out of
    // play.
    playAnimation(COLLECTED_ANIMATION_ID);
    kill();
}

void FruitBlock::reset() {
    _collectedThisRound = false;
    LevelBlock::reset();
}

void Apple::create(std::optional<physics::Filter>, std::optional<physics::Shape>) {
    physics::Filter filter;
    filter.category = CollisionCategories::DEFAULT;
    // The width of 50 gives a radius of 25 pixels, converted to metres for the physics world. Both
    // arguments are ignored, so a caller cannot change the disc or its category.
    FruitBlock::create(filter, physics::CircleShape{width() / 2 / PIXELS_PER_METRE});
}

pugi::xml_node Apple::toXml(pugi::xml_node parent) const {
    pugi::xml_node element = FruitBlock::toXml(parent);
    pugi::xml_node position = element.append_child("pos");
    appendText(position, "x", _pos->x);
    appendText(position, "y", _pos->y);
    return element;
}
