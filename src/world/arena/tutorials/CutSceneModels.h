#pragma once

#include "world/arena/tutorials/TutorialModel.h"

/// The flight of the intro: the button flaps the cannon forward and up, harder the lower it flies; a soft floor
/// keeps it above the sea of cloud, and it leans with its speed. The button does nothing until the timeline sets the
/// cannon moving, and no ability is ever played.
class IntroModel : public TutorialModel {
public:
    std::vector<std::string> getOverlays() const override { return {"SprTutWind"}; }
    void finishedLevel() override {}

    /// How strongly the cannon rights itself; the between-worlds wave raises it while the cannon spins.
    double correctRotationSpeed = 10;

protected:
    int flapTimeout() const override { return 15; }
    virtual double cannonDampening() const { return 2; }
    virtual double cannonStrength() const { return 1.5; }
    /// The last between-worlds flight, whose floor gives way once its flaps run out.
    static bool lastScene();
    /// Whether the flaps of the last between-worlds flight are all spent.
    bool deckEmpty() const;

    void doActionStateChange(bool pressed) override;
    void doActionStateChangeMovingCannon(bool pressed) override;
    void updateCannon() override;

    int _flapsTaken = 0;
};

/// The flight between two worlds: a head wind high up, a wall at the left edge and, at the start, a hint about
/// the wind. In the last of them the flaps weaken with every change of the button.
class BetweenWorldsModel : public IntroModel {
public:
    static constexpr int HINT_TIMING = 600;
    static constexpr double NO_HINT_DISTANCE = 600;

    void update() override;
    /// A flap keeps the wind hint up.
    void removeCurrentTutorial() override {}
    double strength() const { return _cannonStrength; }

protected:
    double cannonDampening() const override { return _cannonDampening; }
    double cannonStrength() const override { return _cannonStrength; }
    void doActionStateChangeMovingCannon(bool pressed) override;

    double _cannonDampening = 2;
    double _cannonStrength = 1.5;
};

/// The outro: the scene flaps the cannon itself, each change of the button a fixed flap, with no floor.
class OutroModel : public IntroModel {
protected:
    void doActionStateChangeMovingCannon(bool pressed) override;
    void updateCannon() override {}
};
