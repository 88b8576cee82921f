/*
 * These tests walk through the real menus as a player would, first by keys, then by pointer, and
 * last across a simulated restart. A key or click goes in, frames run until the screens have
 * settled, and the test then looks up the current screen or dialog by type. The fixture records
 * level loads, music and sounds, so a journey can be checked by its effects as well as by what is
 * on screen. The pointer test also draws the stage and samples a few pixels.
 */
#include "MenuFixture.h"
#include "core/cookies/GraphicsCookie.h"
#include "core/cookies/UserCookie.h"
#include "gui/widgets/FiveStars.h"
#include "screens/menus/Dialogs.h"
#include "screens/menus/MainMenu.h"
#include "screens/menus/OptionsMenu.h"
#include "screens/menus/SystemMenu.h"
#include "screens/menus/overmap/Avatar.h"
#include "screens/menus/overmap/MapPip.h"
#include "screens/menus/overmap/Overmap.h"

#include <gtest/gtest.h>

using namespace screens_test;

namespace {
constexpr int ENTER = 13, ESCAPE = 27, RIGHT = 39, DOWN = 40, P = 80;

// Looks the dialog up anew on each call and gives null once it is closed, so a test can use it for
// both the open and the closed state.
template <class T>
std::shared_ptr<T> dialog() {
    return MenuManager::getMenuInstance<T>();
}

/// A named child of a shown screen, looked for through the whole menu layer.
std::shared_ptr<platform::clips::Clip> named(MenuFixture& s, const std::string& name) {
    // The first visible match wins. Hidden clips must be skipped because a name can occur more
    // than once, as with "cancelButton" in the options dialog and its panels. The result is null
    // if nothing matches, which click() turns into false.
    std::shared_ptr<platform::clips::Clip> found;
    s.menuLayer->forEach([&](platform::clips::Clip& clip) {
        if (!found && clip.name() == name && clip.visible())
            found = std::static_pointer_cast<platform::clips::Clip>(clip.shared_from_this());
    });
    return found;
}
} // namespace

TEST(MenuJourney, KeysLeadFromTheMainMenuThroughPlayAndEveryDialogAndBack) {
    MenuFixture s;
    s.startMenus();
    ASSERT_TRUE(s.current<MainMenu>());

    s.press(ENTER); // nothing highlighted: the carousel's world opens
    s.settleAll();
    auto map = s.current<Overmap>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->worldId, 1);
    EXPECT_EQ(s.music.back(), "worldmap");

    s.press(RIGHT); // pip 1 lies to the right of the start pip
    // The avatar needs several frames to reach the next pip, and Enter must come after it has
    // arrived.
    s.frames(6);
    ASSERT_EQ(map->avatar()->currentPip()->index(), 1);
    s.press(ENTER);
    s.settleAll();
    ASSERT_EQ(s.current()->kind(), ScreenKind::Game);
    // Pips count from 1 and the level list from 0, so pip 1 plays the front entry.
    EXPECT_EQ(s.levels->loads.back(), LevelList::i().getLevelIds(1).front());

    s.press(P);
    ASSERT_TRUE(dialog<PauseMenu>());
    s.press(ENTER); // resume
    s.settleAll();
    EXPECT_FALSE(dialog<PauseMenu>());

    s.press(ESCAPE); // the back key in play opens the in-game menu
    ASSERT_TRUE(dialog<SystemMenu>());
    s.press(DOWN); // the first press only highlights "To map"
    s.press(RIGHT);
    EXPECT_EQ(dialog<SystemMenu>()->selectedButton()->name(), "nextLevelButton");
    // Down leads from the next-level button to the options button, which Enter then clicks.
    s.press(DOWN);
    s.press(ENTER);
    s.settleAll();
    ASSERT_TRUE(dialog<OptionsMenu>()) << "options replaces the in-game menu";
    EXPECT_FALSE(dialog<SystemMenu>());
    EXPECT_FALSE(dialog<OptionsMenu>()->button("resetButton")) << "clear data is offered over the main menu only";
    s.press(ESCAPE);
    s.settleAll();
    EXPECT_FALSE(dialog<OptionsMenu>());

    // The in-game menu opens anew with nothing highlighted, so Enter clicks its first button
    // straight away.
    s.press(ESCAPE);
    s.press(ENTER); // "To map"
    s.settleAll();
    ASSERT_TRUE(s.current<Overmap>());
    s.press(ESCAPE); // the back key on the map shows the main menu
    s.settleAll();
    ASSERT_TRUE(s.current<MainMenu>());

    // The first press merely highlights the starting button; the second moves down and Right then
    // reaches the credits.
    s.press(DOWN);
    s.press(DOWN);
    s.press(RIGHT);
    s.press(ENTER);
    auto credits = dialog<CreditsMenu>();
    ASSERT_TRUE(credits);
    s.frames(3);
    // Enter switches between the credits and the testers without closing the dialog, so the same
    // pointer can be checked both times.
    s.press(ENTER);
    EXPECT_TRUE(credits->showingTesters());
    s.press(ENTER);
    EXPECT_FALSE(credits->showingTesters());
    s.press(ESCAPE);
    s.settleAll();
    EXPECT_FALSE(dialog<CreditsMenu>());
    EXPECT_TRUE(s.current<MainMenu>());
    // A clean log matters here because failures in a click are caught and logged, and would not
    // otherwise stop the test.
    EXPECT_EQ(s.log.errorCount(), 0) << s.log.errors();
}

