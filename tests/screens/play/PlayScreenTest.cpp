/*
 * Drives the level-play screen from its opening to its unloading: key, pointer and frame events go
 * in through the fixture, and the checks read the view, the deck, the saved times and the level
 * loads. A tap queues a press and a release in the fake model, which acts on them when the next
 * frame ticks it, so the order of taps and frames matters throughout. Play state, current level
 * and decal registry are singletons that outlive a screen, so what one leaves behind is checked
 * too. The opening fade takes 31 frames, which is why many tests run that many first.
 */
#include "PlayFixture.h"
#include "core/cookies/GameCookie.h"
#include "graphics/TextureManager.h"
#include "graphics/background/ParalaxBackground.h"
#include "screens/menus/Dialogs.h"
#include "screens/play/GameModel.h"
#include "screens/play/GameView.h"
#include "screens/play/NextActionHint.h"
#include "screens/play/PlayScreens.h"
#include "world/blocks/decals/DecalFactory.h"
#include "world/blocks/levelBlocks/Cannon.h"

#include <gtest/gtest.h>

using namespace play_test;

namespace {

constexpr int SPACE = 32;

// Counts the presses that no tick has taken yet; releases sit in the same queue as false and are
// left out. Read before the next frame, the count shows what the input handling let through.
int pendingPresses(const FakeArenaModel& model) {
    return int(std::count(model.edges.begin(), model.edges.end(), true));
}

} // namespace

// The factories are filled by hand, with no manager around them, so the screen made here can come
// from the registration alone.
TEST(PlayScreen, RegistersTheGameForTheLevelTheRoutingRead) {
    ScreenFactories factories;
    registerPlayScreens(factories);
    LoadedLevel loaded;
    loaded.level = platform::create<Level>(14, Character::FIREBALL);
    ScreenArgs args;
    args.level = loaded;
    auto screen = factories.make(ScreenKind::Game, args);
    ASSERT_NE(std::dynamic_pointer_cast<Game>(screen), nullptr);
    EXPECT_EQ(screen->kind(), ScreenKind::Game);
}

// Launch, explosion, win, closing flight and next level run in one test because each stage starts
// from the state the stage before it left.
TEST(PlayScreen, ALevelIsPlayedFromItsFirstPressToTheNextLevel) {
    PlayFixture s;
    auto game = s.play();
    ASSERT_NE(game, nullptr);
    auto view = game->arenaView();
    EXPECT_TRUE(GameState::i().running);
    EXPECT_EQ(s.model->starts, 1);

    // The opening fade clears over 30 frames and leaves the view in the 31st.
    s.gameFrames(30);
    EXPECT_NE(view->fadeScreenGraphic()->parent(), nullptr);
    s.gameFrame();
    EXPECT_EQ(view->fadeScreenGraphic()->parent(), nullptr);

    // A press and a release in one frame both reach the model; the next tick launches.
    s.tap(SPACE);
    EXPECT_EQ(s.model->edges.size(), 2u);
    s.gameFrame();
    ASSERT_NE(ArenaState::i().shell(), nullptr);
    // With no extra cards the launch sits at index 0 and the explosion at index 1, so one launch
    // moves the deck on by one.
    EXPECT_EQ(view->deck()->currentIndex(), 1);
    EXPECT_TRUE(view->nextActionHint()->visible);
    ASSERT_NE(view->nextActionHint()->hintedAbility(), nullptr);
    EXPECT_EQ(view->nextActionHint()->hintedAbility()->id(), Ability::EXPLODE) << "the launch is never hinted";
    s.gameFrames(5);

    s.tap(SPACE);
    s.gameFrame();
    EXPECT_EQ(ArenaState::i().shell(), nullptr);
    // The fake model resets the deck when the shell explodes, which puts the launch card up again.
    EXPECT_EQ(view->deck()->currentIndex(), 0);
    EXPECT_FALSE(view->nextActionHint()->visible);
    // The explosion sets the timer to its full length and the same frame already counts one off.
    EXPECT_EQ(view->cameraLingerTimer(), Config::CAMERA_LINGER_TIME - 1);

    // The model reads this flag at the end of its tick, after the round timer has counted that
    // tick. The time saved for the win therefore equals the timer as it stands once the frame is
    // over.
    s.model->winNow = true;
    s.gameFrame();
    ASSERT_NE(view->endLevelAnimation(), nullptr);
    auto& cookie = GameCookie::i();
    EXPECT_EQ(cookie.getFinishedTime(101, Character::FIREBALL), ArenaState::i().roundTimer) << "the win is saved";
    EXPECT_EQ(view->deck(), view->cannonDeck());
    EXPECT_TRUE(view->deck()->cannonMode());
    ASSERT_TRUE(LevelCompleteHooks::finishTime);
    EXPECT_EQ(LevelCompleteHooks::finishTime(), ArenaState::i().roundTimer) << "the dialog reads this win's time";

    const double startY = ArenaState::i().cannon()->pos().y;
    auto flight = view->endLevelAnimation();
    s.tap(SPACE); // the first press after the win shows the panel
    EXPECT_EQ(flight->counter(), 0);
    // A better time than the one saved stands for whatever changes after the panel's save.
    ArenaState::i().roundTimer = 3;
    // A flap lifts the cannon by 150, so eight of them make 1200 and pass the 1100 checked below.
    // The limit of 20 rounds turns a flight that does not end into a failed assertion instead of
    // an endless loop.
    for (int i = 0; i < 20 && !flight->animationEnded(); ++i) {
        s.tap(SPACE);
        s.gameFrame();
    }
    ASSERT_TRUE(flight->animationEnded());
    EXPECT_LT(ArenaState::i().cannon()->pos().y, startY - 1100);
    EXPECT_EQ(cookie.getFinishedTime(101, Character::FIREBALL), 3) << "the end of the flight saves once more";
    EXPECT_TRUE(flight->starFilled(1));
    EXPECT_TRUE(flight->starFilled(2));

    // Clearing the record leaves out the load that opened level 101. The 29 and then 2 frames
    // bracket the end of the fade, and the one load after it must be for 101 + 1.
    s.levels->loads.clear();
    s.gameFrames(29);
    EXPECT_TRUE(s.levels->loads.empty()) << "the panel fades out first";
    s.gameFrames(2);
    s.settle();
    EXPECT_EQ(s.levels->loads, std::vector<int>{102});
    EXPECT_TRUE(game->unloaded());
    EXPECT_TRUE(game->gameController()->unloaded());
    EXPECT_FALSE(LevelCompleteHooks::finishTime) << "and so is the time of its win";

    // A late second unload of the old screen leaves the new level alone.
    const auto next = Level::i();
    // By now the current level belongs to the new screen. Were the old screen to clear it on a
    // repeated unload, the pointer or the file name that the fixture gives every level it makes
    // would be lost.
    game->unload();
    EXPECT_EQ(Level::i(), next);
    EXPECT_FALSE(next->levelFileName.empty());
}

