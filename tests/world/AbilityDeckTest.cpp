/*
 * Pins down the abilities, the decks built from them and the cursor that walks a deck as the
 * button goes down and up. A card starts as a type number and an angle, from XML or from a level,
 * and becomes an Ability; AbilityDeck::forLevel then puts the launch before a level's cards and
 * the explosion after them. The cursor keeps two positions: the deck's index, which presses move,
 * and the display's, which for a hold card waits for the release. Most checks compare type
 * numbers.
 */
#include "world/arena/abilities/AbilityDeck.h"

#include "LogCapture.h"
#include "core/Character.h"
#include "core/Config.h"
#include "platform/base/Xml.h"
#include "world/arena/ArenaEvent.h"
#include "world/arena/abilities/Ability.h"
#include "world/arena/abilities/AbilityDeckCursor.h"
#include "world/arena/abilities/DirectionalRocketClick.h"
#include "world/arena/abilities/PlainAbilities.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace {

std::vector<int> ids(const std::vector<std::shared_ptr<Ability>>& cards) {
    std::vector<int> out;
    out.reserve(cards.size());
    for (const auto& card : cards)
        out.push_back(card ? card->id() : -100);
    return out;
}

AbilityDeck deckOf(std::initializer_list<int> types) {
    AbilityDeck deck;
    for (const int type : types)
        deck.abilities.push_back(type == Ability::CANNON_FLAP ? platform::create<CannonFlap>(0.0)
                                                              : Ability::fromId(type));
    return deck;
}

} // namespace

TEST(Ability, KindsAnswerTheirNumberButtonAndRotation) {
    const struct {
        int id;
        bool hold, rotation;
        std::string_view deck;
    } cases[] = {{0, false, false, "explodeAbility"},
                 {1, true, true, "directionalRocketAbility"},
                 {3, true, true, "grapplingHookAbility"},
                 {4, false, false, "launchAbility"},
                 {5, false, true, "directionalRocketClickAbility"},
                 {6, true, false, "forwardRocketHoldAbility"},
                 {7, false, false, "forwardRocketClickAbility"},
                 {8, true, false, "parachuteAbility"},
                 {9, true, false, "ballAbility"},
                 {10, false, false, "ghostAbility"},
                 {11, true, false, "reverseGravityAbility"}};
    for (const auto& c : cases) {
        // The angle is passed to every kind, and each must keep it, even those whose rotation the
        // editor may not change.
        const auto ability = Ability::fromId(c.id, 0.5);
        ASSERT_TRUE(ability) << c.id;
        EXPECT_EQ(ability->id(), c.id);
        EXPECT_EQ(ability->isHoldAndRelease(), c.hold) << c.id;
        EXPECT_EQ(ability->editableRotation(), c.rotation) << c.id;
        EXPECT_EQ(ability->deckTexture(), c.deck) << c.id;
        EXPECT_EQ(ability->angle(), 0.5) << c.id;
    }
}

TEST(Ability, NumbersThatNameNoKindAreLoggedAndGiveNone) {
    testing_support::LogCapture log;
    // 2 is a gap in the numbering, 12 and 13 lie beyond its end, and -1 is below it. takeErrors()
    // empties the log each time, so every number has to produce its own line.
    for (const int id : {2, 12, -1, 13}) {
        EXPECT_EQ(Ability::fromId(id), nullptr) << id;
        EXPECT_NE(log.takeErrors().find("unrecognised ability id: " + std::to_string(id)), std::string::npos) << id;
    }
    // The base class can be created, but asking it for its number logs that a subclass must supply
    // one.
    const auto plain = platform::create<Ability>();
    EXPECT_EQ(plain->id(), -1);
    EXPECT_NE(log.takeErrors().find("must override Ability.id"), std::string::npos);
}

