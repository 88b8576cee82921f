/*
 * Drives the menu screens with key presses, clicks and frames, then checks what came out: the
 * current screen, saved values, recorded level loads, sounds, notices and logged errors. Each test
 * builds its own MenuFixture and calls startMenus before it touches a screen. Screen changes take
 * frames to finish, so a test acts, lets the fixture settle, and only then asks for the current
 * screen or an open dialog. Progress goes through the GameCookie and UserCookie singletons, so a
 * value stored there shows up in a screen opened afterwards.
 */
#include "MenuFixture.h"
#include "core/cookies/LogCookie.h"
#include "core/cookies/UserCookie.h"
#include "core/utils/QuibUtils.h"
#include "gui/QuibUtils.h"
#include "gui/widgets/ClipController.h"
#include "gui/widgets/FiveStars.h"
#include "gui/widgets/QuibSelectBox.h"
#include "platform/clips/ClipDrawList.h"
#include "screens/menus/Dialogs.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/OptionsMenu.h"
#include "screens/menus/SystemMenu.h"
#include "screens/menus/overmap/Avatar.h"
#include "screens/menus/overmap/MapPip.h"
#include "screens/menus/overmap/Overmap.h"
#include "sounds/MusicHandler.h"
#include "world/levels/Level.h"

#include <gtest/gtest.h>

using namespace screens_test;

namespace {
constexpr int ENTER = 13, ESCAPE = 27, LEFT = 37, RIGHT = 39, DOWN = 40, P = 80;

// Stores the same finish state for each level of the world. The default wins them with every star,
// while ONE_STAR leaves them won but incomplete, which the map marks differently.
void winWorld(int world, const Character& character, const std::string& state = GameCookie::COMPLETE) {
    for (int id : LevelList::i().getLevelIds(world))
        GameCookie::i().storeLevelFinished(id, character, state);
}

// An absent log text counts as empty, so a search on it answers false instead of failing on the
// missing optional.
bool logged(const std::string& text) {
    return LogUtils::logTextString().value_or("").find(text) != std::string::npos;
}

// Opens the map for FIREBALL and waits for the change to end, because until then the current
// screen can still be the one being left.
std::shared_ptr<Overmap> openMap(MenuFixture& s, int world, bool fromLaterWorld = false) {
    MenuManager::loadOvermap(world, &Character::FIREBALL, fromLaterWorld);
    s.settleAll();
    return s.current<Overmap>();
}
} // namespace

// Only one frame passes between the two presses, so the second arrives while the carousel is still
// turning. The chosen world counts both at once, going from 1 to 3, and the picture catches up
// within the 30 frames that follow.
TEST(MainMenuScreen, TwoQuickPressesTurnOnToTheWorldThatOpens) {
    MenuFixture s;
    s.startMenus();
    auto menu = s.current<MainMenu>();
    s.press(RIGHT);
    s.frame();
    s.press(RIGHT);
    EXPECT_EQ(menu->currentWorld(), 3);
    s.frames(30);
    EXPECT_EQ(menu->worldSelect()->clip->currentFrame(), 21) << "the carousel stops at world 3, not world 2";
    // Enter must open the world the carousel shows, so the map's id is compared with the same 3.
    s.press(ENTER);
    s.settleAll();
    ASSERT_TRUE(s.current<Overmap>());
    EXPECT_EQ(s.current<Overmap>()->worldId, 3);
}

// The carousel does not wrap round, and the same arrow keys serve both it and the button row,
// depending on which button is highlighted.
TEST(MainMenuScreen, TheCarouselStopsAtItsEndsAndTheKeysLeaveItForTheButtons) {
    MenuFixture s;
    s.startMenus();
    auto menu = s.current<MainMenu>();
    s.press(LEFT);
    EXPECT_EQ(menu->currentWorld(), 1);
    // Five steps from world 1 would reach 6, but the count is held at 4. The twelve frames between
    // presses give each turn time to run.
    for (int i = 0; i < 5; ++i) {
        s.press(RIGHT);
        s.frames(12);
    }
    EXPECT_EQ(menu->currentWorld(), 4);
    s.press(DOWN); // highlights the play button only
    EXPECT_EQ(menu->selectedButton()->name(), "whaleDummyButton");
    // The second Down leaves the play button, and from here Right moves the highlight along the
    // buttons. The world staying at 4 alone would not prove that, since 4 is also the carousel's
    // end, so the button's name is checked too.
    s.press(DOWN);
    s.press(RIGHT);
    EXPECT_EQ(menu->selectedButton()->name(), "button") << "credits";
    EXPECT_EQ(menu->currentWorld(), 4);
    // Two steps left lead back to the play button, again by way of the button row.
    s.press(LEFT);
    s.press(LEFT);
    EXPECT_EQ(menu->selectedButton()->name(), "whaleDummyButton");
}

