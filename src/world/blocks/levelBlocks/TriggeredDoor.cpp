/*
 * Opens a door some updates after the shell touches a separate sensor placed at the target point.
 * The contact starts a fuse, update counts it down and then turns the door's fixtures into
 * sensors, and the shell's explosion makes them solid again. The open flag is set as soon as the
 * fuse starts, so it also covers the time when the door is still solid. Skins follow along through
 * the events sent at the trigger and at the closing.
 */
#include "world/blocks/levelBlocks/TriggeredDoor.h"

#include "core/events/UiEvent.h"
#include "platform/physics/World.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/ContactWrapper.h"

namespace physics = platform::physics;
using platform::Vec2;

TriggeredDoor::TriggeredDoor(Vec2 pos, double width, double height, double rotation, bool round, bool editorMode,
                             std::int32_t id, std::optional<Vec2> editableTargetPos)
    : LevelPiece(pos, width, height, rotation, round, editorMode, id) {
    if (editableTargetPos)
        _targetPoint = *editableTargetPos;
}

void TriggeredDoor::create(std::optional<physics::Filter> filter, std::optional<physics::Shape> shape) {
    // The base builds the door itself at its own position; what follows adds a second, static body
    // for the trigger.
    LevelPiece::create(filter, shape);
    physics::BodyDef bodyDef;
    bodyDef.type = physics::BodyType::staticBody;
    bodyDef.position = _targetPoint / PIXELS_PER_METRE;
    bodyDef.owner = weak_from_this();
    _triggerBody = ArenaState::i().world().createBody(bodyDef);
    if (!_triggerBody)
        return;
    physics::FixtureDef fixtureDef;
    fixtureDef.shape = physics::BoxShape{TRIGGER_HALF_SIZE / PIXELS_PER_METRE, TRIGGER_HALF_SIZE / PIXELS_PER_METRE};
    fixtureDef.sensor = true;
    fixtureDef.flags = physics::FixtureFlags{true, false};
    // The trigger names the door as its owner just as the door's own fixture does, so contacts of
    // both arrive here and have to be told apart by fixture.
    fixtureDef.owner = weak_from_this();
    _triggerFixture = _triggerBody->createFixture(fixtureDef);
}

bool TriggeredDoor::isTriggerContact(const ContactWrapper& wrapper) const {
    // With no trigger fixture the comparison below could match a contact's null fixture, so it is
    // refused first.
    if (!wrapper.contact || !_triggerFixture)
        return false;
    return wrapper.contact->fixtureA() == _triggerFixture || wrapper.contact->fixtureB() == _triggerFixture;
}

void TriggeredDoor::beginContact(const std::shared_ptr<ContactWrapper>& contact,
                                 const std::shared_ptr<PhysicsObject>& otherBody,
                                 const std::shared_ptr<physics::Fixture>& otherFixture) {
    LevelPiece::beginContact(contact, otherBody, otherFixture);
    // Once triggered, further touches are ignored and cannot restart the fuse.
    if (_isOpen || !contact || !isTriggerContact(*contact))
        return;
    // Other objects that enter the trigger leave the door shut.
    if (!otherBody || otherBody->kind() != ObjectKind::shell)
        return;
    sendEvent(UiEvent::BURN_UP);
    _fuseCount = FUSE_LENGTH;
    _isOpen = true;
}

void TriggeredDoor::update() {
    LevelPiece::update();
    // Zero means open now and -1 means idle. A fuse of 3 would reach 0 on the third update and
    // open the door on the fourth, after which -1 keeps this from running again.
    if (_fuseCount > 0) {
        --_fuseCount;
    } else if (_fuseCount == 0) {
        setPassable(true);
        _fuseCount = -1;
    }
}

void TriggeredDoor::shellExploded() {
    LevelPiece::shellExploded();
    // Stops a fuse that is still burning, which would otherwise open the door after it has been
    // closed here.
    _fuseCount = -1;
    _isOpen = false;
    setPassable(false);
    sendEvent(UiEvent::RESET);
}

void TriggeredDoor::reset() {
    LevelPiece::reset();
    // Lets go of the old trigger, which create replaces along with the door's body.
    _triggerBody.reset();
    _triggerFixture.reset();
    // The rebuilt door is solid; a door still marked open would leave its trigger dead until the next explosion.
    _fuseCount = -1;
    _isOpen = false;
}

void TriggeredDoor::kill() {
    LevelPiece::kill();
    if (_triggerBody) {
        // Owners are cleared before the body is destroyed, so that contacts ending with it no
        // longer lead back to the door.
        if (_triggerFixture)
            _triggerFixture->setOwner({});
        _triggerBody->setOwner({});
        _triggerBody->destroy();
        _triggerBody.reset();
        _triggerFixture.reset();
    }
}

// Touches only the door's own fixtures; the trigger is kept apart from that list and stays a
// sensor throughout.
void TriggeredDoor::setPassable(bool passable) {
    // The adapter wakes whatever rests on the door when it turns into a sensor, so a resting shell falls through.
    for (const auto& fixture : _fixtures)
        fixture->setSensor(passable);
}

void TriggeredDoor::sendEvent(const char* type) {
    UiEvent event(type);
    dispatchEvent(event);
}
