/*
 * Starts the game through the driver under different conditions, such as desktop or mobile,
 * hardware or software rendering, a blocked save folder or a lost GPU context, and checks how it
 * comes up. A test builds its driver, steps frames or passes the splash, and then reads the log,
 * the screenshots or the game's shared managers. Errors that a test provokes are announced to the
 * driver before the frames that raise them. Limits are counted in frames, at 30 to the second.
 */
#include "GameDriver.h"
#include "app/MarrowickSplash.h"
#include "core/Config.h"
#include "core/cookies/UserCookie.h"
#include "graphics/TextureManager.h"
#include "gui/skins/HandlePictures.h"
#include "platform/clips/TextField.h"
#include "platform/scene/StatsOverlay.h"
#include "screens/MenuManager.h"
#include "sounds/MusicHandler.h"
#include "sounds/SoundList.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {
/// The colour of a pixel as (red, green, blue).
std::array<int, 3> rgb(const platform::Bitmap& bitmap, int x, int y) {
    // Red sits in the top byte and the lowest byte is left out: 0x102030FF gives 16, 32 and 48.
    const auto pixel = bitmap.at(x, y);
    return {int(pixel >> 24), int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF)};
}
} // namespace

TEST(StartUp, TheSplashShowsItsBarAndLetterboxesOnResize) {
    testing_support::GameDriver game;
    game.step(3);
    ASSERT_NE(MarrowickSplash::i(), nullptr);
    EXPECT_TRUE(game.findClip("loadingBar"));
    EXPECT_TRUE(game.logged("LOADING BRACKENLOOM desktop v1.215"));
    const auto full = game.screenshot();
    const auto middle = rgb(full, 480, 100);
    EXPECT_GT(middle[0] + middle[1] + middle[2], 120) << "the splash should fill the window";

    // The 960 by 540 picture is scaled by 500 / 540 to fit the height, which makes it about 889
    // wide and leaves bars of about 155 on both sides. Column 10 is therefore in a bar and column
    // 600 in the middle of the picture.
    game.resizeWindow(1200, 500);
    const auto wide = game.screenshot();
    ASSERT_EQ(wide.width(), 1200);
    EXPECT_EQ(rgb(wide, 10, 250), (std::array<int, 3>{0, 0, 0})) << "bars left and right";
    const auto centre = rgb(wide, 600, 100);
    EXPECT_GT(centre[0] + centre[1] + centre[2], 120);
}

TEST(StartUp, TheMobileProgramStartsThroughItsDocumentClass) {
    testing_support::GameDriver game({.kind = BuildKind::Mobile});
    game.step(3);
    EXPECT_TRUE(game.logged("LOADING BRACKENLOOM (MOBILE)mobile v1.215"));
    EXPECT_TRUE(game.logged("TallowfenMobile running on Android device"));
}

TEST(StartUp, AHealthyStartClosesTheSplashByItself) {
    testing_support::GameDriver game;
    ASSERT_TRUE(game.passTheSplash());
    EXPECT_TRUE(game.logged("MarrowickRoot started"));
    // Ready, three seconds of waiting and the 31 frames of the fade.
    EXPECT_GE(game.frames(), 90u + 31u);
}

TEST(StartUp, ASaveFolderThatCannotBeMadeIsToldAndTheGamePlaysOn) {
    // A file where the save folder should be stands for a read-only or full disk.
    const auto blocked = std::filesystem::temp_directory_path() / ("marrowick-blocked-" + std::to_string(::getpid()));
    { std::ofstream(blocked) << "not a folder"; }
    {
        // The errors go in with the options, so they are already expected while the driver is
        // being built.
        testing_support::GameDriver game({.saveFolder = blocked / "saves",
                                          .expectedErrors = {"Cannot create the data folder", "hard drive failed",
                                                             "Too early to call MenuManager.showNotice"}});
        game.step(3);
        for (int frame = 0; frame < 600 && MarrowickSplash::i() && !game.findClip("startButton"); ++frame)
            game.step();
        // The loop above also ends when the splash goes away or 600 frames are over; the click
        // then finds no button and the test fails here.
        ASSERT_TRUE(game.click("startButton")) << "the splash tells the player and waits";
        ASSERT_TRUE(game.passTheSplash());
        EXPECT_TRUE(game.stepUntil([] { return MenuManager::i() != nullptr; }, 300)) << "and the game plays on";
    }
    std::filesystem::remove(blocked);
}