// The look of the second character and what a click on it does both depend on the stored wins, so
// the test goes through the locked state first and then the unlocked one.
TEST(MainMenuScreen, TheSecondCharacterIsASilhouetteUntilEveryWorldIsStarred) {
    MenuFixture s;
    s.startMenus();
    auto second = s.current<MainMenu>()->gfx()->find("uiLayer.secondaryCharacter");
    ASSERT_TRUE(second);
    EXPECT_DOUBLE_EQ(second->alpha(), 0.8);
    // A multiplier of 0 wipes out the picture's own colour and the offset puts a flat tone in its
    // place: 0x25 is 37, and 37 / 255 is about 0.145.
    EXPECT_FLOAT_EQ(second->colorTransform().multiplier.r, 0);
    EXPECT_FLOAT_EQ(second->colorTransform().offset.r, 0x25 / 255.0f);
    ASSERT_TRUE(s.click(second));
    s.settleAll();
    // The click is still heard on a locked character, but it changes neither the screen nor the
    // character.
    EXPECT_EQ(s.sounds, std::vector<std::string>{"buttonClick"});
    EXPECT_EQ(&s.current<MainMenu>()->currentCharacter(), &Character::FIREBALL);

    // The wins are stored while the old menu is up, so the main menu is shown again and the clip
    // looked up afresh on the screen that is then current.
    for (int world = 1; world <= 4; ++world)
        winWorld(world, Character::FIREBALL);
    MenuManager::showMain();
    s.settleAll();
    second = s.current<MainMenu>()->gfx()->find("uiLayer.secondaryCharacter");
    EXPECT_FLOAT_EQ(second->colorTransform().multiplier.r, 1);
    ASSERT_TRUE(s.click(second));
    s.settleAll();
    auto dart = s.current<MainMenu>();
    EXPECT_EQ(&dart->currentCharacter(), &Character::DART);
    // The choice has to reach the save as well as the screen, and the large picture has to change
    // with it.
    EXPECT_EQ(&GameCookie::i().currentCharacter(), &Character::DART);
    EXPECT_EQ(dart->gfx()->member("primaryCharacter")->childAt(0)->symbol(), "SprMainMenuDart");
}

// The first and last pip of a world are ways out, not levels. Going on from world 2 arrives at pip
// 0 of world 3, and going back from world 3 arrives at pip 21 of world 2, the last of its 22.
TEST(WorldMap, TheStartAndEndPipsLeadToTheNeighbouringWorldsAndTheCutScenes) {
    // nextWorld and nextPip are read only when the next screen is a map, so the cut scene rows
    // leave them at 0.
    const struct {
        int world;
        bool end;
        ScreenKind next;
        int nextWorld;
        int nextPip;
    } cases[] = {
        {1, false, ScreenKind::IntroGame, 0, 0},
        {2, true, ScreenKind::Overmap, 3, 0},
        {3, false, ScreenKind::Overmap, 2, 21},
        {4, true, ScreenKind::OutroGame, 0, 0},
    };
    for (const auto& c : cases) {
        MenuFixture s;
        s.startMenus();
        auto map = openMap(s, c.world);
        ASSERT_TRUE(map);
        EXPECT_EQ(map->pips().size(), 22u);
        // The pip is started directly, without a walk, so only the routing is under test here.
        map->startLevel(c.end ? map->pips().back() : map->pips().front());
        s.settleAll();
        ASSERT_EQ(s.current()->kind(), c.next) << "world " << c.world;
        if (c.next == ScreenKind::Overmap) {
            EXPECT_EQ(s.current<Overmap>()->worldId, c.nextWorld);
            EXPECT_EQ(s.current<Overmap>()->avatar()->currentPip()->index(), c.nextPip);
        }
        EXPECT_EQ(s.log.errorCount(), 0) << s.log.errors();
    }
}

