/*
 * Follows the ability deck shown during play and the level progress strip. A press or release goes
 * into doAction, which returns the ability to perform, or null, and moves two separate positions:
 * the cursor, currentIndex, and the slot the track slides to, animateToAbility. Star icons fill
 * after a delay counted in advanceFrame calls, while the strip places its avatar directly from a
 * progress value.
 */
#include "../../gui/UiFixture.h"
#include "platform/scene/Image.h"
#include "screens/play/AbilityDeckInterface.h"
#include "screens/play/LevelProgressDisplay.h"
#include "world/arena/abilities/Ability.h"
#include "world/arena/abilities/AbilityDeck.h"
#include "world/levels/Level.h"
#include "world/levels/LevelList.h"

#include <gtest/gtest.h>

namespace {

// Puts the given cards between a launch and an explosion, so the finished deck has two more cards
// than the list.
std::shared_ptr<AbilityDeckInterface> deckOf(const std::vector<int>& ids, std::function<bool()> isOutro = {}) {
    AbilityDeck deck;
    deck.abilities.push_back(Ability::fromId(Ability::LAUNCH_ROCKET));
    for (int id : ids)
        deck.abilities.push_back(Ability::fromId(id));
    deck.abilities.push_back(Ability::fromId(Ability::EXPLODE));
    return platform::create<AbilityDeckInterface>(std::move(deck), std::move(isOutro));
}

} // namespace

// The cursor and the track part ways on hold cards: the press moves the cursor on, but the track
// waits for the release. On launch the press moves the track as well, and its release changes
// nothing.
TEST(DeckDisplay, TheCursorMovesAtPressesAndTheTrackAtTheEndOfEachCard) {
    gui_test::UiFixture ui;
    platform::create<Level>(14, Character::FIREBALL);
    // launch, hold rocket, click rocket, explosion
    auto deck = deckOf({Ability::FORWARD_ROCKET_HOLD, Ability::FORWARD_ROCKET_CLICK});
    EXPECT_FALSE(deck->fiveSlotTrack());

    EXPECT_EQ(deck->doAction(false), nullptr) << "a release while resetting is dropped";
    EXPECT_EQ(deck->doAction(true)->id(), Ability::LAUNCH_ROCKET);
    EXPECT_EQ(deck->animateToAbility(), 1);
    EXPECT_EQ(deck->doAction(false), nullptr);
    EXPECT_EQ(deck->animateToAbility(), 1);

    // The hold card stays in the button slot until its release.
    EXPECT_EQ(deck->doAction(true)->id(), Ability::FORWARD_ROCKET_HOLD);
    // The cursor already points at the click rocket while the track still shows the hold card in
    // slot 1.
    EXPECT_EQ(deck->currentIndex(), 2);
    EXPECT_EQ(deck->animateToAbility(), 1);
    deck->doAction(false);
    EXPECT_EQ(deck->animateToAbility(), 2);

    EXPECT_EQ(deck->doAction(true)->id(), Ability::FORWARD_ROCKET_CLICK);
    EXPECT_EQ(deck->doAction(true)->id(), Ability::EXPLODE);
    EXPECT_EQ(deck->currentIndex(), 3) << "a press on the last card keeps the cursor";
    EXPECT_EQ(deck->doAction(true)->id(), Ability::EXPLODE);

    deck->reset();
    EXPECT_EQ(deck->currentIndex(), 0);
    // After a reset the deck again ignores a release until the first press, so a button still held
    // from the last flight does not use up a card.
    EXPECT_EQ(deck->doAction(false), nullptr);
    EXPECT_EQ(deck->doAction(true)->id(), Ability::LAUNCH_ROCKET);
}

