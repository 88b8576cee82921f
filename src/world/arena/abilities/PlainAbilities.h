#pragma once

#include "world/arena/abilities/Ability.h"

/// The cards that do nothing inside the ability itself: what they mean is carried out by the arena (the launch, the
/// explosion, the cannon's flaps), or they only end the card before them.

/// Fires a new shell from the cannon; the arena never hands it to a shell, and the hint skips it.
class LaunchRocket : public Ability {
public:
    using Ability::Ability;
    int id() const override { return LAUNCH_ROCKET; }
    std::string_view deckTexture() const override { return "launchAbility"; }
};

/// Ends the running card like any other and then has the arena explode the shell.
class Explode : public Ability {
public:
    using Ability::Ability;
    int id() const override { return EXPLODE; }
    std::string_view deckTexture() const override { return "explodeAbility"; }
    std::optional<std::string_view> hintTexture() const override { return "explodeHint"; }
};

/// A card of the cannon's own deck, played while the cannon itself flies; never started on a shell.
class CannonFlap : public Ability {
public:
    using Ability::Ability;
    int id() const override { return CANNON_FLAP; }
    /// The desktop intro asks for the key by name; elsewhere the card shows the flap.
    std::string_view deckTexture() const override;
    std::optional<std::string_view> hintTexture() const override { return std::nullopt; }
};

/// A held rocket card without thrust of its own: it ends the card before it and waits for the release.
class DirectionalRocket : public Ability {
public:
    using Ability::Ability;
    int id() const override { return DIRECTIONAL_ROCKET_HOLD; }
    std::string_view deckTexture() const override { return "directionalRocketAbility"; }
    bool isHoldAndRelease() const override { return true; }
    bool editableRotation() const override { return true; }
};

/// The forward kind of the held rocket card, as empty as the directional one.
class ForewardRocketHold : public Ability {
public:
    using Ability::Ability;
    int id() const override { return FORWARD_ROCKET_HOLD; }
    std::string_view deckTexture() const override { return "forwardRocketHoldAbility"; }
    bool isHoldAndRelease() const override { return true; }
};