TEST(StartUp, SoftwareRenderingTakesTheSmallerAtlases) {
    for (const bool hardware : {true, false}) {
        testing_support::GameDriver game({.hardwareGpu = hardware});
        game.step(3);
        EXPECT_EQ(Config::softwareMode, !hardware);
        // As both drivers accept the large size, a false here shows that software mode makes the
        // choice, not the driver's limit.
        EXPECT_EQ(Config::supports4096Textures, hardware) << "both drivers take pictures of 4096 pixels";
    }
}

TEST(StartUp, TheScreenManagerTakesOverFromTheSplash) {
    testing_support::GameDriver game;
    // A new player starts with the intro.
    ASSERT_TRUE(game.passTheSplash());
    ASSERT_NE(MenuManager::i(), nullptr);
    game.step(60);
    EXPECT_TRUE(game.logged("MenuManager starting intro."));
}

TEST(StartUp, WithoutTheSplashTheScreenManagerIsMadeAtOnce) {
    testing_support::GameDriver game;
    // Set after the driver is built but before its first frame, so the start sees it from the
    // first step on.
    Config::SKIP_SPLASH = true;
    // No wait for a click or the three-second timer, and no fade.
    ASSERT_TRUE(game.stepUntil([] { return MenuManager::i() != nullptr; }, 30));
    EXPECT_EQ(MarrowickSplash::i(), nullptr);
    EXPECT_LT(game.frames(), 30u);
}

TEST(StartUp, TheSoundEffectsLoadWhileTheSplashShowsAndTheDeveloperKeysWork) {
    testing_support::GameDriver game;
    ASSERT_TRUE(game.passTheSplash());
    EXPECT_TRUE(game.logged("whilesoundloading percent: 1"));
    EXPECT_FALSE(SoundList::i().soundz().empty());
    EXPECT_EQ(SoundList::i().percentLoaded(), 1);
    EXPECT_FALSE(game.logged("Failed to start music."));

    // This build plays no music and bakes none; switched on, the music follows the settings' volume as soon as M
    // mutes it, though its tracks are missing.
    game.expectError("Couldn't load external sound/music");
    MusicHandler::setMusicDisabled(false);
    // Applies the settings' volume to the music just switched on. The volume must be above 0 and
    // the sound not muted before the key is pressed, or the 0 after it would prove nothing.
    MusicHandler::setVolume();
    ASSERT_GT(MusicHandler::musicVolume(), 0);
    ASSERT_FALSE(UserCookie::i().isMuted());
    game.pressKey(77);
    EXPECT_TRUE(UserCookie::i().isMuted());
    EXPECT_EQ(MusicHandler::musicVolume(), 0);
    // The same key switches back, and the volume of 1 shows that muting did not overwrite the
    // setting.
    game.pressKey(77);
    EXPECT_FALSE(UserCookie::i().isMuted());
    EXPECT_EQ(UserCookie::i().soundVolume(), 1);

    const auto overlays = [] {
        const auto& children = MenuManager::i()->children();
        return std::count_if(children.begin(), children.end(), [](const auto& child) {
            return std::dynamic_pointer_cast<platform::StatsOverlay>(child) != nullptr;
        });
    };
    // Standard error is caught from here until GetCapturedStderr, which ends the capture, so the
    // key press has to lie between the two.
    testing::internal::CaptureStderr();
    game.pressShifted(84);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("totalMem"), std::string::npos) << "Shift+T lists textures";
    game.pressShifted(65);
    game.pressShifted(65);
    EXPECT_EQ(overlays(), 2) << "each Shift+A adds a statistics overlay";
}

TEST(StartUp, TheMobileGamePausesInTheBackground) {
    testing_support::GameDriver game({.kind = BuildKind::Mobile});
    ASSERT_TRUE(game.passTheSplash());
    auto& activation = game.application().input().callbacks().activation;

    // Calls the callback for a change of activation directly, with false for going to the
    // background and true for coming back.
    activation(false);
    game.step();
    EXPECT_TRUE(MusicHandler::paused());
    EXPECT_FALSE(game.application().gpuRunning()) << "every game update stands still";
    EXPECT_TRUE(game.logged("Pausing the game"));
    // A new player is in the intro, which is played like a level: it waits under the pause menu.
    EXPECT_TRUE(MenuManager::isShowing(ScreenKind::PauseMenu));

    activation(true);
    // Checked without a step in between: the GPU has to run again as soon as the callback returns.
    EXPECT_TRUE(game.application().gpuRunning());
}

