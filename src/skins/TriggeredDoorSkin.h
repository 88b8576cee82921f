#pragma once

#include "platform/scene/TiledImage.h"
#include "skins/LevelPieceSkins.h"
#include "skins/SkinEffects.h"

#include <memory>

class TriggeredDoor;

/// A door with its trigger and a fuse strip from the door's centre to the trigger. When the shell touches the
/// trigger, the trigger goes in a burst and the fuse burns down from the trigger end toward the door with a flame at
/// its end; when the fuse is done the door vanishes in a second burst. When the shell explodes the door, the trigger
/// and the whole fuse come back.
///
/// Closed -> "burnUp" -> burning (30 ticks) -> open -> "reset" -> closed; a reset while burning also closes it.
/// The flame is the skin's own: it stops when the door opens, resets, or the skin goes.
class TriggeredDoorSkin : public LevelPieceSkin {
public:
    static constexpr double TRIGGER_SIZE = 100;
    static constexpr double FUSE_HEIGHT = 20;
    static constexpr double FUSE_TILE_SCALE = 1.2;

    explicit TriggeredDoorSkin(std::shared_ptr<TriggeredDoor> door);

    /// The handler of "burnUp".
    void triggerDoor(UiEvent& event);
    void update() override;
    void dispose() override;

    bool burning() const { return _burning; }
    double fullFuseLength() const { return _fullFuseLength; }
    const std::shared_ptr<platform::Sprite>& doorPicture() const { return _doorPicture; }
    const std::shared_ptr<platform::Sprite>& triggerPicture() const { return _triggerPicture; }
    const std::shared_ptr<platform::TiledImage>& fuse() const { return _fuse; }

protected:
    void setUp() override;
    void draw() override;
    void reset(UiEvent& event);

    std::shared_ptr<TriggeredDoor> _door;
    std::shared_ptr<platform::Sprite> _doorPicture;
    std::shared_ptr<platform::Sprite> _triggerPicture;
    std::shared_ptr<platform::TiledImage> _fuse;
    double _fullFuseLength = 0;
    std::shared_ptr<RunningEffect> _fuseParticles;
    bool _burning = false;

private:
    void stopFuseParticles();
    void drawFuse();
};