TEST(WorldMap, ABadSavedPipStartsOnTheStartPipAndTheHintMarksTheNextLevel) {
    MenuFixture s;
    s.startMenus();
    // A world has 22 pips, numbered 0 to 21, so 30 is out of range. The map must fall back to pip
    // 0 and log exactly one error.
    GameCookie::i().setCurrentPipIndex(30, 1, Character::FIREBALL);
    auto map = openMap(s, 1);
    EXPECT_EQ(map->avatar()->currentPip()->index(), 0);
    EXPECT_TRUE(logged("Invalid current pip:30")) << s.log.errors();
    EXPECT_EQ(s.log.errorCount(), 1) << s.log.errors();
    // With nothing won yet, the hint stands over pip 1, the first one after the start pip.
    ASSERT_TRUE(map->levelToPlayHint());
    EXPECT_EQ(map->levelToPlayHint()->x(), map->getPip(1)->pos().x);

    // One star is enough to count as won for the hint, which now moves on to the end pip, but not
    // enough for a pip to show as complete.
    winWorld(1, Character::FIREBALL, GameCookie::ONE_STAR);
    GameCookie::i().setCurrentPipIndex(3, 1, Character::FIREBALL);
    map = openMap(s, 2);
    EXPECT_FALSE(map->levelToPlayHint()) << "only world 1 hints";
    map = openMap(s, 1);
    EXPECT_EQ(map->levelToPlayHint()->x(), map->pips().back()->pos().x) << "every level won: the end pip";
    EXPECT_EQ(map->getPip(3)->state(), "oneStar");
    // The pip holds all three markers as members whatever its state. Which one shows is told by
    // whether it has a parent, so a detached marker can still be asked for by name.
    auto markers = QuibUtils::findClasses(map->getPip(3)->gfx(), QuibUtils::isSymbol("SprPipInner"));
    ASSERT_FALSE(markers.empty());
    EXPECT_TRUE(markers.front()->member("incomplete")->parent()) << "one star left shows the incomplete marker";
    EXPECT_FALSE(markers.front()->member("unwon")->parent());
    EXPECT_FALSE(markers.front()->member("complete")->parent());
}

// A click during a walk lets the avatar finish the leg it is on and stop there, short of its goal
// and without starting a level.
TEST(WorldMap, AClickOnTheEmptyMapCutsAWalkShortAndStartsNothing) {
    MenuFixture s;
    s.startMenus();
    auto map = openMap(s, 1);
    auto avatar = map->avatar();
    // The time per pip shrinks as the walk gets longer: 3 pips take 925 ms, or 308 each after
    // integer division, while 22 pips take about 72 ms each.
    EXPECT_EQ(Avatar::walkMillis(3), 925);
    EXPECT_EQ(Avatar::walkMillis(22) / 22, 72);
    map->startMovingToPip(map->getPip(3), true);
    EXPECT_EQ(avatar->millisPerPip, 308);
    // A leg lasts 308 ms, so the first ends at 308 and the second would end at 616. At 400 ms the
    // avatar has passed pip 1 and is heading for pip 2.
    s.frames(4, 100); // 400 ms: the second leg is under way
    ASSERT_EQ(avatar->currentPip()->index(), 1);
    // A click is made of a move, a press and a release at the same point, chosen where the map has
    // no pip or button.
    s.stage->pointerMove({480, 80});
    s.stage->pointerDown({480, 80});
    s.stage->pointerUp({480, 80});
    EXPECT_EQ(s.sounds.back(), "buttonClick");
    s.frames(10);
    s.settleAll();
    // Pip 2 ends the leg that was running when the click came. Reaching 3 would mean the click was
    // ignored, and staying on 1 that the avatar jumped back.
    EXPECT_EQ(avatar->currentPip()->index(), 2);
    EXPECT_FALSE(avatar->moving());
    EXPECT_TRUE(s.levels->loads.empty());
    EXPECT_EQ(s.current<Overmap>(), map);
}

