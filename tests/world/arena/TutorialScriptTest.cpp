/*
 * Plays tutorial and flight models over a nearly empty level and checks what they do tick by tick.
 * ScriptRun borrows the setup of a ModelRun, swaps in the model under test and records chosen
 * notices as text such as "enableInput@30", so a script's timing can be compared as a list. The
 * tutorial tests read that list, while the flight tests read the cannon's body or the model's
 * strength. Arena and game state are global, so a run has to be alive while its cannon is looked
 * up.
 */
#include "ModelRun.h"
#include "platform/physics/Body.h"
#include "world/arena/tutorials/CutSceneModels.h"
#include "world/arena/tutorials/TutorialModel.h"
#include "world/blocks/levelBlocks/Cannon.h"

#include <gtest/gtest.h>

using namespace arenatest;

namespace {

/// A level played by a tutorial or flight model of the test's choice, with the notices it raised in order.
template <class Model>
struct ScriptRun {
    explicit ScriptRun(const std::string& xml) : base(xml) {
        // The base run's own model steps aside; this one plays the same level.
        base.model->unload();
        ArenaState::unload();
        base.level = platform::create<Level>(base.level->levelId, Character::FIREBALL);
        XmlParser::parseLevelXml(
            platform::Xml::parse("<level name=\"Test\" fileName=\"test\" levelStyleId=\"1\">" + xml + "</level>",
                                 "test level"),
            *base.level);
        model = platform::create<Model>();
        base.model = model;
        // The deck is built from the parsed level, so this follows the XML, and the model gets it
        // before start().
        base.deck = std::make_shared<Deck>(AbilityDeck::forLevel(*base.level));
        model->registerDeck(base.deck);
        // Listeners go on before start(), so notices raised at tick 0 are caught. Each one
        // captures this, so a ScriptRun must stay where it was constructed.
        for (const char* type :
             {ArenaEvent::ENABLE_INPUT, ArenaEvent::DISABLE_INPUT, ArenaEvent::SHOW_BUTTON_ARROWS,
              ArenaEvent::TUTORIAL_PAUSE, TutorialEvent::INCREMENT_OVERLAY, TutorialEvent::REMOVE_CURRENT})
            model->addEventListener(type, [this](platform::Event& event) {
                events.push_back(event.type() + "@" + std::to_string(ArenaState::i().tick));
            });
        model->start();
    }

    ModelRun base;
    std::shared_ptr<Model> model;
    std::vector<std::string> events;
};

constexpr const char* openSky = R"(
  <Cannon x="0" y="0" width="60" height="60" rotation="90"/>
  <Target x="3000" y="3000" width="35" height="35" rotation="0"/>)";

// Looked up afresh on each call, from whichever arena is current.
const platform::physics::Body& cannonBody() {
    return *ArenaState::i().cannon()->body();
}

} // namespace

TEST(TutorialScript, TheFirstLevelShowsTheButtonOnePressAtATime) {
    ScriptRun<TutFirstLevelModel> run(openSky);
    run.base.tick(33);
    // No press is made here: the script alone turns the button on at tick 30 and off again at tick
    // 31.
    const std::vector<std::string> expected = {"disableInput@0",      "enableInput@30",  "showButtonArrows@30",
                                               "incrementOverlay@30", "disableInput@31", "removeCurrent@31"};
    EXPECT_EQ(run.events, expected);
}

TEST(TutorialScript, AWinWhileTheButtonIsOffTurnsItOnAndEndsTheScript) {
    ScriptRun<TutFirstLevelModel> run(openSky);
    run.base.tick(32); // the button is off again after the first card
    run.events.clear();
    run.model->finishedLevel();
    EXPECT_EQ(run.events, (std::vector<std::string>{"showButtonArrows@32", "incrementOverlay@32", "enableInput@32"}));
    run.events.clear();
    run.base.tick(120);
    // The message is evaluated on failure alone, so front() is never called on an empty list.
    EXPECT_TRUE(run.events.empty()) << "no step runs after the win: " << run.events.front();
    for (int press = 1; press <= 4; ++press) {
        run.base.click();
        run.base.tick();
    }
    ASSERT_EQ(run.events.size(), 1u) << "the fourth press takes the card, and only it";
    EXPECT_EQ(run.events.front().rfind("incrementOverlay@", 0), 0u);
}

TEST(CutSceneFlight, AFlapPushesForwardAndUpHarderTheLowerTheCannonFlies) {
    ScriptRun<IntroModel> run(openSky);
    run.base.tick();
    run.base.press();
    run.base.tick();
    EXPECT_EQ(cannonBody().type(), platform::physics::BodyType::staticBody) << "the button waits for the timeline";
    run.model->startCannonMoving(false);
    // The button is still held from the press that was ignored, so it is let go first to make the
    // next press a new one.
    run.base.release();
    run.base.press();
    run.base.tick();
    ASSERT_EQ(cannonBody().type(), platform::physics::BodyType::dynamicBody);
    // At y 0 the impulse is (75, -150).
    const double mass = cannonBody().mass();
    // Velocity times mass gives the impulse back; the check leaves a tenth, 7.5, for what the step
    // itself changes.
    EXPECT_NEAR(cannonBody().linearVelocity().x * mass, 75, 75 * 0.1);
    EXPECT_LT(cannonBody().linearVelocity().y, 0);
    const auto velocity = cannonBody().linearVelocity();
    run.base.release();
    run.base.tick(9);
    run.base.press();
    run.base.tick();
    // Up is negative y, so a greater y means the climb has slowed; a second flap would have made
    // it more negative.
    EXPECT_GT(cannonBody().linearVelocity().y, velocity.y) << "a press within the timeout does nothing";
}

TEST(CutSceneFlight, TheLastFlightWeakensWithEveryChangeOfTheButton) {
    GameState::i().bewteenWorldsType = GameState::OUTRO;
    {
        // The scene type is set before the model is made, and the inner block ends the run before
        // the type is put back.
        ScriptRun<BetweenWorldsModel> run(openSky);
        run.model->startCannonMoving(false);
        run.base.tick();
        for (int k = 0; k < 3; ++k) {
            run.base.click();
            run.base.tick();
        }
        // Three clicks are six changes, a press and a release each: 1.5 * 0.93^6 is about 0.970.
        EXPECT_NEAR(run.model->strength(), 1.5 * std::pow(0.93, 6), 1e-12);
    }
    GameState::i().bewteenWorldsType = GameState::NO_SCENE;
}