TEST(MenuJourney, ThePointerDoesTheSameAndEveryScreenIsDrawn) {
    MenuFixture s;
    MenuPicture picture(s.stage);
    s.startMenus();
    s.frames(12);
    const auto main = picture.take("menus-main.png");
    // The checks compare colours with a margin instead of exact values, so small differences in
    // drawing don't matter.
    const auto options = MenuPicture::rgb(main, 36, 512), sky = MenuPicture::rgb(main, 480, 30);
    EXPECT_GT(options[0], 200) << "the options button is drawn, pink, over the sky";
    EXPECT_GT(options[0], options[1] + 40);
    EXPECT_LT(sky[0] + sky[1] + sky[2], options[0] + options[1] + options[2]);

    ASSERT_TRUE(s.click(named(s, "optionsButton")));
    ASSERT_TRUE(dialog<OptionsMenu>());
    s.frames(3);
    picture.take("menus-options.png");
    ASSERT_TRUE(s.click(named(s, "graphicsButton")));
    EXPECT_EQ(dialog<OptionsMenu>()->currentPanel(), "graphics");
    picture.take("menus-graphics.png");
    // The same button name is used twice: the first click leaves the graphics panel, the second
    // closes the whole dialog.
    ASSERT_TRUE(s.click(named(s, "cancelButton")));
    EXPECT_EQ(dialog<OptionsMenu>()->currentPanel(), "main") << "closing a sub-panel returns to the main one";
    ASSERT_TRUE(s.click(named(s, "cancelButton")));
    s.settleAll();
    EXPECT_FALSE(dialog<OptionsMenu>());

    ASSERT_TRUE(s.click(named(s, "creditsButton")));
    s.frames(3);
    picture.take("menus-credits.png");
    ASSERT_TRUE(s.click(named(s, "testersButton")));
    picture.take("menus-thanks.png");
    ASSERT_TRUE(s.click(named(s, "cancelButton")));
    s.settleAll();

    ASSERT_TRUE(s.click(named(s, "worldNext")));
    s.frames(12);
    EXPECT_EQ(s.current<MainMenu>()->currentWorld(), 2);
    ASSERT_TRUE(s.click(named(s, "whaleDummyButton")));
    s.settleAll();
    auto map = s.current<Overmap>();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->worldId, 2);
    s.frames(3);
    picture.take("menus-map2.png");

    // Pip 3 corresponds to index 2 of world 2's level list, the entry expected below.
    ASSERT_TRUE(s.click(map->getPip(3)->gfx()));
    EXPECT_EQ(s.sounds.back(), "mapClick");
    s.frames(12);
    s.settleAll();
    ASSERT_EQ(s.current()->kind(), ScreenKind::Game) << "arriving on a clicked pip starts its level";
    EXPECT_EQ(s.levels->loads.back(), LevelList::i().getLevelIds(2)[2]);

    MenuManager::showSystemMenu();
    s.frames(3);
    const auto system = picture.take("menus-system.png");
    const auto panel = MenuPicture::rgb(system, 480, 400);
    EXPECT_GT(panel[2], panel[1] + 20) << "the dialog's dark violet panel covers the map";
    ASSERT_TRUE(s.click(named(s, "replayLevelButton")));
    s.settleAll();
    // Two loads in total: one from arriving on the pip and one from the restart.
    EXPECT_EQ(s.levels->loads.size(), 2u) << "restart plays the same level again";
    EXPECT_EQ(s.levels->loads.back(), LevelList::i().getLevelIds(2)[2]);

    s.press(P);
    s.frames(3);
    picture.take("menus-pause.png");
    ASSERT_TRUE(s.click(named(s, "unPauseButton")));
    s.settleAll();
    EXPECT_FALSE(dialog<PauseMenu>());
    EXPECT_EQ(s.log.errorCount(), 0) << s.log.errors();
}

// The values are changed through the dialog, then read through fresh cookie objects, and the music
// volume at last in a newly opened dialog.
TEST(MenuJourney, VolumesAndGraphicsOptionsSurviveARestart) {
    MenuFixture s;
    s.startMenus();
    MenuManager::showOptionsMenu();
    s.frames(3);
    auto options = dialog<OptionsMenu>();
    ASSERT_TRUE(options);
    // Clicking the music label mutes the music, so the volume drops to 0.
    ASSERT_TRUE(s.click(named(s, "labelMusic")));
    EXPECT_EQ(UserCookie::i().musicVolume(), 0);
    ASSERT_TRUE(s.click(named(s, "graphicsButton")));
    auto showTime = options->button(GraphicsCookie::SHOW_TIME);
    ASSERT_TRUE(showTime);
    const int before = showTime->selectedState();
    ASSERT_TRUE(s.click(showTime));
    // The button steps through three states and wraps around: 0 to 1, 1 to 2, and 2 back to 0.
    EXPECT_EQ(showTime->selectedState(), (before + 1) % 3);

    // The run ends; the next one reads the stores from disk.
    MenuManager::reset();
    // Destroying the singletons throws away the values held in memory, so the next i() has to load
    // them from the save folder, which the fixture keeps until its own end.
    platform::Singletons::destroyAll();
    EXPECT_EQ(UserCookie::i().musicVolume(), 0);
    EXPECT_EQ(GraphicsCookie::i().getUserOverride(GraphicsCookie::SHOW_TIME), (before + 1) % 3);
    s.startMenus();
    MenuManager::showOptionsMenu();
    ASSERT_TRUE(dialog<OptionsMenu>());
    // The slider has to take its position from the saved volume, which the cookie checks above
    // don't show.
    EXPECT_EQ(dialog<OptionsMenu>()->musicVolume()->value(), 0);
}
