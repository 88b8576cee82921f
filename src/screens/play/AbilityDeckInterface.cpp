/*
 * Draws the deck as a row of sprites that follow a cursor. Presses go straight to the cursor,
 * which reports back through hooks, and the hooks start the fades and shrinks. The steady motion
 * is separate: each entered frame, advanceFrame reads the cursor's position and eases the cards
 * toward five fixed places, besides running the star delay, the button bounce and the highlight
 * pulse. The slot places and the track length must be set before setupDeck, which builds the
 * sprites and then gives the deck to the cursor.
 */
#include "screens/play/AbilityDeckInterface.h"

#include "graphics/TextureManager.h"
#include "gui/tweens/EasingUtils.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/Image.h"
#include "screens/play/DeckPictures.h"
#include "world/arena/abilities/Ability.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double PI = std::numbers::pi;

std::shared_ptr<platform::Texture> textureOf(const TextureList::Handle& handle) {
    return handle ? handle->texture : nullptr;
}

/// An image of the catalogue picture; a picture that has not loaded shows as an empty square of the same size.
std::shared_ptr<platform::Image> picture(const TextureList::Handle& handle, double width, double height) {
    auto image = platform::create<platform::Image>(textureOf(handle));
    image->setWidth(width);
    image->setHeight(height);
    return image;
}

} // namespace

// Only the cursor gets the deck here; the sprites wait for setUp.
AbilityDeckInterface::AbilityDeckInterface(AbilityDeck deck, std::function<bool()> isOutro) : _cursor(std::move(deck)) {
    _cursor.isOutro = std::move(isOutro);
}

void AbilityDeckInterface::setUp() {
    platform::Sprite::setUp();
    const double b = BOTTOM;
    const double r = RIGHT_OUTER_EDGE_OF_BUTTON_FRAME;
    // Places run from left to right, each starting where the last one ends. The first centre is
    // (130, 134). The second has its corner at (225, 249) and a side of 180 x 0.68 = 122.4, so its
    // centre is (286.2, 187.8) and the third starts at 347.4.
    _slotInfos = {
        SlotInfo({LEFT_INNER_EDGE_OF_BUTTON_FRAME, b - 25}, 1),
        SlotInfo({r, b}, 0.68),
        SlotInfo({r + SLOT_WIDTH * 0.68, b}, 0.5),
        SlotInfo({r + SLOT_WIDTH * (0.68 + 0.5), b}, 0.4),
        SlotInfo({r + SLOT_WIDTH * (0.68 + 0.5 + 0.4), b}, 0.37),
    };
    // Decided once from the first deck and kept when the cannon deck replaces it. setupDeck needs
    // it to pick the base picture.
    _fiveSlotTrack = _cursor.deck().abilities.size() > 4;
    std::weak_ptr<AbilityDeckInterface> weak = self<AbilityDeckInterface>();
    // The hooks are in place before setupDeck hands the cursor its deck, so a report made then is
    // not missed. They hold the display weakly because the cursor is its member, and a strong
    // pointer would keep the display alive.
    _cursor.hooks.reset = [weak] {
        if (auto display = weak.lock())
            display->layOutSlots();
    };
    _cursor.hooks.movedToNextAbility = [weak](int index) {
        if (auto display = weak.lock())
            display->moveToNextAbility(index);
    };
    _cursor.hooks.emptied = [weak](int index) {
        // The cast turns a negative index into a huge one, so this single comparison rejects both
        // ends.
        if (auto display = weak.lock(); display && std::size_t(index) < display->_deckSlots.size())
            display->shrink(display->_deckSlots[std::size_t(index)]);
    };
    setupDeck(_cursor.deck());

    // Added after setupDeck, which removes all children first.
    auto& list = TextureList::i();
    for (double x : {200.0, 270.0}) {
        auto star = picture(list.coinUncollectedIcon, 64, 64);
        star->x = x;
        addChild(star);
        _starIcons.push_back(star);
    }

    // Built but not added to the display; setHighlightAbility does that when it is needed.
    _arrow = platform::create<platform::Image>(textureOf(list.arrow));
    _arrow->pivotX = _arrow->width() / 2;
    _arrow->pivotY = _arrow->width() / 2;
    _arrow->setWidth(150);
    _arrow->setHeight(150);
    _arrow->rotation = PI / 4;
    _arrow->x = 150;
    _arrow->y = -100;

    listen<&AbilityDeckInterface::onEnterFrame>(platform::EnterFrameEvent::ENTER_FRAME, self<AbilityDeckInterface>());
}

