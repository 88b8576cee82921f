#include "screens/play/NextActionHint.h"

#include "platform/physics/Body.h"
#include "platform/scene/Image.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/DeckCard.h"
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
    _hintedCard.reset();
}

void NextActionHint::changeHint(const DeckCard& card) {
    removeHint();
    _hintedAbility = &card;
    _hintedCard = card;
    const auto texture = card.hintTexture();
    if (!texture || !texture->texture)
        return;
    _hint = platform::create<platform::Image>(texture->texture);
    _hint->setWidth(HINT_SIZE);
    _hint->setHeight(HINT_SIZE);
    _hint->x = -HINT_SIZE / 2;
    _hint->y = -HINT_SIZE / 2;
    pivotX = card.id == DeckCard::EXPLODE ? 0 : -LEAD;
    addChild(_hint);
}

void NextActionHint::update(const Shell* shell, const AbilityDeckInterface* deck) {
    if (!_isLaunched || !shell)
        return;
    x = shell->pos().x;
    y = shell->pos().y;
    const DeckCard* current = deck ? deck->currentAbility() : nullptr;
    if (current && current != _hintedAbility && current->id != DeckCard::LAUNCH_ROCKET)
        changeHint(*current);
    if (_hintedCard && (_hintedCard->editableRotation() || _hintedCard->id == DeckCard::EXPLODE))
        rotation = _hintedCard->angle;
    else
        rotation = shell->forwardAbilityFacing();
    setScale(std::sin(_pulseTimer) / 28 + 1.2);
    _pulseTimer += 0.4;
    if (shell->body() && shell->body()->linearVelocity().x < 0)
        scaleY = -scaleY;
}
