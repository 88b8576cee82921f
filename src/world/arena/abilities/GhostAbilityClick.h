#pragma once

#include "world/arena/abilities/Ability.h"

/// For 50 updates the shell flies straight on at its speed, along the way it faces, and touches nothing: no terrain,
/// no sensor, no target, no star. The count is of updates, not of time, so in a slowed level the ghost covers less
/// ground. A ghost that ends inside terrain dies at the next contact, as any shell would.
class GhostAbilityClick : public Ability {
public:
    using Ability::Ability;

    int id() const override { return GHOST_ABILITY_CLICK; }
    std::string_view deckTexture() const override { return "ghostAbility"; }
    std::optional<std::string_view> hintTexture() const override { return "ghostHint"; }

    void startAbility(Shell& shell) override;
    void updateAbility() override;
    void endAbility() override;

private:
    /// The shell's own fixture: the ground sensor of a ball never overlaps a ghost.
    void setShellFilter(const platform::physics::Filter& filter) const;

    std::optional<platform::Vec2> _ghostVec;
    int _ghostTimer = 0;
};
