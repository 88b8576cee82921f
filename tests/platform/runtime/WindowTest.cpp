#include "platform/runtime/Window.h"

#include "platform/runtime/Cursors.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/EventPump.h"
#include "platform/runtime/InputTranslator.h"

#include <gtest/gtest.h>

TEST(Window, OpensWithOpenGlEs2AndDescribesItsDriver) {
    platform::Window window({.title = "test", .width = 320, .height = 180, .hidden = true});
    EXPECT_EQ(window.size(), (platform::Vec2{320, 180}));
    EXPECT_EQ(window.drawableSize(), (platform::Vec2{320, 180}));
    EXPECT_DOUBLE_EQ(window.pixelRatio(), 1.0);
    const auto& info = window.driverInfo();
    EXPECT_EQ(info.facts().version.rfind("OpenGL ES", 0), 0u) << info.facts().version;
    EXPECT_GT(info.facts().maxTextureSize, 0);
    EXPECT_NE(info.description().find(info.facts().renderer), std::string::npos);

    EXPECT_TRUE(platform::Desktop::setClipboardText("level link"));
    EXPECT_EQ(platform::Desktop::clipboardText(), "level link");
    EXPECT_GT(platform::Desktop::screenSize().x, 0);
}

TEST(Window, TogglesFullScreenAndHearsTheGameAskToExit) {
    platform::Window window({.title = "test", .width = 320, .height = 180, .hidden = true});
    window.toggleFullscreen();
    EXPECT_TRUE(window.fullscreen());
    window.toggleFullscreen();
    EXPECT_FALSE(window.fullscreen());

    bool quit = false;
    platform::InputTranslator input({.quit = [&] { quit = true; }});
    platform::EventPump events;
    events.add([&](const SDL_Event& event) { return input.translate(event); });
    platform::Desktop::requestExit();
    EXPECT_GE(events.pump(), 1);
    EXPECT_TRUE(quit);
}

TEST(Cursors, AreShownByTheNameTheyWereAddedUnder) {
    platform::Window window({.title = "test", .width = 64, .height = 64, .hidden = true});
    platform::Cursors cursors;
    platform::Bitmap arrow(32, 32);
    for (int i = 0; i < 32; ++i)
        arrow.row(i)[i * 4 + 3] = 255;
    // The offscreen display makes no cursors; the names work all the same.
    const bool made = cursors.add("auto", arrow);
    cursors.add("button", arrow, {4, 4});
    EXPECT_FALSE(cursors.add("empty", platform::Bitmap()));

    EXPECT_TRUE(cursors.show("button"));
    EXPECT_FALSE(cursors.show("wouldBuild"));
    EXPECT_EQ(cursors.current(), "button");
    EXPECT_EQ(cursors.add("button", arrow), made) << "replacing the cursor that shows";
    EXPECT_TRUE(cursors.show("empty"));
    EXPECT_EQ(cursors.current(), "empty");
}
