#include "app/Application.h"
#include "app/Marrowick.h"
#include "app/MarrowickSplash.h"
#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "gui/input/InputContainer.h"
#include "gui/input/InputDevices.h"
#include "platform/runtime/Clock.h"
#include "platform/scene/DisplayEvents.h"
#include "platform/scene/Quad.h"
#include "platform/scene/Stage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

/// The real root and splash on an offscreen window, with texture and sound loads that finish when the test says.
class RootLoading : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string pattern = (std::filesystem::temp_directory_path() / "marrowick-root-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        saves = pattern;
        Application::Options options;
        options.gameFolder = MARROWICK_GAME_DIR;
        options.dataFolder = saves;
        options.clock = &clock;
        options.driverFacts =
            platform::DriverFacts{"Marrowick test rig", "test GPU", "OpenGL ES 2.0", "OpenGL ES GLSL ES 1.00", 8192};
        options.console = [](std::string_view) {};
        options.openAudio = [] { return std::unique_ptr<platform::audio::AudioDevice>(); };
        application = std::make_unique<Application>(std::move(options));

        Config::resetVariables();
        Config::ASSETS_DIRECTORY = std::string(MARROWICK_GAME_DIR) + "/";
        MarrowickRoot::Loads loads;
        loads.textures = [this](int, std::function<void()> complete) { texturesDone = std::move(complete); };
        loads.soundFraction = [this] { return soundFraction; };
        loads.makeScreenManager = [] { return platform::create<platform::Sprite>(); };
        auto& app = *application;
        splash = platform::create<MarrowickSplash>(MarrowickSplash::Services{
            app.nativeStage(), app.clips(), app.loop().timers(),
            [&app, loads] {
                auto root = platform::create<Marrowick>(app, loads);
                app.nativeStage().addChildAt(root, 0);
                return std::static_pointer_cast<platform::clips::Clip>(root);
            },
            [](const std::string&) {}, "Linux", "SDL 2,26,5", [] { return std::string("now"); }});
        // Up to the sound step, with both loads still running.
        for (int i = 0; i < 10 && !texturesDone; ++i)
            step();
        ASSERT_TRUE(texturesDone);
        step();
        ASSERT_EQ(*splash->status(), MarrowickSplash::STATUS_SOUND);
    }
    void TearDown() override {
        splash.reset();
        application.reset();
        LogUtils::reset();
        std::error_code ignored;
        std::filesystem::remove_all(saves, ignored);
    }
    void step() {
        clock.advance(std::chrono::duration_cast<platform::Duration>(std::chrono::seconds(1)) / 30);
        application->runFrame();
    }
    double barFill() const {
        auto bar = splash->childAt(0)->find("splashLayer.loadingBar.progressBar");
        return bar ? bar->scaleX() : -1;
    }

    platform::VirtualClock clock;
    std::filesystem::path saves;
    std::unique_ptr<Application> application;
    std::shared_ptr<MarrowickSplash> splash;
    std::function<void()> texturesDone;
    double soundFraction = 0.5;
};

TEST_F(RootLoading, SoundDoneBeforeTexturesWaitsOnTheLevelAtThreeQuarters) {
    soundFraction = 1;
    step();
    EXPECT_EQ(*splash->status(), MarrowickSplash::STATUS_LOADING_LEVEL);
    EXPECT_NEAR(barFill(), 0.75, 1e-9);
    step();
    EXPECT_EQ(*splash->status(), MarrowickSplash::STATUS_LOADING_LEVEL);
    texturesDone();
    EXPECT_EQ(*splash->status(), MarrowickSplash::STATUS_COMPLETE);
}

TEST_F(RootLoading, TexturesDoneBeforeSoundFinishOnTheSecondTickAfterTheSound) {
    texturesDone();
    EXPECT_EQ(*splash->status(), MarrowickSplash::STATUS_SOUND) << "the sound is still loading";
    // Count the hub's ticks from the one in which the sound is found complete.
    int ticks = 0, readyAt = 0;
    auto hub = InputContainer::shared();
    auto listener = hub->addEventListener(platform::EnterFrameEvent::ENTER_FRAME, [&](platform::Event&) { ++ticks; });
    soundFraction = 1;
    for (int i = 0; i < 5 && readyAt == 0; ++i) {
        step();
        if (*splash->status() == MarrowickSplash::STATUS_COMPLETE)
            readyAt = ticks;
    }
    hub->removeEventListener(platform::EnterFrameEvent::ENTER_FRAME, listener);
    EXPECT_EQ(readyAt, 3) << "the tick that finds the sound, then two more";
}

} // namespace

// A press and release on the native overlay's empty space reach the GPU layer as one touch: begun, then ended once.
TEST_F(RootLoading, APointerReleaseEndsTheGpuLayersTouchOnce) {
    auto pad = platform::create<platform::Quad>(200, 200, 0x336699);
    application->gpuStage().addChild(pad);
    std::vector<platform::TouchPhase> phases;
    application->gpuStage().addEventListener(platform::TouchEvent::TOUCH, [&phases](platform::Event& e) {
        for (const auto& touch : static_cast<platform::TouchEvent&>(e).touches())
            phases.push_back(touch.phase);
    });
    auto& overlay = application->nativeStage();
    overlay.pointerMove({50, 50});
    overlay.pointerDown({50, 50});
    overlay.pointerUp({50, 50});
    step();
    const std::vector<platform::TouchPhase> expected{platform::TouchPhase::Hover, platform::TouchPhase::Began,
                                                     platform::TouchPhase::Ended};
    EXPECT_EQ(phases, expected);
}
