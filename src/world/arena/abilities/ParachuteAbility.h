#pragma once

#include "world/arena/abilities/Ability.h"

/// A held canopy: drag slows the fall to a drift of about 2 m/s and pushes the shell sideways the way it faces,
/// settling at about 6 m/s. Letting go drops the shell with a tenth of its sideways speed, so the player can place it.
class ParachuteAbility : public Ability {
public:
    using Ability::Ability;

    int id() const override { return PARACHUTE_ABILITY_HOLD; }
    std::string_view deckTexture() const override { return "parachuteAbility"; }
    std::optional<std::string_view> hintTexture() const override { return "parachuteHint"; }
    bool isHoldAndRelease() const override { return true; }

    void startAbility(Shell& shell) override;
    void updateAbility() override;
    void endAbility() override;

private:
    platform::Vec2 _parachuteVec{};
};
