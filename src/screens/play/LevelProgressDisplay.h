#pragma once

#include "core/Character.h"
#include "platform/base/Geometry.h"
#include "platform/scene/DisplayObjectContainer.h"

#include <memory>
#include <optional>

/// A small picture of one world's path, shown after a level is won: one marker per level in a zig-zag row, each
/// showing the level's finish state, a gap after the level just won, and the map avatar, which moves from the won
/// level's marker toward the next one's as the progress goes from 0 to 1.
class LevelProgressDisplay : public platform::Sprite {
public:
    static constexpr int DISTANCE_BETWEEN_PIPS = 20;
    static constexpr int PIP_SIZE = 20;
    static constexpr double GAP_AFTER_CURRENT = 60;
    static constexpr double AVATAR_SIZE = 35;

    LevelProgressDisplay(int worldId, int currentLevelId, const Character& character)
        : _worldId(worldId), _currentLevelId(currentLevelId), _character(&character) {}

    /// Places the avatar; progress outside 0 to 1 is clamped.
    void update(double progress);

    const std::shared_ptr<platform::DisplayObject>& avatar() const { return _avatar; }
    const std::shared_ptr<platform::DisplayObject>& fromPip() const { return _fromPip; }
    const std::shared_ptr<platform::DisplayObject>& toPip() const { return _toPip; }

protected:
    void setUp() override;

private:
    int _worldId;
    int _currentLevelId;
    const Character* _character;
    std::shared_ptr<platform::DisplayObject> _fromPip, _toPip, _avatar;
    std::optional<platform::Vec2> _fromPos;
    platform::Vec2 _pipDelta{GAP_AFTER_CURRENT, 0};
};