TEST(WorldMap, KeysUnderADialogAndAWalkOfALeavingMapStartNothing) {
    MenuFixture s;
    s.startMenus();
    auto map = openMap(s, 1);
    // The map reads the saved pip when it opens, so it is opened a second time to put the avatar
    // on pip 1, where Enter could start a level.
    GameCookie::i().setCurrentPipIndex(1, 1, Character::FIREBALL);
    map = openMap(s, 1);
    s.press(P);
    ASSERT_TRUE(MenuManager::getMenuInstance<PauseMenu>());
    s.press(ENTER); // resumes; the map must not start its level as well
    // The dialog has only just been told to close, so this press must not set the avatar walking
    // either.
    s.press(RIGHT);
    s.settleAll();
    EXPECT_TRUE(s.levels->loads.empty());
    EXPECT_FALSE(map->avatar()->moving());
    s.held.insert(16); // Shift and Enter switch full screen, and only that
    s.press(ENTER);
    s.held.clear();
    s.settleAll();
    EXPECT_TRUE(s.levels->loads.empty());

    map->startMovingToPip(map->getPip(2), true);
    s.press(ESCAPE); // back to the main menu while the avatar walks
    // Frames go by while the old map is being left, giving its walk the chance to run on before
    // the change is settled.
    s.frames(8);
    s.settleAll();
    EXPECT_TRUE(s.current<MainMenu>());
    EXPECT_TRUE(s.levels->loads.empty()) << "the walk of a map that left asks for no level";
    EXPECT_EQ(s.log.errorCount(), 0) << s.log.errors();
}

// Both dialogs are open at once, so the test can see that one mute call updates the saved volumes
// and the controls of each.
TEST(InGameMenu, MuteRestartAndQuitAct) {
    MenuFixture s;
    s.startMenus();
    UserCookie::i().setMusicVolume(0.3);
    MenuManager::showSystemMenu();
    MenuManager::showOptionsMenu();
    auto system = MenuManager::getMenuInstance<SystemMenu>();
    auto options = MenuManager::getMenuInstance<OptionsMenu>();
    ASSERT_TRUE(system && options);
    SystemMenu::toggleMute();
    EXPECT_TRUE(UserCookie::i().isMuted());
    // The mute button reads as selected while sound is on, so muting clears it.
    EXPECT_FALSE(system->muteButton()->selected());
    EXPECT_FALSE(options->muteButton()->selected());
    EXPECT_EQ(options->musicVolume()->value(), 0);
    SystemMenu::toggleMute();
    EXPECT_EQ(UserCookie::i().musicVolume(), 1) << "unmuting gives full volume whatever came before";
    // The sliders run on their own scale: 0 when muted and 5000 at full volume, which the cookie
    // holds as 1.
    EXPECT_EQ(options->soundVolume()->value(), 5000);
    EXPECT_TRUE(system->muteButton()->selected());

    auto quit = system->gfx()->memberAs<QuibButton>("quitButton");
    ASSERT_TRUE(quit);
    // The first click only turns the button into a question. The exit count must stay at 0 until
    // the second click.
    quit->clicked();
    EXPECT_EQ(quit->text(), "you sure?");
    EXPECT_EQ(s.exits, 0);
    quit->clicked();
    EXPECT_EQ(s.exits, 1);

    system->gfx()->memberAs<QuibButton>("replayLevelButton")->clicked();
    s.settleAll();
    EXPECT_TRUE(MenuManager::getMenuInstance<SystemMenu>()) << "nothing to restart over the main menu";
    EXPECT_TRUE(s.levels->loads.empty());
    EXPECT_TRUE(s.current<MainMenu>());
}

