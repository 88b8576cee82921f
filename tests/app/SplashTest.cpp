/*
 * Drives the loading splash by hand, from the filling bar through the notice box and the closing
 * click to the fade, then does the same for the mobile splash and for a game root that fails to
 * start. The fixture builds a splash over a native stage and a virtual clock, so a test decides
 * when time passes: frames() steps the stage and advance() runs the timers. CLOSE events, COMPLETE
 * events and calls to the root maker are counted, and the tests compare those counts before and
 * after a step. Config and the splash both keep static state, which is reset before a splash is
 * built.
 */
#include "app/MarrowickSplash.h"
#include "app/TallowfenMobile.h"
#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "platform/clips/TextField.h"
#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

namespace {
using platform::clips::Clip;

class SplashTest : public testing::Test {
protected:
    void SetUp() override {
        // Both resets come before the splash is created, so its constructor starts from default
        // statics and not from what an earlier test left.
        Config::resetVariables();
        MarrowickSplash::resetStatics();
        stage = platform::create<platform::clips::NativeStage>();
        splash = platform::create<MarrowickSplash>(MarrowickSplash::Services{
            *stage, clips, timers,
            [this] {
                // A count and not a flag, so a root made twice would show as 2.
                ++rootsMade;
                return platform::create<Clip>();
            },
            [](const std::string&) {}, "Linux", "SDL 2,26,5", [] { return std::string("now"); }});
        splash->addEventListener(MarrowickSplash::CLOSE, [this](platform::Event&) { ++closes; });
        splash->addEventListener(MarrowickSplash::COMPLETE, [this](platform::Event&) { ++completes; });
    }
    void TearDown() override {
        // The splash is taken down while the stage, clips and timers still exist; the statics go
        // last, so that nothing it logs on the way out reaches the next test.
        splash->removeSplash();
        MarrowickSplash::resetStatics();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            stage->advanceFrame();
    }
    // Moves the clock first and fires the timers after, so that a timer due exactly at the new
    // time is seen. The cast lets a test pass milliseconds as a double whatever unit
    // platform::Duration counts in.
    void advance(double ms) {
        clock.advance(std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double, std::milli>(ms)));
        timers.fireDue();
    }
    // Gives an empty string when the clip is missing or is no text field, so a broken path shows
    // up as a text mismatch and not as a crash.
    std::string statusText() const {
        auto field = std::dynamic_pointer_cast<platform::clips::TextField>(
            splash->childAt(0)->find("splashLayer.loadingBar.statusText"));
        return field ? field->text() : "";
    }

    // Order matters here: timers is built from clock, and the splash from stage, clips and timers.
    // Members are destroyed in reverse, so the fixture lets go of the splash before the services
    // it was given.
    platform::VirtualClock clock;
    platform::Timers timers{clock};
    platform::clips::ClipLibrary clips{MARROWICK_GAME_DIR "/clips"};
    std::shared_ptr<platform::clips::NativeStage> stage;
    std::shared_ptr<MarrowickSplash> splash;
    int rootsMade = 0, closes = 0, completes = 0;
};
} // namespace

// The fill depends on the step's name as well as on its own progress p. The rows are not sorted by
// fill: a finished level step gives 0.75, less than the 0.765 of a half-done sound step. A name
// the splash doesn't know gives a full bar, and so does "starting game" without its dots.
TEST(SplashProgress, EachStepFillsItsShareOfTheBar) {
    const struct {
        double p;
        const char* status;
        double fill;
    } cases[] = {{0.5, "loading game files...", 0.25},
                 {1, "loading textures...", 0.55},
                 {0.5, "loading sound...", 0.765},
                 {1, "loading level...", 0.75},
                 {0, "starting game...", 0.98},
                 {0, "ready", 1},
                 {0, "starting game", 1},
                 {0.2, "something else", 1}};
    for (const auto& [p, status, fill] : cases)
        EXPECT_NEAR(MarrowickSplash::fillFor(p, status), fill, 1e-12) << status;
}

// The scale is the smaller of width / 960 and height / 540, and the spare room is split in two and
// rounded. For 1920 x 800 that is min(2, 1.4815), so the content is 1422.2 wide and x = (1920 -
// 1422.2) / 2 = 248.9, which becomes 249. For 1024 x 768 the content is 576 high, leaving 96 above
// it.
TEST_F(SplashTest, LetterboxesTheStageToTheDesignArea) {
    const struct {
        double width, height, scale, x, y;
    } cases[] = {{1920, 800, 800.0 / 540, 249, 0}, {1024, 768, 1024.0 / 960, 0, 96}, {960, 540, 1, 0, 0}};
    for (const auto& [width, height, scale, x, y] : cases) {
        stage->setSize({width, height});
        EXPECT_NEAR(splash->scaleX(), scale, 1e-12) << width;
        EXPECT_EQ(splash->x(), x) << width;
        EXPECT_EQ(splash->y(), y) << width;
    }
}

