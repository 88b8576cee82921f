#pragma once

#include "core/mvc/Model.h"
#include "platform/base/Geometry.h"
#include "platform/physics/Shapes.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform::physics {
class Body;
}

class Ability;
class ArenaDeck;
class ArenaEvent;
struct CollectedFruit;
class PhysicsObject;
class ReplayKeyFrame;
class Shell;

/// The model of a level in play: it starts and stops the arena and runs one simulation tick per display frame.
///
/// The button never acts directly. `startAction` and `endAction` record an edge in the level's replay at the
/// current tick, and the next `update` (same tick number) applies every edge that is due, in order, so a replay
/// played back drives the very same path. A tick, in order: the hit-stop countdown; the pause easing, which may end
/// the tick; the due edges; the targets and stars that contacts marked; the shell's explosion after a solid hit;
/// one physics step scaled by the time dilation; the tentacles; every object; the win check; the ended contacts;
/// then, only at full speed, the tutorial hook, the tick counter and the round timer; last the cannon's flight.
///
/// Contact hooks run inside the physics step and only set flags, so everything created or destroyed in a tick is
/// created or destroyed here, outside the step.
///
/// After a win, and in the cut scenes, the button flaps the flying cannon instead of playing the deck.
class ArenaModel : public Model {
public:
    /// The upward impulse of one flap, and the cannon's linear damping while it falls.
    static constexpr double CANNON_FLAP_STRENGTH = 200;
    static constexpr double CANNON_DAMPENING = 10;
    /// The fastest the flying cannon may climb, in metres a second.
    static constexpr double CANNON_TOP_CLIMB = 12;
    /// The share of its tilt that the flying cannon rights each tick is one part in this.
    static constexpr double CANNON_RIGHTING = 50;

    bool running() const { return _running; }
    /// The lowest height of the flying cannon, in pixels; 0 until it first falls.
    int cannonMinAltitude() const;
    /// The deck whose cursor the presses move; the last one registered counts.
    void registerDeck(std::shared_ptr<ArenaDeck> deck);
    const std::vector<CollectedFruit>& getCollectedFruit() const;
    void addCreature(const std::vector<std::shared_ptr<PhysicsObject>>& objects);
    /// Asks the view to draw the terrain again.
    void loadLevel();
    /// One static body per island, of its coarse triangles, with no owner.
    void buildTerrain();

    void mouseDown(platform::Vec2 pos);
    void mouseMove(platform::Vec2) {}
    void mouseUp(platform::Vec2) {}
    void mouseWheel(double) {}

    /// A press of the action button, recorded at the current tick.
    virtual void startAction();
    /// A release, recorded the same way.
    virtual void endAction();
    /// The shell bursts and the deck goes back to the launch; shots, timer and destroyed targets stay.
    virtual void explodeShell();

    void update() override;
    void updateTentacles();
    void screenShake(double amount, int length);
    void updateFromKeyFrame(const ReplayKeyFrame& keyFrame);

    virtual void start();
    /// Ends the run: the replay is closed, the arena rebuilt from the level without bodies, and "reset" raised.
    virtual void stop();
    /// The level is won: the win check and the round timer stop.
    virtual void finishedLevel();
    /// The cannon flies; with `startFalling` it turns dynamic at once, else at the first flap.
    void startCannonMoving(bool startFalling);
    bool isCannonMoving() const;
    /// Stops the run and empties the registry; the level editor's way back to editing.
    void clear();
    void unload() override;

    bool canLaunch = true;

protected:
    void setUp() override;

    virtual int flapTimeout() const { return 5; }
    virtual void doActionStateChange(bool pressed);
    virtual void startAbility(const std::shared_ptr<Ability>& ability);
    virtual void endAbility();
    virtual void hiccupHandler(ArenaEvent& event);
    virtual void startHiccup(int amount);
    virtual void endHiccup();
    virtual void doTutorial();
    bool isTick(double fullSpeedTick) const;
    virtual void doActionStateChangeMovingCannon(bool pressed);
    virtual void updateCannon();

    void addShapeToBody(const platform::physics::Shape& shape, platform::physics::Body& body) const;
    platform::physics::PolygonShape getTri(platform::Vec2 p1, platform::Vec2 p2, platform::Vec2 p3) const;

    void passOn(platform::Event& event) { passOnEvent(event); }

    bool _running = false;
    bool _ghosting = false;
    std::shared_ptr<ArenaDeck> _deck;
    int _hiccupCounter = -1;
    int _flapCount = -1;
    /// In metres, y downward; unset until the cannon first turns dynamic.
    std::optional<double> _cannonMinAltitude;
    bool _countRoundTimer = false;

private:
    /// Steps 2 and 3 of the tick: false when the tick ends there.
    bool easeTime();
    /// Takes the due edges; false when an end edge stopped the arena.
    bool applyDueEdges();
    void destroyMarkedTargets();
    void removeCollectedStars();
    void advanceCounters();
    void launch();
    void listenTo(Shell& shell);
    void stopListeningTo(Shell& shell);
    void raise(const char* type);
};
