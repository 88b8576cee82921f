/*
 * Gives level objects their shared behaviour on top of PhysicsObject: events for fire and
 * animation, heat, saving to XML, resetting and replay key frames. The constructor records the
 * placement that reset later restores, while update moves the heat up or down according to the
 * fire flag. Angles are radians in memory and degrees in XML and key frames.
 */
#include "world/blocks/Block.h"

#include "core/events/UiEvent.h"
#include "platform/base/Xml.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/ArenaState.h"
#include "world/arena/CollisionCategories.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

using platform::Vec2;

Block::Block(std::int32_t id, double width, double height, std::optional<Vec2> pos, double rotation)
    : PhysicsObject(width, height, pos), _id(id) {
    _rotation = rotation;
    // Must follow the rotation assignment, or a reset would restore the wrong angle.
    setResetPoint();
}

std::string_view Block::xmlName() const {
    throw std::logic_error("Must be overriden");
}

void Block::setOnFire(bool onFire) {
    _onFire = onFire;
    ArenaEvent event(onFire ? ArenaEvent::BEGIN_ON_FIRE : ArenaEvent::END_ON_FIRE);
    dispatchEvent(event);
}

void Block::playAnimation(int animationId) {
    UiEvent event(UiEvent::PLAY_ANIMATION);
    event.animationId = animationId;
    dispatchEvent(event);
}

void Block::endAnimation(int animationId) {
    UiEvent event(UiEvent::END_ANIMATION);
    event.animationId = animationId;
    dispatchEvent(event);
}

Distance Block::distanceFrom(Vec2 position) {
    // Points from the given position to the block: from (0, 0) to a block at (30, 40) the
    // difference is (30, 40) and the distance 50.
    const Vec2 difference = *_pos - position;
    return Distance(shared_from_this(), difference.length(), difference, *_pos);
}

void Block::writeCommonAttributes(pugi::xml_node element) const {
    platform::Xml::set(element, "x", _pos->x);
    platform::Xml::set(element, "y", _pos->y);
    platform::Xml::set(element, "width", width());
    platform::Xml::set(element, "height", height());
    platform::Xml::set(element, "rotation", rotation() * 180 / std::numbers::pi);
}

pugi::xml_node Block::toXml(pugi::xml_node parent) const {
    auto element = parent.append_child(std::string(xmlName()).c_str());
    writeCommonAttributes(element);
    return element;
}

void Block::create(std::optional<platform::physics::Filter> filter, std::optional<platform::physics::Shape> shape) {
    // A filter passed in is used as it is, and the collision group then has no effect. Otherwise
    // group 2 becomes -2, and shapes that share a negative group never collide with each other.
    if (!filter) {
        filter = platform::physics::Filter{};
        filter->category = CollisionCategories::DEFAULT;
        if (_collisionGroup != NO_GROUP)
            filter->group = static_cast<std::int16_t>(-_collisionGroup);
    }
    PhysicsObject::create(filter, shape);
}

void Block::update() {
    PhysicsObject::update();
    // With a limit of 1, a burning block is removed after about 40 updates. Once the fire is out,
    // a heat of 0.5 takes about 50 updates to fade, and it stops at zero.
    if (_onFire) {
        _heat += HEAT_GAIN;
        if (_heat >= maxHeat())
            ArenaState::i().remove(shared_from_this());
    } else if (_heat > 0) {
        _heat = std::max(0.0, _heat - HEAT_LOSS);
    }
}

void Block::setResetPoint() {
    _resetPos = *_pos;
    _resetRotation = _rotation;
    _resetWidth = _width;
    _resetHeight = _height;
}

void Block::reset() {
    PhysicsObject::reset();
    // A new vector is allocated, so anything still holding the old one is not moved by the reset.
    _pos = std::make_shared<Vec2>(_resetPos);
    _rotation = _resetRotation;
    _width = _resetWidth;
    _height = _resetHeight;
    _heat = 0;
    // Cleared directly and not through setOnFire, so a reset raises no event for the end of the
    // fire.
    _onFire = false;
}

std::optional<KeyFrameData> Block::getKeyFrameData() const {
    if (!_body || !_body->alive())
        return std::nullopt;
    return KeyFrameData{_id, _body->position(), _body->angle() * 180 / std::numbers::pi, _body->angularVelocity(),
                        _body->linearVelocity()};
}

void Block::updateFromKeyFrame(const KeyFrameData& data) {
    // A killed block, or one without a live body, ignores the frame, so a replay cannot move it.
    if (isKilled() || !_body || !_body->alive())
        return;
    _body->setTransform(data.pos, data.angle * std::numbers::pi / 180);
    _body->setAngularVelocity(data.angularVel);
    _body->setLinearVelocity(data.linearVel);
}