// Rebuilds the whole display for a deck. The order of adding is the order of drawing: base, cards,
// highlight, then the button frame on top. The deck moves into the cursor last, since the hooks
// work on _deckSlots and need the new slots there.
void AbilityDeckInterface::setupDeck(AbilityDeck deck) {
    _deckSlots.clear();
    removeChildren();
    auto& list = TextureList::i();

    const auto& baseHandle = _fiveSlotTrack ? list.deckBaseFour : list.deckBaseThree;
    auto base = platform::create<platform::Image>(textureOf(baseHandle));
    // Measured before either side is changed. An 800 x 200 picture gives 4 and so a width of 1160;
    // a picture with no height falls back to a square.
    const double aspect = base->height() > 0 ? base->width() / base->height() : 1;
    base->setHeight(290);
    base->setWidth(290 * aspect);
    addChild(base);

    for (const auto& card : deck.abilities) {
        auto slot = platform::create<platform::Sprite>();
        auto inner = platform::create<platform::Sprite>();
        inner->x = 15;
        inner->y = 15;
        inner->addChild(picture(list.deckAbilityBack, SLOT_WIDTH, SLOT_WIDTH));
        auto face = picture(cardPicture(card->deckTexture()), SLOT_WIDTH - 25, SLOT_WIDTH - 25);
        // The pivot is in the texture's own pixels, not the displayed size, so the face turns
        // about its centre at any scale. Without a texture there is nothing to measure.
        face->pivotX = face->texture() ? face->texture()->width() / 2.0 : 0;
        face->pivotY = face->texture() ? face->texture()->height() / 2.0 : 0;
        face->x = 90;
        face->y = 90;
        if (card->editableRotation())
            face->rotation = card->angle();
        inner->addChild(face);
        slot->addChild(inner);
        // Half of SLOT_WIDTH, so x and y hold the slot's centre, as SlotInfo's pos does, and
        // scaling leaves it in place.
        slot->pivotX = 90;
        slot->pivotY = 90;
        addChild(slot);
        _deckSlots.push_back(slot);
    }

    _hilightImage = picture(list.deckAbilityBack, SLOT_WIDTH, SLOT_WIDTH);
    // Covers the first card's backing exactly: place centre 130, less the slot pivot 90, plus the
    // inner offset 15, gives a left edge at 55.
    _hilightImage->x = 130 + 15 - 90;
    _hilightImage->y = 134 + 15 - 90;
    _hilightImage->blendMode = std::string(platform::BlendMode::ADD);
    _hilightImage->visible = false;
    _hilightImage->alpha = 0;
    addChild(_hilightImage);

    _buttonFrame = platform::create<platform::Sprite>();
    auto frame = picture(list.deckButtonFrame, SLOT_WIDTH + 30, SLOT_WIDTH + 30);
    _buttonFrame->addChild(frame);
    // Half of the frame's 210 side, so the bounce in advanceFrame grows it about its centre; its
    // left edge rests at 37 and its top at 43.
    _buttonFrame->pivotX = 105;
    _buttonFrame->pivotY = 105;
    _buttonFrame->x = 105 + 37;
    _buttonFrame->y = 105 + 43;
    addChild(_buttonFrame);

    _cursor.setupDeck(std::move(deck));
}

void AbilityDeckInterface::cannonControlMode() {
    // The cursor builds the flaps and hands them back here to be laid out.
    _cursor.cannonControlMode();
    setupDeck(_cursor.deck());
}

void AbilityDeckInterface::reset() {
    _cursor.reset();
}

std::shared_ptr<Ability> AbilityDeckInterface::doAction(bool state) {
    return _cursor.doAction(state);
}

// Puts the cards back at the start of the track. Those beyond the visible places stay at alpha 0
// until moveToNextAbility fades them in; the waiting ones are dimmed to 0.8 and the first is fully
// opaque.
void AbilityDeckInterface::layOutSlots() {
    const std::size_t visible = _fiveSlotTrack ? 5 : 4;
    for (std::size_t i = 0; i < _deckSlots.size(); ++i) {
        const auto& slot = _deckSlots[i];
        if (i >= visible) {
            slot->alpha = 0;
            continue;
        }
        slot->x = _slotInfos[i].pos.x;
        slot->y = _slotInfos[i].pos.y;
        EasingUtils::growShrink(slot, 500, 0, _slotInfos[i].scale, EasingUtils::easeCubicBezierOvershootIn);
        slot->setScale(_slotInfos[i].scale);
        slot->alpha = 0.8;
    }
    if (!_deckSlots.empty())
        _deckSlots.front()->alpha = 1;
}

void AbilityDeckInterface::shrink(const std::shared_ptr<platform::Sprite>& slot) {
    EasingUtils::growShrink(slot, 500, slot->scaleX, 0);
}

// Here index is the card now due. On a five-slot track, index 1 shrinks card 0, fades in card 5 at
// the far end and brightens card 1; on the shorter track card 4 fades in. Indexes outside the deck
// are skipped.
void AbilityDeckInterface::moveToNextAbility(int index) {
    const int used = index - 1;
    if (used >= 0 && used < int(_deckSlots.size()))
        shrink(_deckSlots[std::size_t(used)]);
    const int refill = index + (_fiveSlotTrack ? 4 : 3);
    if (refill < int(_deckSlots.size()))
        EasingUtils::fadeIn(_deckSlots[std::size_t(refill)], 500, {}, 0.8);
    if (index < int(_deckSlots.size()))
        _deckSlots[std::size_t(index)]->alpha = 1;
}