// The level-play screen names no level of its own: the in-game menu acts on the level being played.
TEST(InGameMenu, RestartAndNextLevelActOnTheLevelBeingPlayed) {
    MenuFixture s;
    s.startMenus();
    const auto& world = LevelList::i().getLevelIds(1);
    ASSERT_FALSE(world.empty());
    // FakeGpuScreen carries no level, so this object is what the in-game menu finds as the level
    // being played. Its fields are changed below to set up each case.
    auto level = platform::create<Level>(world[0], Character::DART);
    // Each button click leaves the play screen or closes the menu, so every case starts again from
    // a new play screen with a newly opened menu.
    auto openOverPlay = [&](const char* button) {
        s.manager->loadMenu(platform::create<FakeGpuScreen>(ScreenKind::Game));
        s.settleAll();
        MenuManager::showSystemMenu();
        auto system = MenuManager::getMenuInstance<SystemMenu>();
        // A failed ASSERT returns only from this lambda, not from the test, so the checks after
        // the call still run.
        ASSERT_TRUE(system);
        system->gfx()->memberAs<QuibButton>(button)->clicked();
        s.settleAll();
    };
    openOverPlay("replayLevelButton");
    EXPECT_EQ(s.levels->loads, std::vector<int>{world[0]});
    EXPECT_EQ(s.lastArgs.character, &Character::DART);
    EXPECT_FALSE(MenuManager::getMenuInstance<SystemMenu>());

    level->levelId = 105; // the fake level list's own numbering
    openOverPlay("nextLevelButton");
    // The extra parentheses keep the macro from taking the comma inside the braces as one between
    // its own arguments.
    EXPECT_EQ(s.levels->loads, (std::vector<int>{world[0], 106}));
    level->levelId = world[0];

    // A working-folder level is read again from its own document, not loaded by its id.
    level->isLoadedFromWorkingDir = true;
    level->levelFileName = "glowmoss.xml";
    level->levelXml = LevelList::i().getLevelXml(world[0]);
    openOverPlay("replayLevelButton");
    // The count stays at the 2 loads made above, which shows that this restart did not go through
    // the level loader.
    EXPECT_EQ(s.levels->loads.size(), 2U);
    ASSERT_TRUE(s.lastArgs.level && s.lastArgs.level->level);
    // The restart must build a new Level from the stored document while keeping the folder flag
    // and the file name, so that it can be restarted the same way again.
    EXPECT_NE(s.lastArgs.level->level, level);
    EXPECT_TRUE(s.lastArgs.level->level->isLoadedFromWorkingDir);
    EXPECT_EQ(s.lastArgs.level->level->levelFileName, "glowmoss.xml");
    EXPECT_EQ(s.current()->kind(), ScreenKind::Game);
    EXPECT_EQ(s.log.errorCount(), 0) << s.log.errors();
}

// The pause belongs to the dialog: the music stops when it opens and goes on once Escape has
// closed it.
TEST(PauseDialog, HoldsTheMusicWhileItShows) {
    MenuFixture s;
    s.startMenus();
    s.press(P);
    EXPECT_TRUE(MusicHandler::paused());
    s.press(ESCAPE);
    s.settleAll();
    EXPECT_FALSE(MenuManager::getMenuInstance<PauseMenu>());
    EXPECT_FALSE(MusicHandler::paused());
}

TEST(OptionsDialog, ClearDataTakesThreeClicksAndKeepsTheLog) {
    MenuFixture s;
    s.startMenus();
    // World 3 is stored because it differs from 1, the value a reset save gives, so the reset can
    // be told from no change.
    GameCookie::i().setCurrentWorldId(3, Character::FIREBALL);
    LogCookie::i().setPrevSessions("earlier run");
    MenuManager::showOptionsMenu();
    auto options = MenuManager::getMenuInstance<OptionsMenu>();
    auto reset = options->button("resetButton");
    ASSERT_TRUE(reset);
    reset->clicked();
    EXPECT_EQ(reset->text(), "really?");
    reset->clicked();
    EXPECT_EQ(reset->text(), "you sure?");
    // Two clicks have only changed the button's text. The save is still whole until the third.
    EXPECT_EQ(GameCookie::i().getCurrentWorldId(Character::FIREBALL), 3);
    reset->clicked();
    s.settleAll();
    EXPECT_EQ(GameCookie::i().getCurrentWorldId(Character::FIREBALL), 1);
    EXPECT_EQ(LogCookie::i().prevSessions(), "earlier run");
    EXPECT_FALSE(MenuManager::getMenuInstance<OptionsMenu>());
    const auto shown = s.notices();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Progress and settings have been reset."), shown.end());
}

