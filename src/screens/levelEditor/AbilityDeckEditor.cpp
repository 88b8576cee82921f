/*
 * Edits a level's ability list in place through a reference, so the list must outlive the editor.
 * A pointer gesture runs from pressPicture through movePointer to release, sharing one optional
 * press that names a card by index. The island helpers at the end work on a plain list of skins
 * and share nothing with the editor.
 */
#include "screens/levelEditor/AbilityDeckEditor.h"

#include "world/arena/abilities/Ability.h"

#include <algorithm>
#include <cmath>

const std::vector<int>& AbilityDeckEditor::addButtonTypes() {
    static const std::vector<int> types{Ability::DIRECTIONAL_ROCKET_CLICK, Ability::FORWARD_ROCKET_CLICK,
                                        Ability::GRAPPLING_HOOK,           Ability::PARACHUTE_ABILITY_HOLD,
                                        Ability::BALL_ABILITY_HOLD,        Ability::GHOST_ABILITY_CLICK,
                                        Ability::REVERSE_GRAVITY};
    return types;
}

AbilityDeckEditor::AbilityDeckEditor(std::vector<LevelObjects::Ability>& deck) : _deck(deck) {
    std::erase_if(_deck, [](const LevelObjects::Ability& card) {
        return card.type == Ability::EXPLODE || card.type == Ability::LAUNCH_ROCKET;
    });
}

void AbilityDeckEditor::addAbility(int type) {
    _deck.push_back({type, 0});
}

void AbilityDeckEditor::removeAbility(std::size_t index) {
    if (index < _deck.size())
        _deck.erase(_deck.begin() + static_cast<std::ptrdiff_t>(index));
    // Erasing shifts the later cards, so a remembered index could name another card or none.
    _press.reset();
}

platform::Vec2 AbilityDeckEditor::pictureCentre(std::size_t index, platform::Vec2 size) {
    // For pictures 40 by 40, index 1 gives x = 20 + 60 + 20 = 100 and y = 60.
    return {20 + (size.x + 20) * static_cast<double>(index) + size.x / 2, DECK_Y + size.y / 2};
}

bool AbilityDeckEditor::editableRotation(int type) {
    return type == Ability::DIRECTIONAL_ROCKET_HOLD || type == Ability::DIRECTIONAL_ROCKET_CLICK;
}

void AbilityDeckEditor::pressPicture(std::size_t index, platform::Vec2 pointer) {
    if (index < _deck.size())
        _press = Press{index, pointer};
}

void AbilityDeckEditor::movePointer(platform::Vec2 pointer, platform::Vec2 pictureSize) {
    // The index needs no check: a press is stored only for an existing card, and removing a card
    // clears it.
    if (!_press || !editableRotation(_deck[_press->index].type))
        return;
    const platform::Vec2 d = pointer - pictureCentre(_press->index, pictureSize);
    _deck[_press->index].angle = std::atan2(d.y, d.x);
}

void AbilityDeckEditor::release(platform::Vec2 pointer) {
    if (!_press)
        return;
    const Press press = *_press;
    _press.reset();
    const platform::Vec2 d = pointer - press.start;
    // The comparison is strict: a move of (6, 8) is exactly 10 long and keeps the card.
    if (d.x * d.x + d.y * d.y < CLICK_DISTANCE * CLICK_DISTANCE)
        removeAbility(press.index);
}

void IslandSkins::pad(std::vector<int>& skins) {
    if (skins.size() < MIN_ISLANDS)
        skins.resize(MIN_ISLANDS, 0);
}

void IslandSkins::fillDown(std::vector<int>& skins) {
    // The empty check protects begin() + 1 and front(), which both need an element.
    if (!skins.empty())
        std::fill(skins.begin() + 1, skins.end(), skins.front());
}
