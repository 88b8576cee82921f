#pragma once

#include "world/arena/abilities/Ability.h"

/// A timed burst of thrust in a fixed world direction, set by the level: a click card that ends by itself after a
/// second of play time.
///
/// While it burns the shell feels no gravity, the damping rises with the thrust, and the shell turns a quarter of the
/// way toward the thrust every tick. Thrust that opposes the flight ramps in over a number of ticks that grows with
/// the speed it has to undo, and only once the ramp has long finished does a sideways correction pull the flight onto
/// the thrust's line; a burst along the flight ramps in at once. The thrust pauses for the three updates after a
/// bouncer hit, so the bounce is felt.
///
/// Thrust and burst length follow the time dilation at the press, so a slowed level gets the same push per second.
class DirectionalRocketClick : public Ability {
public:
    using Ability::Ability;

    int id() const override { return DIRECTIONAL_ROCKET_CLICK; }
    std::string_view deckTexture() const override { return "directionalRocketClickAbility"; }
    std::optional<std::string_view> hintTexture() const override { return "directionalRocketHint"; }
    bool editableRotation() const override { return true; }

    void startAbility(Shell& shell) override;
    void updateAbility() override;
    void endAbility() override;
    std::optional<platform::Vec2> currentThrust() const override { return _currentThrust; }

    /// A quarter of the remaining turn toward the thrust.
    void setFacing();

protected:
    /// Starts the burn with the impulse of one full-thrust tick.
    void startRocket(platform::Vec2 thrust);
    /// The burst's length in ticks at the press's dilation, and the flame.
    void startBurst();

    std::optional<platform::Vec2> _currentThrust;

private:
    void applyThrust(const std::shared_ptr<platform::physics::Body>& body);
    void correctSideways(const std::shared_ptr<platform::physics::Body>& body);
    void cancelGravity(const std::shared_ptr<platform::physics::Body>& body);
    void dampen(const std::shared_ptr<platform::physics::Body>& body);
    /// The share of the ramp done, as the chosen curve gives it.
    double rampShare() const;

    int _thrustTimer = 0;
    int _changeThrustFrames = 0;
    int _changeThrustCounter = 0;
    int _perpThrustCounter = 0;
};

/// The burst along the way the shell faces at the press, whatever the level's angle for the card; after a bounce it
/// thrusts along the new flight.
class ForewardRocketClick : public DirectionalRocketClick {
public:
    using DirectionalRocketClick::DirectionalRocketClick;

    int id() const override { return FORWARD_ROCKET_CLICK; }
    std::string_view deckTexture() const override { return "forwardRocketClickAbility"; }
    std::optional<std::string_view> hintTexture() const override { return "forwardRocketHint"; }
    bool editableRotation() const override { return false; }

    void startAbility(Shell& shell) override;
    void doneBouncing() override;
};
