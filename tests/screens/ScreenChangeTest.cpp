/*
 * Runs a real MenuManager over fake screens, one stepped frame at a time, and checks the order of
 * a screen change: fade to black, swap, fade back. A test asks for a screen through loadMenu() or
 * a static call, steps part of the way with frames() or to the end with settle(), then reads
 * unload counts, display parents and the alpha of the black sheet. start() plays out the change to
 * the first world map, so the requests after it meet a manager at rest.
 */
#include "ScreenFixture.h"

#include <gtest/gtest.h>

using namespace screens_test;

TEST(ScreenChange, TheFirstScreenFadesInFromBlack) {
    ScreenFixture s;
    s.manager = MenuManager::create(s.setup());
    auto sheet = s.manager->fadeScreenGraphic();
    ASSERT_EQ(s.made[ScreenKind::Overmap], 1) << "a save with no map position starts on the map of world 1";
    // The incoming screen is already the current one when the change is requested, ten frames
    // before it is initialised.
    auto map = s.current<FakeStageScreen>();
    EXPECT_EQ(sheet->parent(), s.menuLayer) << "no outro without an outgoing screen";
    // The numbers follow from a height of 540: 15 % of it is 81, and 540 + 2 * 81 = 702.
    EXPECT_EQ(sheet->y(), -81) << "the sheet overhangs 15 % above and below";
    EXPECT_EQ(sheet->height(), 702);

    // Alpha moves by a tenth each frame: 0.5 after five frames, black at ten, 0.5 again at
    // fifteen, and the sheet is gone at twenty.
    s.frames(5);
    EXPECT_NEAR(sheet->alpha(), 0.5, 1e-9);
    EXPECT_FALSE(map->initialised());
    s.frames(5);
    EXPECT_TRUE(map->initialised()) << "swapped once black";
    EXPECT_TRUE(map->takesInput()) << "started as the black begins to lift";
    EXPECT_EQ(s.music, std::vector<std::string>{"worldmap"});
    s.frames(5);
    EXPECT_NEAR(sheet->alpha(), 0.5, 1e-9);
    EXPECT_TRUE(s.manager->changing());
    s.frames(5);
    EXPECT_EQ(sheet->parent(), nullptr);
    EXPECT_FALSE(s.manager->changing());
    EXPECT_EQ(map->contents->parent(), s.menuLayer);
}

TEST(ScreenChange, OnlyAPairOfLevelPlayScreensKeepsTheOutgoingOneLoaded) {
    // `unloads` is the count expected on the outgoing screen. LevelEditor on either side of the
    // pair is enough to force the unload.
    const struct {
        ScreenKind from, to;
        int unloads;
    } cases[] = {
        {ScreenKind::Game, ScreenKind::Game, 0},        {ScreenKind::BetweenWorldsGame, ScreenKind::Game, 0},
        {ScreenKind::Game, ScreenKind::OutroGame, 0},   {ScreenKind::LevelEditor, ScreenKind::Game, 1},
        {ScreenKind::Game, ScreenKind::LevelEditor, 1},
    };
    for (const auto& c : cases) {
        ScreenFixture s;
        s.start();
        s.manager->loadMenu(platform::create<FakeGpuScreen>(c.from));
        s.settle();
        auto outgoing = s.current<FakeGpuScreen>();
        s.manager->loadMenu(platform::create<FakeGpuScreen>(c.to));
        EXPECT_EQ(outgoing->parent().get(), s.manager.get()) << "shown through the outro and the fade";
        s.settle();
        EXPECT_EQ(outgoing->unloads, c.unloads) << kindName(c.from) << " to " << kindName(c.to);
        // Staying loaded is not staying on display: the outgoing screen leaves the manager even
        // where no unload is expected.
        EXPECT_EQ(outgoing->parent(), nullptr);
    }

    // A world map replaced by a level-play screen is unloaded at the swap.
    ScreenFixture s;
    s.start();
    auto map = s.current<FakeStageScreen>();
    s.manager->loadMenu(platform::create<FakeGpuScreen>(ScreenKind::Game));
    s.settle();
    EXPECT_EQ(map->unloads, 1);
    EXPECT_EQ(map->contents->parent(), nullptr);
    EXPECT_TRUE(s.manager->currentStageMenus().empty());
}

TEST(ScreenChange, ARequestDuringAChangeWaitsAndOnlyTheLatestRuns) {
    ScreenFixture s;
    s.start();
    auto map = s.current<FakeStageScreen>();
    s.manager->loadMenu(platform::create<FakeGpuScreen>(ScreenKind::Game));
    auto game = s.current<FakeGpuScreen>();
    // Three frames leave the change part way through its fade to black, so the requests below meet
    // it before the swap.
    s.frames(3);

    MenuManager::showMain();
    MenuManager::loadOvermap(2);
    MenuManager::showOptionsMenu();
    EXPECT_EQ(s.made[ScreenKind::MainMenu], 0) << "nothing is made while the change runs";
    EXPECT_EQ(s.made[ScreenKind::Overmap], 1);
    EXPECT_EQ(s.made[ScreenKind::OptionsMenu], 1) << "dialogs open over a change";
    EXPECT_EQ(game->unloads, 0);

    s.settle();
    EXPECT_EQ(map->unloads, 1) << "the first change still swapped and unloaded its screen";
    EXPECT_EQ(s.made[ScreenKind::MainMenu], 0) << "the older request was dropped";
    EXPECT_EQ(s.made[ScreenKind::Overmap], 2);
    // lastArgs holds the arguments of the latest factory call. The options dialog was made before
    // the waiting map, so these are the map's.
    EXPECT_EQ(s.lastArgs.worldId, 2);
    EXPECT_EQ(game->unloads, 1) << "the level-play screen is unloaded by the later change";
    EXPECT_EQ(s.current()->kind(), ScreenKind::Overmap);
    EXPECT_EQ(s.manager->numChildren(), 0) << "no screen is left behind on the display";
}

TEST(ScreenChange, ANewScreenThatLoadsSlowlyKeepsThePictureBlack) {
    ScreenFixture s;
    s.start();
    auto slow = platform::create<FakeGpuScreen>(ScreenKind::Game, true);
    s.manager->loadMenu(slow);
    // Thirty frames are three times what the fade to black needs, so only the unfinished loading
    // can be holding the picture black.
    s.frames(30);
    EXPECT_EQ(s.manager->fadeScreenGraphic()->alpha(), 1);
    EXPECT_FALSE(slow->takesInput());
    slow->finishLoading();
    EXPECT_TRUE(slow->takesInput());
    s.settle();
    EXPECT_EQ(s.manager->fadeScreenGraphic()->parent(), nullptr);
}