// The screen is left 10 frames into a fade that lasts about 30. The 60 frames that follow outlast
// the rest of it, so a load still waiting on the fade would show up in the record.
TEST(PlayScreen, LeavingDuringThePanelsFadeStartsNoLevel) {
    PlayFixture s;
    auto game = s.play();
    s.gameFrames(31);
    s.model->winNow = true;
    s.gameFrame();
    auto flight = game->arenaView()->endLevelAnimation();
    for (int i = 0; i < 20 && !flight->animationEnded(); ++i) {
        s.tap(SPACE);
        s.gameFrame();
    }
    ASSERT_TRUE(flight->animationEnded());
    s.levels->loads.clear();
    s.gameFrames(10);
    MenuManager::loadOvermap(1);
    s.settle();
    s.gameFrames(60);
    EXPECT_TRUE(s.levels->loads.empty());
    EXPECT_TRUE(game->unloaded());
}

TEST(PlayScreen, TheRestartButtonOfAWorkingFolderLevelReadsItsDocumentAgain) {
    PlayFixture s;
    auto game = s.play();
    // The fixture's factory makes an ordinary level, so the open one is turned into a
    // working-folder level in place. The restart has to go by this document, as there is no load
    // for it to ask for.
    const auto played = Level::i();
    played->isLoadedFromWorkingDir = true;
    played->levelXml = std::make_shared<const platform::Xml>(platform::Xml::parse(
        R"(<level name="Glade" fileName="glade"><Cannon x="0" y="0" rotation="45"/></level>)", "glade.xml"));
    s.gameFrames(31);
    s.model->winNow = true;
    s.gameFrame();
    auto flight = game->arenaView()->endLevelAnimation();
    ASSERT_NE(flight, nullptr);
    // The first press shows the panel, and its restart button with it.
    s.tap(SPACE);
    s.gameFrame();
    flight->endAnimationRestart();
    s.levels->loads.clear();
    // Longer than the panel's fade of about 30 frames, so the restart has happened before the
    // screens are compared.
    s.gameFrames(40);
    s.settle();
    EXPECT_TRUE(game->unloaded()) << "the flight has a way on, and the screen it ends lets go of the play";
    EXPECT_TRUE(s.levels->loads.empty()) << "a working-folder level has no id to load by";
    ASSERT_NE(s.current<Game>(), nullptr);
    EXPECT_NE(s.current<Game>(), game);
}

