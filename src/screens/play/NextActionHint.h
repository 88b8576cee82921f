#pragma once

#include "platform/scene/DisplayObjectContainer.h"

#include <memory>
#include <optional>

namespace platform {
class Image;
}
class Ability;
class AbilityDeckInterface;
class Shell;

/// The pulsing picture that flies with the shell and shows what the next press does: the hint of the card waiting
/// in the deck's button slot, 80 pixels ahead of the shell in the direction the card acts, or on the shell for the
/// final explosion. Placed in world pixels; shown from a launch until the explosion.
class NextActionHint : public platform::Sprite {
public:
    static constexpr double HINT_SIZE = 150;
    static constexpr double LEAD = 80;

    void shellLaunched();
    void shellExploded();
    void changeHint(const std::shared_ptr<Ability>& ability);
    void removeHint();
    void update(const Shell* shell, const AbilityDeckInterface* deck);

    const std::shared_ptr<Ability>& hintedAbility() const { return _hintedAbility; }
    const std::shared_ptr<platform::Image>& hint() const { return _hint; }

protected:
    void setUp() override;

private:
    bool _isLaunched = false;
    std::shared_ptr<Ability> _hintedAbility;
    std::shared_ptr<platform::Image> _hint;
    double _pulseTimer = 0;
};
