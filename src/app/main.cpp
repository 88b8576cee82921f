// The desktop game: for now its window, its 30 Hz loop and the letterboxed design area.

#include "platform/base/Color.h"
#include "platform/runtime/Desktop.h"
#include "platform/runtime/EventPump.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Gamepads.h"
#include "platform/runtime/InputTranslator.h"
#include "platform/runtime/Window.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <exception>

namespace {

constexpr double designWidth = 960;
constexpr double designHeight = 540;
constexpr platform::Color backdrop = platform::Color::rgb(0x1d1538);

void log(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

/// The largest 960 x 540 area that fits the drawable, centred, with bars on the two other sides.
platform::Rect letterbox(platform::Vec2 drawable) {
    if (drawable.x / drawable.y > designWidth / designHeight) {
        const double width = designWidth * drawable.y / designHeight;
        return {std::floor((drawable.x - width) / 2 + 0.5), 0, width, drawable.y};
    }
    const double height = designHeight * drawable.x / designWidth;
    return {0, std::floor((drawable.y - height) / 2 + 0.5), drawable.x, height};
}

void draw(const platform::Window& window) {
    const auto drawable = window.drawableSize();
    glViewport(0, 0, GLsizei(drawable.x), GLsizei(drawable.y));
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const auto area = letterbox(drawable);
    // GL counts rows from the bottom.
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(area.x), GLint(drawable.y - area.bottom()), GLsizei(std::lround(area.width)),
              GLsizei(std::lround(area.height)));
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

int run() {
    log(fmt::format("Starting Marrowick on {} runtime {}", platform::Desktop::osName(),
                    platform::Desktop::runtimeVersion()));
    platform::Window window({.title = "Marrowick", .width = int(designWidth), .height = int(designHeight)});
    log("Graphics driver: " + window.driverInfo().description());
    platform::Desktop::keepAwake();

    platform::SteadyClock clock;
    platform::FrameLoop loop(clock, log);

    platform::InputTranslator input(
        {.resize =
             [](const platform::input::ResizeEvent& resized) {
                 log(fmt::format("Window resized to {} x {} pixels", resized.drawableSize.x, resized.drawableSize.y));
             },
         .activation = [](bool active) { log(active ? "Activated" : "Deactivated"); },
         .quit = [&loop] { loop.quit(); }});
    input.setSurface(window.size(), window.drawableSize());
    platform::Gamepads pads(
        {.added = [](const platform::Gamepad& pad) { log("Found game controller " + pad.name()); }});
    pads.start();

    platform::EventPump events;
    events.setLog(log);
    events.add([&input](const SDL_Event& event) { return input.translate(event); });
    events.add([&pads](const SDL_Event& event) { return pads.handle(event); });

    loop.add(platform::FrameStage::Input, [&events] { events.pump(); });
    loop.add(platform::FrameStage::Draw, [&window] {
        draw(window);
        window.swap();
    });
    loop.run();
    log(fmt::format("Closed after {} frames", loop.frames()));
    return 0;
}

} // namespace

int main() {
    try {
        return run();
    } catch (const platform::WindowError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Marrowick stopped: %s\n", error.what());
        return 1;
    }
}