// The fake model notes the minimum altitude when it handles the first flap, so in this frame the
// flight has no altitude to judge by. Progress must still be a number near 0, with no star filled.
TEST(PlayScreen, TheClimbStartsAtTheCannonBeforeItsFirstFlap) {
    PlayFixture s;
    auto game = s.play();
    s.gameFrames(31);
    s.model->winNow = true;
    s.gameFrame();
    auto flight = game->arenaView()->endLevelAnimation();
    // Until the model reports a flap altitude the climb is measured from the cannon, never judged at once.
    EXPECT_NEAR(flight->progress(), 0, 1e-9);
    EXPECT_FALSE(flight->starFilled(1));
    EXPECT_FALSE(flight->starFilled(2));
}

TEST(PlayScreen, PressesInTheCornerInDialogsAndLateInAPauseAreDropped) {
    PlayFixture s;
    auto game = s.play();
    auto view = game->arenaView();
    s.gameFrames(31);

    s.pointer(MouseEvent::MOUSE_DOWN, {930, 30});
    EXPECT_EQ(pendingPresses(*s.model), 0);
    s.pointer(MouseEvent::MOUSE_UP, {930, 30});
    EXPECT_EQ(s.model->edges.back(), false) << "the release still goes out";
    // No frame runs between these checks, so the model does not drain its queue and the test has
    // to empty it by hand before counting again.
    s.model->edges.clear();

    s.pointer(MouseEvent::MOUSE_DOWN, {500, 300});
    s.pointer(MouseEvent::MOUSE_UP, {500, 300});
    EXPECT_EQ(pendingPresses(*s.model), 1);
    s.model->edges.clear();

    // The pause factor is 1 in normal play. Presses at 0.3 and 0.49 are dropped, while those at
    // 0.0 and 0.6 below get through, so the dropped band lies strictly between 0 and 0.6.
    for (double factor : {0.3, 0.49}) {
        GameState::i().paused = factor;
        s.key(SPACE, true);
        s.key(SPACE, false);
        EXPECT_EQ(pendingPresses(*s.model), 0) << factor;
    }
    for (double factor : {0.0, 0.6}) {
        s.model->edges.clear();
        GameState::i().paused = factor;
        s.tap(SPACE);
        EXPECT_EQ(pendingPresses(*s.model), 1) << factor;
    }
    s.model->edges.clear();
    GameState::i().paused = 1;

    // A tutorial pause ends with any key, even while the play is stopped.
    view->tutorialPaused = true;
    GameState::i().paused = 0.99;
    GameState::i().running = false;
    s.key('A', true);
    EXPECT_FALSE(view->tutorialPaused);
    EXPECT_EQ(GameState::i().paused, 1);
    GameState::i().running = true;

    // A tutorial's call for the button pauses and highlights; the press that answers it resumes and acts.
    s.model->raise(ArenaEvent::SHOW_BUTTON_ARROWS);
    EXPECT_EQ(GameState::i().paused, 0.99);
    EXPECT_TRUE(view->deck()->highlightAbility());
    s.tap(SPACE);
    EXPECT_EQ(GameState::i().paused, 1);
    EXPECT_FALSE(view->deck()->highlightAbility());
    EXPECT_EQ(pendingPresses(*s.model), 1);
    s.model->edges.clear();

    // An open dialog blocks the press before it reaches the model, even though the pause factor is
    // back at 1.
    MenuManager::showSystemMenu();
    s.tap(SPACE);
    EXPECT_EQ(pendingPresses(*s.model), 0);
}

// The fake model adds one to the round timer in each tick before the level is finished, so an
// unchanged timer proves that its update did not run.
TEST(PlayScreen, ADialogStopsTheWholeFrame) {
    PlayFixture s;
    s.play();
    s.gameFrames(3);
    const int timer = ArenaState::i().roundTimer;
    MenuManager::showSystemMenu();
    s.gameFrames(5);
    EXPECT_EQ(ArenaState::i().roundTimer, timer);
}

