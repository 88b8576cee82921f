#pragma once

#include "core/mvc/Model.h"
#include "platform/base/Geometry.h"

#include <memory>

class ArenaPlayModel;
class Level;

/// The model of the level-play screen's outer triple: whether the screen runs its frames, when the arena may start
/// and stop, and the camera's opening position. Camera requests go out as game events to the game controller.
class GameModel : public Model {
public:
    static constexpr int OVERVIEW_LENGTH = 200;

    GameModel(std::shared_ptr<Level> level, std::shared_ptr<ArenaPlayModel> arena)
        : level(std::move(level)), _arena(std::move(arena)) {}

    std::shared_ptr<Level> level;
    bool active = false;

    bool isOverviewPlaying() const { return _overViewCounter != -1; }
    bool isEndAnimationPlaying() const { return _finishedCounter != -1 && !_finishedAnimationEnded; }

    /// The camera's opening position.
    void init();
    void startArenaPressed();
    void stopArenaPressed();
    void startArena();
    void stopArena();
    void endOverview();
    void endFinishAnimation();
    void finishedLevel(const std::vector<int>&) {}
    void retryLevel() {}
    void update() override;

    void zoom(double delta, double easing);
    void zoomTo(double zoom, double easing);
    void move(platform::Vec2 delta);
    void moveTo(platform::Vec2 pos, double easing);

private:
    std::shared_ptr<ArenaPlayModel> _arena;
    int _overViewCounter = OVERVIEW_LENGTH;
    int _finishedCounter = -1;
    bool _finishedAnimationEnded = false;
};
