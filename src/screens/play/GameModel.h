#pragma once

#include "core/mvc/Model.h"
#include "platform/base/Geometry.h"

#include <memory>
#include <vector>

struct CollectedFruit;

class Level;

/// The model of the level-play screen's outer triple: whether the screen runs its frames, when the arena may start
/// and stop, and the camera's opening position. Camera requests go out as game events to the game controller.
class GameModel : public Model {
public:
    static constexpr int OVERVIEW_LENGTH = 200;

    explicit GameModel(std::shared_ptr<Level> level) : level(std::move(level)) {}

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
    void finishedLevel(const std::vector<CollectedFruit>&) {}
    void retryLevel() {}
    void update() override;

    void zoom(double delta, double easing);
    void zoomTo(double zoom, double easing);
    void move(platform::Vec2 delta);
    void moveTo(platform::Vec2 pos, double easing);

private:
    int _overViewCounter = OVERVIEW_LENGTH;
    int _finishedCounter = -1;
    bool _finishedAnimationEnded = false;
};