TEST(PlayScreen, TheExplosionShakeDecaysEveryOtherFrame) {
    PlayFixture s;
    auto game = s.play();
    auto view = game->arenaView();
    s.gameFrames(31);
    s.tap(SPACE);
    s.gameFrame();
    s.tap(SPACE);
    s.gameFrame(); // the explosion starts the shake (120, 0) and its first step runs in the same frame
    std::vector<double> amplitudes{view->screenShakeAmount()};
    // Two frames make one step of the shake, and a step keeps 0.6 of the amplitude: 120 becomes
    // 72, then 43.2, then 25.92.
    for (int i = 0; i < 7; ++i) {
        s.gameFrames(2);
        amplitudes.push_back(view->screenShakeAmount());
    }
    const std::vector<double> expected{72, 43.2, 25.92, 15.552, 9.3312, 5.59872, 3.359232, 2.0155392};
    ASSERT_EQ(amplitudes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(amplitudes[i], expected[i], 1e-9) << i;
    // Two more steps would have brought 2.0155 down to about 0.73; the value staying put shows
    // that the shake has ended.
    s.gameFrames(4);
    EXPECT_NEAR(view->screenShakeAmount(), 2.0155392, 1e-9) << "below 3 it stops";
}

TEST(PlayScreen, AnAutostartLevelRestartsWhenStopped) {
    PlayFixture s;
    auto game = s.play();
    auto model = game->gameModel();
    model->level->levelOptions = LevelOptions(false, false);
    model->stopArenaPressed();
    EXPECT_TRUE(GameState::i().running);
    // Opening the screen made the first start, so one stop has to bring the count of starts to
    // two.
    EXPECT_EQ(s.model->stops, 1);
    EXPECT_EQ(s.model->starts, 2);
}

// The registry is static, so it is emptied before the test to start from one known kind and after
// it to keep "Pebble" out of later tests. A size of 1 shows that opening the screen added nothing.
TEST(PlayScreen, DecalKindsAlreadyRegisteredAreKept) {
    DecalFactory::reset();
    DecalFactory::addDecal("Pebble", 30, false, false, false, false);
    PlayFixture s;
    s.play();
    ASSERT_TRUE(DecalFactory::decalInfos());
    ASSERT_EQ(DecalFactory::decalInfos()->size(), 1u);
    EXPECT_EQ(DecalFactory::decalInfos()->front().name, "Pebble");
    DecalFactory::reset();
}

TEST(PlayScreen, TheBackdropFollowsTheCamera) {
    PlayFixture s;
    auto view = s.play()->arenaView();
    auto& backdrop = ParalaxBackground::i();
    // The first move is absolute and the second relative: -300 - 20 gives -320, and -120 + 10
    // gives -110. Zooming is relative as well and multiplies the zoom already there.
    view->moveScreenTo({-300, -120});
    view->moveScreen({-20, 10});
    EXPECT_EQ(backdrop.basePosition(), (Vec2{-320, -110}));
    const double zoom = backdrop.baseZoom();
    view->zoomScreen(0.8);
    EXPECT_DOUBLE_EQ(backdrop.baseZoom(), zoom * 0.8);
}

TEST(PlayScreen, ALeftScreenLetsGoOfItsParts) {
    // Weak pointers watch the parts without keeping them alive, and void lets one list hold parts
    // of unrelated types.
    std::vector<std::weak_ptr<const void>> parts;
    {
        PlayFixture s;
        auto game = s.play();
        s.gameFrames(31);
        s.model->winNow = true;
        s.gameFrame();
        const auto view = game->arenaView();
        for (const std::shared_ptr<const void>& part :
             {std::shared_ptr<const void>(view), std::shared_ptr<const void>(game->gameView()),
              std::shared_ptr<const void>(game->gameController()), std::shared_ptr<const void>(view->cannonDeck()),
              std::shared_ptr<const void>(s.model)})
            parts.push_back(part);
        MenuManager::loadOvermap(1);
        s.settle();
    }
    // Runs after the block has dropped the fixture and the local pointers, and before the checks,
    // so that objects held back until the end of a frame do not count as still owned.
    platform::FrameEndRelease::releaseAll();
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_TRUE(parts[i].expired()) << i;
}

TEST(PlayScreen, TheTwoCornerButtonsShowTheirOwnArt) {
    PlayFixture s;
    auto game = s.play();
    ASSERT_NE(game, nullptr);
    const auto& view = game->gameView();
    ASSERT_TRUE(view->systemButton() && view->skipButton());
    // Each drawing's art is rasterised under its own name, so neither shows the other's.
    const auto& textures = TextureManager::i();
    const auto system = textures.getTexture("SprSystemMenuButton_up");
    const auto skip = textures.getTexture("SprSkipIntroButton_up");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(skip, nullptr);
    EXPECT_NE(system, skip);
}
