#pragma once

#include "platform/base/Geometry.h"
#include "platform/clips/Clip.h"

#include <memory>

class MapPip;
class Overmap;

/// The figure on a world map. It walks the path one neighbouring pip at a time, each leg a straight line at
/// constant speed; a longer walk takes less time per pip. Arriving at the goal of a click starts that pip, and a
/// click on the empty map during a walk stops it at the end of the leg under way.
class Avatar : public platform::Object {
public:
    static constexpr int DEFAULT_MILLIS_PER_PIP = 400;

    Avatar(std::shared_ptr<platform::clips::Clip> gfx, std::weak_ptr<Overmap> overmap)
        : gfx(std::move(gfx)), _overmap(std::move(overmap)) {}

    std::shared_ptr<platform::clips::Clip> gfx;
    int millisPerPip = DEFAULT_MILLIS_PER_PIP;
    double moveStartTime = 0;

    /// The whole walk over `pips` legs, in milliseconds: each further leg adds three quarters of the one before.
    static int walkMillis(int pips);

    platform::Vec2 pos() const { return gfx ? platform::Vec2{gfx->x(), gfx->y()} : platform::Vec2{}; }
    void setPos(platform::Vec2 p);
    bool moving() const { return _movingTo != nullptr; }
    const std::shared_ptr<MapPip>& currentPip() const { return _currentPip; }
    void setCurrentPip(const std::shared_ptr<MapPip>& pip);
    const std::shared_ptr<MapPip>& movingTo() const { return _movingTo; }
    const std::shared_ptr<MapPip>& movingToGoal() const { return _movingToGoal; }
    bool startGameOnFinish() const { return _startGameOnFinish; }

    void moveTo(const std::shared_ptr<MapPip>& goal, bool startOnArrival);
    void update();
    void overmapClicked();
    void showAbovePips();
    /// Ends the walk at once and for good: the map is leaving.
    void cancelWalk();
    void dispose();

protected:
    void setUp() override;

private:
    void startLeg();

    std::weak_ptr<Overmap> _overmap;
    std::shared_ptr<MapPip> _currentPip, _movingTo, _movingToGoal;
    bool _startGameOnFinish = false;
    platform::EventDispatcher::Key _frameKey;
    bool _hooked = false;
};