void AbilityDeckInterface::advanceFrame() {
    // Counts down to -1, which also means idle, so a delay of 15 fills the star on the sixteenth
    // frame.
    if (_starCollectedTimeout >= 0) {
        --_starCollectedTimeout;
        if (_starCollectedTimeout == -1)
            doStarCollected();
    }
    // Walks the sine from pi down past zero in eight frames, swelling the frame to about 1.1 and
    // back to about 1.
    if (_buttonAnimationCounter && *_buttonAnimationCounter > 0) {
        *_buttonAnimationCounter -= 0.4;
        _buttonFrame->setScale(1 + 0.1 * std::sin(*_buttonAnimationCounter));
    }
    if (_hilightCounter != -1) {
        _hilightCounter += 0.01;
        if (_hilightCounter > 1)
            _hilightCounter -= 1;
        // One pulse takes 100 frames, with p going from 0 to 1 and back. At its peak the first
        // card is set to about 0.89, and the arrow bounces twice per pulse between y -50 and -100.
        // While that card also heads the track, the easing below takes back a quarter of the
        // shrink in the same frame.
        const double p = 0.5 - 0.5 * std::cos(2 * PI * _hilightCounter);
        _hilightImage->alpha = p;
        if (!_deckSlots.empty())
            _deckSlots.front()->setScale(1 - p / 9);
        _arrow->y = ARROW_HEIGHT - 50 * std::abs(std::sin(2 * PI * _hilightCounter));
    }
    const int first = _cursor.animateToAbility();
    if (_cursor.resetting() || first >= int(_deckSlots.size()))
        return;
    // Card first + k heads for place k. Five is also the number of entries in _slotInfos, so the
    // bound must not grow without them.
    for (int k = 0; k < 5; ++k) {
        const int i = first + k;
        if (i >= int(_deckSlots.size()))
            break;
        auto& slot = *_deckSlots[std::size_t(i)];
        const auto& target = _slotInfos[std::size_t(k)];
        // Slots only travel left and up, toward the button. The step is the distance to the power
        // 0.7: 100 away moves about 25. Under 1 the step exceeds the distance, so the slot passes
        // its target slightly and the next frame snaps it back onto it.
        slot.x = slot.x > target.pos.x ? slot.x - std::pow(slot.x - target.pos.x, 0.7) : target.pos.x;
        slot.y = slot.y > target.pos.y ? slot.y - std::pow(slot.y - target.pos.y, 0.7) : target.pos.y;
        // Growing closes a quarter of the gap each frame; a slot that is too large drops to its
        // target at once.
        if (slot.scaleX < target.scale)
            slot.setScale(slot.scaleX + (target.scale - slot.scaleX) / 4);
        else
            slot.setScale(target.scale);
    }
}

void AbilityDeckInterface::setHighlightAbility(bool on) {
    if (on) {
        _hilightCounter = 0;
        _hilightImage->visible = true;
        _hilightImage->alpha = 0;
        addChild(_arrow);
        EasingUtils::fadeIn(_arrow, 1000);
        return;
    }
    // The value -1 stops the pulse in advanceFrame, so the first card's scale has to be restored
    // here.
    _hilightCounter = -1;
    if (!_deckSlots.empty())
        _deckSlots.front()->setScale(1);
    _hilightImage->visible = false;
    if (_arrow->parent())
        EasingUtils::fadeOut(_arrow, 250, true);
}

void AbilityDeckInterface::animateButtonPress() {
    _buttonAnimationCounter = PI;
}

void AbilityDeckInterface::starCollected() {
    // A second star inside the delay settles the first one immediately, so restarting the
    // countdown does not lose it.
    if (_starCollectedTimeout != -1)
        doStarCollected();
    _starCollectedTimeout = STAR_DELAY;
}

// Fills the first icon not yet named "collected"; the name is the only record of which are full.
// With both full, the sparkle still fires, from the last icon.
void AbilityDeckInterface::doStarCollected() {
    _starCollectedTimeout = -1;
    auto& list = TextureList::i();
    std::shared_ptr<platform::Image> filled;
    for (const auto& icon : _starIcons)
        if (icon->name != "collected") {
            filled = icon;
            break;
        }
    if (filled) {
        filled->setTexture(textureOf(list.coinCollectedIcon));
        filled->name = "collected";
        filled->setWidth(64);
        filled->setHeight(64);
    }
    const auto& at = filled ? filled : (_starIcons.empty() ? nullptr : _starIcons.back());
    // localToGlobal wants unscaled local units, hence the division by scale. A 128-pixel picture
    // shown at 64 has scale 0.5, so its centre is 64 / 2 / 0.5 = 64.
    if (at && onStarIconFilled)
        onStarIconFilled(at->localToGlobal({at->width() / 2 / at->scaleX, at->height() / 2 / at->scaleY}));
}

void AbilityDeckInterface::dispose() {
    platform::Sprite::dispose();
    removeEventListeners();
}