// Launch and explosion count towards the track: two cards make a deck of four, three make five and
// switch to the five-slot track.
TEST(DeckDisplay, TrackLengthAndCannonDecks) {
    gui_test::UiFixture ui;
    platform::create<Level>(14, Character::FIREBALL);
    struct Case {
        std::vector<int> cards;
        bool fiveSlots;
        int visible;
    };
    for (const Case& c :
         {Case{{Ability::FORWARD_ROCKET_CLICK, Ability::GHOST_ABILITY_CLICK}, false, 4},
          Case{{Ability::FORWARD_ROCKET_CLICK, Ability::GHOST_ABILITY_CLICK, Ability::BALL_ABILITY_HOLD}, true, 5}}) {
        auto deck = deckOf(c.cards);
        EXPECT_EQ(deck->fiveSlotTrack(), c.fiveSlots);
        int shown = 0;
        for (const auto& slot : deck->deckSlots())
            shown += slot->alpha > 0;
        EXPECT_EQ(shown, c.visible);
        EXPECT_EQ(deck->starIcons().size(), 2u);

        bool outro = false;
        // The lambda reads outro by reference each time it is called, so changing the variable
        // later affects the next cannonControlMode.
        auto cannon = deckOf(c.cards, [&] { return outro; });
        cannon->cannonControlMode();
        EXPECT_EQ(cannon->deck().abilities.size(), 500u);
        EXPECT_EQ(cannon->fiveSlotTrack(), c.fiveSlots) << "the cannon deck keeps the level deck's track";
        EXPECT_EQ(cannon->starIcons()[0]->parent(), nullptr) << "a cannon deck shows no stars";
        outro = true;
        cannon->cannonControlMode();
        // In the outro the cannon deck has 9 cards instead of 500. Unlike the level deck, which
        // stays on its last card, it runs out: eight presses leave one card and the ninth empties
        // it.
        EXPECT_EQ(cannon->deck().abilities.size(), 9u);
        for (int i = 0; i < 8; ++i)
            cannon->doAction(true);
        EXPECT_FALSE(cannon->isEmpty());
        cannon->doAction(true);
        EXPECT_TRUE(cannon->isEmpty());
    }
}

// One star at a time can be waiting. If another is collected meanwhile, the waiting one is filled
// at once, so none is lost.
TEST(DeckDisplay, StarsShowSixteenFramesLaterAndAPendingOneAtOnce) {
    gui_test::UiFixture ui;
    platform::create<Level>(14, Character::FIREBALL);
    auto deck = deckOf({});
    int filled = 0;
    deck->onStarIconFilled = [&](platform::Vec2) { ++filled; };
    deck->starCollected();
    // One frame short of the delay, so nothing may have filled yet.
    for (int i = 0; i < 15; ++i)
        deck->advanceFrame();
    EXPECT_EQ(filled, 0);
    deck->starCollected(); // the first shows now, the second 16 frames later
    EXPECT_EQ(filled, 1);
    for (int i = 0; i < 16; ++i)
        deck->advanceFrame();
    EXPECT_EQ(filled, 2);
}

TEST(LevelProgress, TheAvatarMovesFromTheWonLevelToTheNextAcrossTheGap) {
    const auto& ids = LevelList::i().getLevelIds(1);
    ASSERT_EQ(ids.size(), 20u);
    auto strip = platform::create<LevelProgressDisplay>(1, ids[4], Character::FIREBALL);
    // Twenty level pips and the avatar.
    EXPECT_EQ(strip->numChildren(), 21);
    EXPECT_EQ(strip->fromPip()->x, 80);
    EXPECT_EQ(strip->fromPip()->y, 70);
    // Pips are 20 apart, so index 4 sits at 80. Index 5 would be at 100, and the gap of 60 puts it
    // at 160.
    EXPECT_EQ(strip->toPip()->x, 160);
    EXPECT_EQ(strip->toPip()->y, 50);
    // Progress is limited to 0 to 1, so -1 and 2 land on the two pips. Halfway between 80 and 160
    // is 120, and the avatar stands 5 below the pip's y.
    for (auto [progress, x, y] : {std::tuple{-1.0, 80.0, 75.0}, {0.5, 120.0, 65.0}, {2.0, 160.0, 55.0}}) {
        strip->update(progress);
        EXPECT_DOUBLE_EQ(strip->avatar()->x, x) << progress;
        EXPECT_DOUBLE_EQ(strip->avatar()->y, y) << progress;
    }
    // No level follows the last one, so the avatar ends at index 19 with the same gap of 60 added.
    auto last = platform::create<LevelProgressDisplay>(1, ids.back(), Character::FIREBALL);
    last->update(1);
    EXPECT_DOUBLE_EQ(last->avatar()->x, 19 * 20 + 60);
}