TEST(Ability, ReadsAndWritesItsLevelElementInDegrees) {
    auto doc = platform::Xml::parse(R"(<level><Ability angle="-90" type="5"/><Ability/></level>)", "test");
    const pugi::xml_node first = doc.root().child("Ability");
    const auto rocket = Ability::fromXml(first);
    // The cast checks the class itself; the number alone would not show that the right kind was
    // made.
    ASSERT_TRUE(std::dynamic_pointer_cast<DirectionalRocketClick>(rocket));
    EXPECT_DOUBLE_EQ(rocket->angle(), -std::numbers::pi / 2);

    auto out = platform::Xml::withRoot("level");
    // Angles are radians in memory and degrees in the file: -90 is read as -pi/2 and must come
    // back as exactly "-90", with no rounding digits. The angle is also the first attribute
    // written.
    const pugi::xml_node written = rocket->toXML(out.root());
    EXPECT_STREQ(written.name(), "Ability");
    EXPECT_STREQ(written.attribute("angle").value(), "-90");
    EXPECT_STREQ(written.attribute("type").value(), "5");
    EXPECT_STREQ(written.first_attribute().name(), "angle");

    // Without attributes: type 0 at angle 0.
    const auto bare = Ability::fromXml(first.next_sibling("Ability"));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->id(), Ability::EXPLODE);
    const auto zero = platform::create<Explode>(0.0)->toXML(out.root());
    EXPECT_STREQ(zero.attribute("angle").value(), "0");
}

TEST(Ability, EditorOffersSevenFreshKindsInItsOrder) {
    const auto first = Ability::allAbilities();
    const auto second = Ability::allAbilities();
    EXPECT_EQ(ids(first), (std::vector<int>{5, 7, 3, 8, 9, 10, 11}));
    ASSERT_EQ(second.size(), first.size());
    // Every call must make new cards, for a shared one would carry an angle set in one place over
    // to another.
    for (std::size_t k = 0; k < first.size(); ++k)
        EXPECT_NE(first[k], second[k]);
}

TEST(Ability, EndsOncePerActivation) {
    auto ability = platform::create<Ability>();
    int ends = 0;
    ability->addEventListener(ArenaEvent::END_ACTION, [&](platform::Event&) { ++ends; });
    // The first call dispatches END_ACTION; the second finds the ability already ended and must
    // stay silent.
    ability->endAbility();
    ability->endAbility();
    EXPECT_EQ(ends, 1);
}

TEST(AbilityDeck, WrapsTheLevelsCardsInTheLaunchAndTheExplosion) {
    // A level without cards of its own still gets a launch and an explosion.
    auto level = platform::create<Level>(-1, Character::FIREBALL);
    EXPECT_EQ(ids(AbilityDeck::forLevel(*level).abilities), (std::vector<int>{4, 0}));
    // Each pair is a type and an angle in radians. The launch in front moves a level's cards up by
    // one, so the second is found at index 2.
    level->abilities = {{9, 0}, {3, 1.0}};
    const auto deck = AbilityDeck::forLevel(*level);
    EXPECT_EQ(ids(deck.abilities), (std::vector<int>{4, 9, 3, 0}));
    EXPECT_EQ(deck.abilities[2]->angle(), 1.0);
    EXPECT_EQ(deck.currentAbility, 0);
}

TEST(AbilityDeck, CannonFlapAsksForTheKeyOnlyInTheDesktopIntro) {
    const struct {
        const char* name;
        bool mobile;
        std::string_view texture;
    } cases[] = {{"Intro flight", false, "hitSpaceAbility"},
                 {"Intro flight", true, "cannonFlapAbility"},
                 {"Up the hump", false, "cannonFlapAbility"}};
    for (const auto& c : cases) {
        // The flap is handed neither the level nor the platform and finds both in shared state.
        // They are therefore set before it is asked, and cleared again after the loop for the
        // tests that follow.
        Config::resetVariables();
        Config::MOBILE_VERSION = c.mobile;
        auto level = platform::create<Level>(-1, Character::FIREBALL);
        level->levelName = c.name;
        const auto flap = platform::create<CannonFlap>(0.0);
        EXPECT_EQ(flap->deckTexture(), c.texture) << c.name << c.mobile;
        EXPECT_EQ(flap->hintTexture(), std::nullopt);
    }
    Config::resetVariables();
    Level::setI(nullptr);
}

