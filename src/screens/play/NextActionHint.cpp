/*
 * Keeps one hint picture on the flying shell. Launch and explosion switch it on and off, and
 * between them update follows the shell and swaps the picture when the deck's current ability
 * changes.
 */
#include "screens/play/NextActionHint.h"

#include "platform/physics/Body.h"
#include "platform/scene/Image.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/DeckPictures.h"
#include "world/arena/abilities/Ability.h"
#include "world/blocks/Shell.h"

#include <cmath>

void NextActionHint::setUp() {
    platform::Sprite::setUp();
    visible = false;
    alpha = 0.99;
}

void NextActionHint::shellLaunched() {
    _isLaunched = true;
    visible = true;
}

void NextActionHint::shellExploded() {
    removeHint();
    _isLaunched = false;
    visible = false;
}

void NextActionHint::removeHint() {
    if (_hint)
        _hint->removeFromParent();
    _hint = nullptr;
    _hintedAbility = nullptr;
}

void NextActionHint::changeHint(const std::shared_ptr<Ability>& ability) {
    removeHint();
    // Set after removeHint, which clears it, and before the picture is looked up, so an ability
    // without a picture is not tried again on each update.
    _hintedAbility = ability;
    const auto texture = cardPicture(ability->hintTexture());
    if (!texture || !texture->texture)
        return;
    _hint = platform::create<platform::Image>(texture->texture);
    _hint->setWidth(HINT_SIZE);
    _hint->setHeight(HINT_SIZE);
    _hint->x = -HINT_SIZE / 2;
    _hint->y = -HINT_SIZE / 2;
    pivotX = ability->id() == Ability::EXPLODE ? 0 : -LEAD;
    addChild(_hint);
}

void NextActionHint::update(const Shell* shell, const AbilityDeckInterface* deck) {
    if (!_isLaunched || !shell)
        return;
    x = shell->pos().x;
    y = shell->pos().y;
    const auto current = deck ? deck->currentAbility() : nullptr;
    // While LAUNCH_ROCKET or no ability is current, the previous hint stays.
    if (current && current != _hintedAbility && current->id() != Ability::LAUNCH_ROCKET)
        changeHint(current);
    if (_hintedAbility && (_hintedAbility->editableRotation() || _hintedAbility->id() == Ability::EXPLODE))
        rotation = _hintedAbility->angle();
    else
        rotation = shell->forwardAbilityFacing();
    setScale(std::sin(_pulseTimer) / 28 + 1.2);
    _pulseTimer += 0.4;
    // setScale has just made both scales positive, so this mirrors the picture for leftward flight
    // instead of toggling it on each update.
    if (shell->body() && shell->body()->linearVelocity().x < 0)
        scaleY = -scaleY;
}