TEST(StartUp, AHandlerThatThrowsIsLoggedAsAnErrorAndTheGameGoesOn) {
    testing_support::GameDriver game;
    game.expectError("Uncaught error: a broken handler");
    game.expectError("Uncaught error: a broken timer");
    game.expectError("Uncaught something: ");
    game.step(2);
    auto& loop = game.application().loop();
    // This handler throws in each frame it runs in, so its handle is kept to remove it once the
    // errors are logged.
    const auto broken =
        loop.add(platform::FrameStage::NativeFrame, [] { throw std::runtime_error("a broken handler"); });
    loop.timers().start(10, 1, [](platform::Timer&) { throw std::runtime_error("a broken timer"); });
    // An int is not a std::exception and carries no message, so it is logged as "something" with
    // nothing taken from the value.
    loop.timers().start(10, 1, [](platform::Timer&) { throw 7; });
    game.step(2);
    loop.remove(broken);
    for (const char* line : {"ERROR - Uncaught error: a broken handler", "ERROR - Uncaught error: a broken timer",
                             "ERROR - Uncaught something: "})
        EXPECT_TRUE(game.logged(line)) << line;
    // Logged while the splash is up, the newest error shows in its notice box; the start goes on past it.
    const auto notice = std::dynamic_pointer_cast<platform::clips::TextField>(game.findClip("notice"));
    ASSERT_TRUE(notice);
    // Any of the three errors may be the newest, so the test looks for the word they share.
    EXPECT_NE(notice->text().find("Uncaught "), std::string::npos) << notice->text();
    EXPECT_TRUE(game.stepUntil([] { return MenuManager::i() != nullptr; }, 200));
}

TEST(StartUp, ANewGpuContextFreesOnlyTheFades) {
    testing_support::GameDriver game;
    ASSERT_TRUE(game.passTheSplash());
    auto& textures = TextureManager::i();
    // The three textures have the same size and are made the same way, so the name alone decides
    // which is freed.
    textures.blankTexture("fadeTexture", 8, 8);
    textures.blankTexture("blurredFade", 8, 8);
    textures.blankTexture("keptTexture", 8, 8);
    game.loseGpuContext();
    EXPECT_FALSE(textures.getTexture("fadeTexture"));
    EXPECT_FALSE(textures.getTexture("blurredFade"));
    EXPECT_TRUE(textures.getTexture("keptTexture"));
}

TEST(StartUp, LosingTheGpuContextAgainAndAgainKeepsMemoryFlat) {
    testing_support::GameDriver game;
    ASSERT_TRUE(game.passTheSplash());
    // Every loss makes the menus' textures, rasters and buffers again in the new context; the old context takes its
    // own with it, and nothing of the game may keep the old ones alive.
    const auto loseAndDraw = [&game](int times) {
        for (int n = 0; n < times; ++n) {
            game.loseGpuContext();
            game.step(2);
        }
    };
    // The first three losses are a warm-up, so that memory taken once and then kept is already in
    // the `before` figure.
    loseAndDraw(3);
    const auto before = platform::StatsOverlay::residentBytes();
    loseAndDraw(12);
    const auto after = platform::StatsOverlay::residentBytes();
    // 16u << 20 is 16 MiB in bytes. Over twelve losses that allows about 1.3 MiB each, so a start
    // from 200 MiB has to stay below 216; shifting right by 20 turns bytes into MiB for the
    // message.
    EXPECT_LT(after, before + (16u << 20)) << "from " << (before >> 20) << " MiB to " << (after >> 20) << " MiB";
}

TEST(StartUp, TheEditorsHandlesAreDrawnFromTheirPictures) {
    testing_support::GameDriver game;
    game.expectError("No picture for the editor handle spinHandle");
    ASSERT_TRUE(game.passTheSplash());
    for (const auto name : {HandlePictures::RESIZE, HandlePictures::ROTATE, HandlePictures::DELETE}) {
        const auto handle = HandlePictures::image(name);
        ASSERT_TRUE(handle) << name;
        EXPECT_EQ(handle->texture()->width(), HandlePictures::SIZE) << name;
        EXPECT_EQ(handle->texture(), TextureManager::i().getTexture(name)) << "drawn once, under its name";
        // Asking again gives the very same texture, compared by identity and not by its pixels.
        EXPECT_EQ(HandlePictures::image(name)->texture(), handle->texture());
    }
    // An unknown name gives null and logs the error announced at the top of the test.
    EXPECT_FALSE(HandlePictures::image("spinHandle"));
}
