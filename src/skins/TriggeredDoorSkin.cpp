/*
 * Shows a door, its trigger and the fuse between them, and plays the burning of that fuse. draw()
 * makes the door picture and the fuse that the later steps change; BURN_UP then starts the
 * burning, update() shortens the strip from the model's fuse count, and RESET restores the closed
 * look. The flame and bursts are placed in the door's position space, the pictures in the door's
 * own turned frame.
 */
#include "skins/TriggeredDoorSkin.h"

#include "core/utils/Utils.h"
#include "skins/SkinPictures.h"
#include "world/WorldServices.h"
#include "world/blocks/levelBlocks/TriggeredDoor.h"

#include <cmath>

TriggeredDoorSkin::TriggeredDoorSkin(std::shared_ptr<TriggeredDoor> door)
    : LevelPieceSkin(door), _door(std::move(door)), _triggerPicture(platform::create<platform::Sprite>()) {
    _triggerPicture->addChild(
        SkinPictures::centred(TextureList::i().doorTrigger, "doorTrigger", TRIGGER_SIZE, TRIGGER_SIZE));
}

// Both listeners are taken off again in dispose(); a listener added here needs its counterpart
// there.
void TriggeredDoorSkin::setUp() {
    LevelPieceSkin::setUp();
    const auto me = self<TriggeredDoorSkin>();
    _door->dispatcher().listen<&TriggeredDoorSkin::triggerDoor>(UiEvent::BURN_UP, me);
    _door->dispatcher().listen<&TriggeredDoorSkin::reset>(UiEvent::RESET, me);
}

void TriggeredDoorSkin::draw() {
    _doorPicture = platform::create<platform::Sprite>();
    _doorPicture->addChild(
        SkinPictures::centred(TextureList::i().door, "door", 2 * _door->width(), double(int(2 * _door->height()))));
    addChild(_doorPicture);
    LevelPieceSkin::draw();
    if (_editing)
        return;
    // In the editor neither the trigger nor the fuse is added, which is why later code checks
    // _fuse before using it.
    addChild(_triggerPicture);
    drawFuse();
}

void TriggeredDoorSkin::drawFuse() {
    // The offset is turned back by the door's rotation, because the pictures are children of the
    // skin. Without a target the trigger sits on the door's centre and the fuse has length 0.
    const platform::Vec2 toTrigger =
        Utils::rotateVec(_door->editableTargetPos().value_or(_door->pos()) - _door->pos(), -_door->rotation());
    _triggerPicture->x = toTrigger.x;
    _triggerPicture->y = toTrigger.y;
    _fullFuseLength = std::hypot(toTrigger.x, toTrigger.y);
    const auto texture = SkinPictures::texture(TextureList::i().doorFuse, "doorFuse");
    _fuse = platform::create<platform::TiledImage>(texture, _fullFuseLength, FUSE_HEIGHT);
    _fuse->tileScale = FUSE_TILE_SCALE;
    _fuse->rotation = Utils::angleOfVector(toTrigger);
    // Index 0 puts the strip behind the door and the trigger.
    addChildAt(_fuse, 0);
}

void TriggeredDoorSkin::triggerDoor(UiEvent&) {
    const platform::Vec2 trigger = _door->editableTargetPos().value_or(_door->pos());
    WorldServices::burst("doorOpen", trigger);
    _triggerPicture->visible = false;
    // A flame from an earlier trigger is stopped first, since overwriting the pointer alone would
    // leave nothing here to stop it with.
    stopFuseParticles();
    _fuseParticles = SkinEffects::startDoorOpenFuse(trigger);
    _burning = true;
}

void TriggeredDoorSkin::update() {
    LevelPieceSkin::update();
    if (!_burning)
        return;
    // A count of -1 marks the fuse as burnt out; it has to be handled before the division below,
    // which would give a negative length.
    if (_door->fuseCount() == -1) {
        stopFuseParticles();
        _burning = false;
        _doorPicture->visible = false;
        WorldServices::burst("doorOpen", _door->pos());
        if (_fuse)
            _fuse->visible = false;
        return;
    }
    // The fraction still to burn sets both flame and strip: with half the count left and a span of
    // 200, the flame stands 100 from the door and the strip is 100 long.
    const double left = double(_door->fuseCount()) / TriggeredDoor::FUSE_LENGTH;
    const platform::Vec2 span = _door->editableTargetPos().value_or(_door->pos()) - _door->pos();
    if (_fuseParticles)
        _fuseParticles->moveTo(_door->pos() + span * left);
    if (_fuse)
        _fuse->setBoxSize(std::hypot(span.x, span.y) * left, FUSE_HEIGHT);
}

void TriggeredDoorSkin::reset(UiEvent&) {
    stopFuseParticles();
    _burning = false;
    _doorPicture->visible = true;
    _triggerPicture->visible = true;
    if (_fuse) {
        _fuse->visible = true;
        // Burning changed the strip's length, so showing it again is not enough; the full length
        // kept by drawFuse() is put back.
        _fuse->setBoxSize(_fullFuseLength, FUSE_HEIGHT);
    }
}

// Dropping the pointer after the stop makes repeated calls do nothing, so the end of burning, a
// reset and disposal can all call this.
void TriggeredDoorSkin::stopFuseParticles() {
    if (_fuseParticles)
        _fuseParticles->stop();
    _fuseParticles.reset();
}

void TriggeredDoorSkin::dispose() {
    // A door that leaves while its fuse burns must not leave the flame burning in the arena.
    stopFuseParticles();
    _burning = false;
    LevelPieceSkin::dispose();
    const auto me = self<TriggeredDoorSkin>();
    _door->dispatcher().unlisten<&TriggeredDoorSkin::triggerDoor>(UiEvent::BURN_UP, me);
    _door->dispatcher().unlisten<&TriggeredDoorSkin::reset>(UiEvent::RESET, me);
}
