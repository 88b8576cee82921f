#pragma once

#include "core/events/GameEvent.h"
#include "core/mvc/Controller.h"
#include "core/mvc/MovingScreen.h"
#include "gui/input/MouseEvent.h"
#include "gui/mvc/MoveZoomable.h"
#include "platform/scene/DisplayEvents.h"

#include <memory>
#include <optional>
#include <vector>

/// The camera of the level-play screen and the editors. It holds the zoom, eases moves and zooms tick by tick, turns
/// drags and the zoom keys into camera changes, and fans every change out to its sub-controllers in the order they
/// were added. The first sub-controller answers `hackPos`; the second gives the start of eased moves.
///
/// The zoom stays within [0.3, 1.5]: a change that would leave the range is refused whole, not clamped, so an eased
/// zoom stops at its last step inside the range. `moveScreenTo` here takes a world point to centre.
class MoveZoomController : public Controller, public MoveZoomable {
public:
    static constexpr double MIN_ZOOM = 0.3;
    static constexpr double MAX_ZOOM = 1.5;
    /// A zoom key eases over this many ticks by this factor.
    static constexpr int ZOOM_KEY_TICKS = 5;
    static constexpr double ZOOM_IN_STEP = 1.1;
    static constexpr double ZOOM_OUT_STEP = 0.9;

    void pinchZoom(platform::TouchEvent& event);
    platform::Vec2 hackPos() const override;
    double currentZoom() const { return _currentZoom; }
    void addController(const std::shared_ptr<MoveZoomable>& subController);

    void moveScreen(platform::Vec2 delta) override;
    /// Centres the world point at once.
    void moveScreenTo(platform::Vec2 worldPoint) override;
    void zoomScreen(double factor) override;
    void zoomScreenEased(double factor, int easing);
    void zoomScreenTo(double zoom, double easing = 0);
    void startMoveScreen(GameEvent& event);
    void mouseMove(MouseEvent& event);
    void mouseUp(MouseEvent& event);
    void update() override;
    void cancelEasing();
    void unload() override;
    platform::EventDispatcher& dispatcher() override { return *this; }

protected:
    void setUp() override;

    void moveScreenHandler(GameEvent& event);
    void moveScreenToHandler(GameEvent& event);
    void moveScreenToEased(platform::Vec2 worldPoint, double easing, bool easeIn = true);
    void doMoveTo(platform::Vec2 worldPoint);
    void zoomScreenHandler(GameEvent& event);
    void zoomScreenToHandler(GameEvent& event);
    void doZoom(double factor);
    virtual void keyDown(platform::KeyboardEvent& event);
    virtual void mouseWheel(MouseEvent&) {}

    std::optional<MovingScreen> _movingScreen;
    std::vector<std::shared_ptr<MoveZoomable>> _subControllers;
    double _currentZoom = 1;

    double _easedZoomStart = 0;
    double _easedZoomGoal = 0;
    int _easedZoomNumSteps = 0;
    int _easedZoomCount = 0;

    platform::Vec2 _easedMoveStart;
    platform::Vec2 _easedMoveGoal;
    double _easedMoveNumSteps = 0;
    double _easedMoveCount = 0;
    bool _easeIn = true;

    double pinchZoomDist = -1;

private:
    void stepZoom();
    void stepMove();
};