TEST(AbilityDeckCursor, MovesTheIndexAtPressesAndTheDisplayAtTheEndOfEachCard) {
    AbilityDeckCursor cursor(deckOf({4, 5, 9, 0}));
    std::vector<int> moves;
    cursor.hooks.movedToNextAbility = [&](int index) { moves.push_back(index); };
    // Each step: press or release, the card answered, the index and the display's position after it.
    const struct {
        bool press;
        int answered, index, shown;
    } steps[] = {
        {true, 4, 1, 1},                      // the launch
        {false, -100, 1, 1}, {true, 5, 2, 2}, // a click card moves the display at once
        {false, -100, 2, 2}, {true, 9, 3, 2}, // a hold card stays in the button slot while held
        {false, -100, 3, 3}, {true, 0, 3, 4}, // the explosion is last: the index stays
    };
    // Releases answer no card, shown as -100. The hold card 9 is pressed with the display at 2 and
    // moves it to 3 when released; the explosion moves it to 4, one past the last index, while the
    // index itself stays at 3.
    for (const auto& step : steps) {
        const auto answered = cursor.doAction(step.press);
        EXPECT_EQ(answered ? answered->id() : -100, step.answered);
        EXPECT_EQ(cursor.deck().currentAbility, step.index);
        EXPECT_EQ(cursor.animateToAbility(), step.shown);
    }
    // Each of the four presses reports an index, the explosion's too, which repeats 3 because
    // there is no further card.
    EXPECT_EQ(moves, (std::vector<int>{1, 2, 3, 3}));

    // Both the index and the display go back to the start, so the launch can be pressed again.
    cursor.reset();
    EXPECT_EQ(cursor.currentAbility()->id(), Ability::LAUNCH_ROCKET);
    // The button still held when the shell exploded: its release is dropped.
    EXPECT_EQ(cursor.doAction(false), nullptr);
    EXPECT_EQ(cursor.animateToAbility(), 0);
    EXPECT_EQ(cursor.doAction(true)->id(), Ability::LAUNCH_ROCKET);
    EXPECT_FALSE(cursor.isEmpty());
}

TEST(AbilityDeckCursor, AReleaseAfterAHoldCardWithoutAPressRunsTheDisplayAhead) {
    AbilityDeckCursor cursor(deckOf({4, 9, 5, 0}));
    cursor.doAction(true);
    cursor.doAction(true);
    // The launch put the display at 1, and the press of card 9 left it there until this release
    // moves it to 2. The next release has no press before it and still moves the display to 3,
    // while the index, which releases do not move, stays at 2.
    cursor.doAction(false);
    EXPECT_EQ(cursor.animateToAbility(), 2);
    cursor.doAction(false);
    EXPECT_EQ(cursor.animateToAbility(), 3);
    EXPECT_EQ(cursor.deck().currentAbility, 2);
}

TEST(AbilityDeckCursor, CannonDeckOfTheLastFlightRunsOutAfterNineFlaps) {
    bool outro = false;
    AbilityDeckCursor cursor(deckOf({4, 0}));
    // The flag is captured by reference, so changing it later changes what the cursor is told.
    cursor.isOutro = [&] { return outro; };
    // Cannon mode replaces the two cards with a long run of flaps.
    cursor.cannonControlMode();
    EXPECT_TRUE(cursor.cannonMode());
    EXPECT_EQ(cursor.deck().abilities.size(), 500u);
    EXPECT_EQ(cursor.currentAbility()->id(), Ability::CANNON_FLAP);

    outro = true;
    // The number of flaps is settled when the mode is entered, so it has to be entered again for
    // the outro to count.
    cursor.cannonControlMode();
    ASSERT_EQ(cursor.deck().abilities.size(), 9u);
    // Left empty until the hook is called, so that a call that never came cannot pass for index 0.
    std::optional<int> emptiedAt;
    cursor.hooks.emptied = [&](int index) { emptiedAt = index; };
    for (int flap = 1; flap <= 8; ++flap)
        cursor.doAction(true);
    EXPECT_FALSE(cursor.isEmpty());
    // Eight flaps leave one card. The ninth uses it up, and the hook receives 8, the index of that
    // last card.
    cursor.doAction(true);
    EXPECT_TRUE(cursor.isEmpty());
    EXPECT_EQ(emptiedAt, 8);
}