TEST(FeedbackForm, OnlyALongEnoughMessageWithACommonWordGoesOut) {
    const struct {
        // Length alone does not decide: "Bugs everywhere!!" has 17 characters and fails, while
        // "This is a bug" has 13 and passes. The row of blanks is trimmed to nothing before the
        // check.
        const char* message;
        bool sent;
    } cases[] = {
        {"This is a bug", true}, {"Bugs everywhere!!", false}, {"the game crashes", false},
        {"too short", false},    {"          ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptionsMenu::messageWorthSending(QuibUtils::trimSpaces(c.message)), c.sent) << c.message;

    MenuFixture s;
    s.startMenus();
    MenuManager::showOptionsMenu();
    auto options = MenuManager::getMenuInstance<OptionsMenu>();
    // The fields are left untouched, so the sender is logged as Anonymous. Four tries are enough
    // to see both a message accepted and one refused for being too many. Sending ends on the main
    // panel, hence the return to the form on each pass.
    for (int i = 0; i < 4; ++i) {
        options->showPanel("contact");
        options->sendClicked();
    }
    EXPECT_EQ(options->currentPanel(), "main");
    EXPECT_TRUE(logged("Sending email, email=Anonymous, type=feedback"));
    EXPECT_TRUE(logged("Not sending email because too many already sent."));
}

TEST(FeedbackForm, TypingStaysInTheFieldsWhileTheArrowsMoveBetweenThem) {
    MenuFixture s;
    s.startMenus();
    int keysBelow = 0;
    // The listener sits on the stage, below the form, so it counts the key events that the form
    // lets through.
    s.stage->addEventListener("keyDown", [&](platform::Event&) { ++keysBelow; });
    MenuManager::showOptionsMenu();
    auto options = MenuManager::getMenuInstance<OptionsMenu>();
    options->showPanel("contact");
    auto email = options->gfx()->find("contactPanel.email");
    auto message = options->gfx()->find("contactPanel.message");
    ASSERT_EQ(s.stage->focus(), email);
    // A typed letter arrives twice, as a key event and as text. The key must be stopped at the
    // form while the text still lands in the field.
    s.stage->keyDown('M');
    s.stage->textInput("me, 42");
    EXPECT_EQ(std::static_pointer_cast<platform::clips::TextField>(email)->text(), "me, 42");
    s.stage->keyDown(DOWN);
    EXPECT_EQ(s.stage->focus(), message);
    s.stage->keyDown(DOWN);
    EXPECT_TRUE(options->button("sendButton")->hilighted());
    // Up from the send button has to give the focus back to the message field, not merely move the
    // highlight.
    options->buttonInput(MenuManager::BUTTON_UP);
    EXPECT_EQ(s.stage->focus(), message);
    // Escape steps back one panel and leaves the dialog itself open.
    s.stage->keyDown(ESCAPE);
    EXPECT_EQ(options->currentPanel(), "main");
    EXPECT_EQ(keysBelow, 0) << "no key typed into the form reached the game";
}

TEST(MainMenuScreen, TheDeveloperListPlaysALevelOrOpensItInTheEditorWithCtrl) {
    MenuFixture s;
    // The flag is set before the menus start, because the main menu has its level list only in
    // developer mode.
    Config::DEBUG_MODE = true;
    s.startMenus();
    auto list = s.current<MainMenu>()->debugLevelSelect();
    ASSERT_TRUE(list);
    ASSERT_GT(list->itemsHolder()->numChildren(), 20);
    const int id = LevelList::i().getLevelIds(1).front();
    // The label is left empty, as the choice goes by the id alone.
    list->select({"", id});
    s.settleAll();
    EXPECT_EQ(s.levels->loads, std::vector<int>{id});
    EXPECT_EQ(s.current()->kind(), ScreenKind::Game);

    MenuManager::showMain();
    s.settleAll();
    // 17 is the key code of Ctrl. It is held during the choice, which then opens the editor
    // instead of playing the level.
    s.held.insert(17);
    s.current<MainMenu>()->debugLevelSelect()->select({"", id});
    s.settleAll();
    EXPECT_EQ(s.current()->kind(), ScreenKind::LevelEditor);
}

TEST(LevelCompleteDialog, SavesOnlyABetterTimeAndContinuesToTheNextLevelOrWorld) {
    MenuFixture s;
    s.startMenus();
    const auto& world = LevelList::i().getLevelIds(1);
    std::int32_t finish = 900;
    // The hook reads finish by reference, so changing that variable sets the time the next dialog
    // sees.
    LevelCompleteHooks::finishTime = [&finish] { return std::optional<std::int32_t>(finish); };
    auto play = [&](int id, bool workingDir = false) {
        LoadedLevel level;
        level.levelId = id;
        level.loadedFromWorkingDir = workingDir;
        level.itemName = "Glowmoss";
        s.manager->loadMenu(platform::create<FakePlayScreen>(level));
        s.settleAll();
    };
    // The saved time starts at 1000. A run of 900 beats it and is stored, and a later run of 950
    // must leave the 900 alone.
    GameCookie::i().setFinishedTime(world[0], Character::FIREBALL, 1000);
    play(world[0]);
    MenuManager::showLevelComplete();
    EXPECT_EQ(GameCookie::i().getFinishedTime(world[0], Character::FIREBALL), 900);
    s.press(ENTER);
    s.settleAll();
    EXPECT_EQ(s.levels->loads, std::vector<int>{world[1]}) << "one press continues once";

    finish = 950;
    play(world[0]);
    MenuManager::showLevelComplete();
    EXPECT_EQ(GameCookie::i().getFinishedTime(world[0], Character::FIREBALL), 900) << "a slower time is not kept";
    MenuManager::getMenuInstance<LevelCompleteMenu>()->continueClicked();
    s.settleAll();

    play(world.back());
    MenuManager::showLevelComplete();
    MenuManager::getMenuInstance<LevelCompleteMenu>()->continueClicked();
    s.settleAll();
    EXPECT_EQ(s.current()->kind(), ScreenKind::BetweenWorldsGame) << "after a world's last level";

    play(0, true);
    MenuManager::showLevelComplete();
    // The count is taken just before the click, so loads made earlier in the test do not matter.
    const auto loads = s.levels->loads.size();
    MenuManager::getMenuInstance<LevelCompleteMenu>()->retryClicked();
    s.settleAll();
    EXPECT_EQ(s.levels->loads.size(), loads) << "a level from the working folder is not restarted";
    // The hook outlives the test but refers to its local variable, so it is cleared before that
    // variable goes.
    LevelCompleteHooks::finishTime = {};
}

TEST(IdleMenus, DrawNothingAnewWhileTheyWait) {
    MenuFixture s;
    s.startMenus();
    // Each drawn piece carries the id of its raster, so an id not seen before means that something
    // was drawn again.
    auto rasters = [&] {
        std::set<std::uint64_t> ids;
        for (const auto& item : platform::clips::ClipDrawList::collect(*s.stage, platform::Matrix{}))
            ids.insert(item.raster->id);
        return ids;
    };
    for (ScreenKind kind : {ScreenKind::MainMenu, ScreenKind::Overmap}) {
        if (kind == ScreenKind::Overmap)
            openMap(s, 1);
        s.frames(15);
        // This first collection is thrown away. The one taken a frame later is the baseline, so
        // pieces drawn late in settling are not counted as new.
        rasters();
        s.frame();
        const auto settledIds = rasters();
        std::set<std::uint64_t> later;
        for (int i = 0; i < 40; ++i) {
            s.frame();
            const auto now = rasters();
            later.insert(now.begin(), now.end());
        }
        // Both sets are sorted, as set_difference needs. It keeps the ids seen during the 40
        // frames but not in the baseline, so a piece that merely disappears does not fail the
        // test.
        std::vector<std::uint64_t> fresh;
        std::set_difference(later.begin(), later.end(), settledIds.begin(), settledIds.end(),
                            std::back_inserter(fresh));
        EXPECT_TRUE(fresh.empty()) << kindName(kind) << ": " << fresh.size() << " pieces drawn again";
    }
}

TEST(OptionsDialog, FullScreenIsSavedOnlyOnceTheWindowSwitched) {
    MenuFixture s;
    s.startMenus();
    bool allowed = false, fullscreen = false;
    MenuHooks::isFullscreen = [&] { return fullscreen; };
    // Stands in for the window: it refuses until allowed is set, and its answer tells the menu
    // whether the switch took place.
    MenuHooks::setFullscreen = [&](bool on) {
        if (allowed)
            fullscreen = on;
        return allowed;
    };
    // Errors logged while the menus started are dropped, so the one counted below comes from the
    // refused switch.
    s.log.takeErrors();
    OptionsMenu::toggleFullscreen();
    EXPECT_FALSE(UserCookie::i().defaultToFullscreen());
    EXPECT_EQ(s.log.errorCount(), 1);
    const auto shown = s.notices();
    ASSERT_FALSE(shown.empty());
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // notice begins and leaves its ending free.
    EXPECT_EQ(shown.back().rfind("Fullscreen is disabled", 0), 0u);
    s.log.takeErrors();
    allowed = true;
    OptionsMenu::toggleFullscreen();
    EXPECT_TRUE(fullscreen);
    EXPECT_TRUE(UserCookie::i().defaultToFullscreen());
    // Both hooks refer to this test's local variables and must be cleared before those go.
    MenuHooks::isFullscreen = {};
    MenuHooks::setFullscreen = {};
}
