/*
 * Opens real windows through SDL and checks what the classes around them report. The failure cases
 * need a process whose graphics libraries are not yet loaded, so they run as death tests that hand
 * back an exit code and a line on stderr. The other tests open a hidden window in this process and
 * use Desktop, EventPump, InputTranslator or Cursors while it is open.
 */
#include "platform/runtime/Window.h"

#include "platform/runtime/Cursors.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/EventPump.h"
#include "platform/runtime/InputTranslator.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

/// Opens a window in a fresh copy of this test program, whose graphics libraries have read nothing yet, after
/// `prepare` has set up its surroundings. The copy exits with 3 and prints the text when it gets `WindowError`.
[[noreturn]] void openWindowAfter(void (*prepare)()) {
    // The environment has to be changed before the Window is built, because SDL and the GL loader
    // read these variables while they start up.
    prepare();
    try {
        platform::Window window({.title = "Puzzler", .width = 64, .height = 64, .hidden = true});
    } catch (const platform::WindowError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::exit(3);
    }
    // Exit code 0 means that the window opened after all, which fails the expectation of code 3.
    std::exit(0);
}

} // namespace

TEST(Window, WithoutADisplayOrUsableGlItFailsWithAMessageForThePlayer) {
    // The "threadsafe" style runs the test program anew for the child instead of going on from a
    // plain fork, which would inherit libraries that are already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // `message` is a regular expression searched for in the child's stderr, hence the escaped
    // brackets and full stop. The `.+` demands some detail from the driver between the brackets.
    const struct {
        const char* what;
        void (*prepare)();
        const char* message;
    } cases[] = {
        {"no X display",
         [] {
             ::setenv("SDL_VIDEODRIVER", "x11", 1);
             ::unsetenv("DISPLAY");
         },
         "Puzzler found no display to open its window on"},
        {"no usable GL driver", [] { ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/vendor.json", 1); },
         "Puzzler could not open a window with OpenGL ES 2 \\(.+\\)\\. Please install or update the driver"},
    };
    for (const auto& c : cases)
        EXPECT_EXIT(openWindowAfter(c.prepare), testing::ExitedWithCode(3), c.message) << c.what;
}

TEST(Window, OpensWithOpenGlEs2AndDescribesItsDriver) {
    platform::Window window({.title = "test", .width = 320, .height = 180, .hidden = true});
    EXPECT_EQ(window.size(), (platform::Vec2{320, 180}));
    EXPECT_EQ(window.drawableSize(), (platform::Vec2{320, 180}));
    EXPECT_DOUBLE_EQ(window.pixelRatio(), 1.0);
    const auto& info = window.driverInfo();
    // `rfind` with position 0 can match at the very start and nowhere else, so this is a prefix
    // test.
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
    // `requestExit` leaves an event in the queue, and the `quit` callback runs when the pump hands
    // that event to the translator. The count is a lower bound because SDL may have queued window
    // events of its own.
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
    // An empty bitmap makes no cursor and gives false, but its name is still registered:
    // `show("empty")` succeeds further down.
    EXPECT_FALSE(cursors.add("empty", platform::Bitmap()));

    EXPECT_TRUE(cursors.show("button"));
    // An unknown name is refused and leaves the current cursor as it was, so `current()` still
    // gives "button".
    EXPECT_FALSE(cursors.show("wouldBuild"));
    EXPECT_EQ(cursors.current(), "button");
    // Compared with `made` rather than true, since it depends on the display whether a cursor can
    // be made at all.
    EXPECT_EQ(cursors.add("button", arrow), made) << "replacing the cursor that shows";
    EXPECT_TRUE(cursors.show("empty"));
    EXPECT_EQ(cursors.current(), "empty");
}