// The first frame gets as far as the textures step and the root exists by the third. Frames alone
// don't close the splash: the three seconds run on the timers from doneLoading(), so 2999 ms gives
// no CLOSE and one more millisecond does.
TEST_F(SplashTest, MakesTheRootOnceTheFilesArePresentAndClosesThreeSecondsAfterLoading) {
    frames(1);
    EXPECT_EQ(*splash->status(), "loading textures...");
    EXPECT_EQ(rootsMade, 0);
    frames(2);
    EXPECT_EQ(rootsMade, 1);
    splash->doneLoading();
    EXPECT_EQ(statusText(), "ready");
    advance(2999);
    EXPECT_EQ(closes, 0);
    advance(1);
    EXPECT_EQ(closes, 1);
}

// A close request that comes too early is remembered. No time is advanced here, so the CLOSE comes
// from doneLoading() itself and not from the three-second timer.
TEST_F(SplashTest, AClickDuringLoadingClosesAsSoonAsLoadingIsDone) {
    splash->closeSplash();
    EXPECT_EQ(closes, 0);
    splash->doneLoading();
    EXPECT_EQ(closes, 1);
}

// A later notice replaces the text of the earlier one. With a notice up, the automatic close is
// off: 5000 ms is well past the usual 3000, and still no CLOSE is sent.
TEST_F(SplashTest, ANoticeMakesTheSplashWaitForItsStartButton) {
    splash->setNotice("first");
    splash->setNotice("second");
    auto notice =
        std::dynamic_pointer_cast<platform::clips::TextField>(splash->childAt(0)->find("splashLayer.noticeBox.notice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), "second");
    splash->doneLoading();
    advance(5000);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(splash->childAt(0)->find("splashLayer.noticeBox.startButton"));
}

// Works through real hit testing, because what matters is which clip the stage picks under the
// pointer. The two click points are searched for and not fixed, so the test doesn't depend on the
// exact layout of the box.
TEST_F(SplashTest, TheNoticeBoxKeepsItsClicksWhileTheRestOfTheSplashCloses) {
    splash->setNotice("the server is away");
    splash->doneLoading();
    auto box = splash->childAt(0)->find("splashLayer.noticeBox");
    auto button = splash->childAt(0)->find("splashLayer.noticeBox.startButton");
    ASSERT_TRUE(box && button);
    // Walks up the parents, starting with the clip itself, so a clip counts as being within
    // itself. A null target gives false.
    const auto within = [](const std::shared_ptr<Clip>& clip, const std::shared_ptr<Clip>& ancestor) {
        for (auto at = clip; at; at = at->parent())
            if (at == ancestor)
                return true;
        return false;
    };
    // A point of the box that reaches the box and not its button, and one of the splash beside the box.
    const platform::Rect area = box->bounds(nullptr);
    std::optional<platform::Vec2> onBox, beside;
    // Scans the box in steps of 4, starting 2 inside its edge. Both loops test onBox, so the first
    // fitting point ends the whole search.
    for (double y = area.y + 2; y < area.bottom() && !onBox; y += 4)
        for (double x = area.x + 2; x < area.right() && !onBox; x += 4)
            if (auto target = stage->targetAt({x, y}); within(target, box) && !within(target, button))
                onBox = platform::Vec2{x, y};
    // Three points near the corners of the 960 x 540 area; the first that hits the splash outside
    // the box is kept.
    for (const platform::Vec2 p : {platform::Vec2{20, 20}, platform::Vec2{940, 520}, platform::Vec2{20, 520}})
        if (auto target = stage->targetAt(p); !beside && within(target, splash) && !within(target, box))
            beside = p;
    ASSERT_TRUE(onBox && beside);
    const auto click = [this](platform::Vec2 p) {
        stage->pointerMove(p);
        stage->pointerDown(p);
        stage->pointerUp(p);
    };

    click(*onBox);
    EXPECT_EQ(closes, 0);
    click(*beside);
    EXPECT_EQ(closes, 1);
}

// Pins both sides of the limit: after 30 frames no COMPLETE has been sent, and the 31st sends it.
TEST_F(SplashTest, TheFadeTakesThirtyOneFramesToBlack) {
    frames(2);
    splash->startFadeOut();
    frames(30);
    EXPECT_EQ(completes, 0);
    frames(1);
    EXPECT_EQ(completes, 1);
}

// An OS name of the iPhone kind sets the iOS flag; the other two rows, Windows among them, set the
// Android flag. The flags are read right after construction, with no frame run. The first hook is
// called once by then, and again when the app is activated.
TEST(TallowfenMobile, SetsTheMobileFlagsBeforeTheSplashStarts) {
    const struct {
        const char* os;
        bool ios, android;
    } cases[] = {{"iPhone OS 17.2", true, false}, {"Linux 6.1.0", false, true}, {"Windows 11", false, true}};
    for (const auto& [os, ios, android] : cases) {
        Config::resetVariables();
        MarrowickSplash::resetStatics();
        platform::VirtualClock clock;
        platform::Timers timers{clock};
        platform::clips::ClipLibrary clips{MARROWICK_GAME_DIR "/clips"};
        auto stage = platform::create<platform::clips::NativeStage>();
        int awake = 0;
        std::function<void(bool)> activation;
        auto mobile = platform::create<TallowfenMobile>(
            MarrowickSplash::Services{*stage, clips, timers, [] { return platform::create<Clip>(); },
                                      [](const std::string&) {}, os, "SDL 2,26,5", [] { return std::string(); }},
            TallowfenMobile::Hooks{
                [&awake] { ++awake; },
                [&activation](std::function<void(bool)> handler) { activation = std::move(handler); },
                {},
                {}});
        EXPECT_TRUE(Config::MOBILE_VERSION);
        EXPECT_EQ(Config::OS_IOS, ios) << os;
        EXPECT_EQ(Config::OS_ANDROID, android) << os;
        EXPECT_EQ(awake, 1);
        // Calling an empty std::function would throw, so the test stops here if no handler was
        // registered.
        ASSERT_TRUE(activation);
        activation(true);
        EXPECT_EQ(awake, 2);
        EXPECT_NE(MarrowickSplash::logText().find("LOADING BRACKENLOOM (MOBILE)desktop v1.215"), std::string::npos);
        mobile->removeSplash();
    }
    // The mobile flags are static and would otherwise stay set for the tests that follow.
    Config::resetVariables();
}

// The version is read as major.minor, so "SDL 2,26,5" gives 2.26 and the last part is dropped.
// From 2.0 up, the notice carries the exception's own message; below that, or with no number at
// all, it asks for an upgrade instead. An unreadable version is nullopt from the parser but
// appears as 0 in the text.
TEST(SplashRootFailure, ATooOldOrUnreadableRuntimeGetsTheUpgradeNotice) {
    const struct {
        const char* runtime;
        std::optional<double> version;
        const char* notice;
    } cases[] = {
        {"SDL 2,26,5", 2.26, "ERROR - no window"},
        {"SDL 1,2,15", 1.2,
         "ERROR - This game requires runtime version 2.0 or higher, and this computer has version 1.2."
         "\n\nYou can download an upgrade from https://example.org/runtime."},
        {"SDL", std::nullopt,
         "ERROR - This game requires runtime version 2.0 or higher, and this computer has version 0."
         "\n\nYou can download an upgrade from https://example.org/runtime."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarrowickSplash::runtimeVersionNumber(c.runtime), c.version) << c.runtime;
        Config::resetVariables();
        MarrowickSplash::resetStatics();
        platform::VirtualClock clock;
        platform::Timers timers{clock};
        platform::clips::ClipLibrary clips{MARROWICK_GAME_DIR "/clips"};
        auto stage = platform::create<platform::clips::NativeStage>();
        // The lambda needs its return type spelled out: its body only throws, so the type would be
        // deduced as void and would not fit the root maker.
        auto splash = platform::create<MarrowickSplash>(MarrowickSplash::Services{
            *stage, clips, timers, []() -> std::shared_ptr<Clip> { throw std::runtime_error("no window"); },
            [](const std::string&) {}, "Linux", c.runtime, [] { return std::string("now"); },
            "https://example.org/runtime"});
        // Three frames are what the splash needs to reach the root maker, which throws here.
        for (int i = 0; i < 3; ++i)
            stage->advanceFrame();
        auto notice = std::dynamic_pointer_cast<platform::clips::TextField>(
            splash->childAt(0)->find("splashLayer.noticeBox.notice"));
        ASSERT_TRUE(notice) << c.runtime;
        EXPECT_EQ(notice->text(), c.notice) << c.runtime;
        EXPECT_NE(MarrowickSplash::logText().find("Failed to initialize the game."), std::string::npos);
        splash->removeSplash();
        MarrowickSplash::resetStatics();
    }
}
