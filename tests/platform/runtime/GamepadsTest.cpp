#include "platform/runtime/Gamepads.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The controller's events that are waiting, handed to the pads as the frame loop's input stage does.
void pump(platform::Gamepads& pads) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        pads.handle(event);
}

struct Heard {
    std::vector<std::string> lines;

    platform::Gamepads::Callbacks callbacks() {
        return {.added = [this](const platform::Gamepad& pad) { lines.push_back("added " + pad.name()); },
                .removed = [this](const platform::Gamepad& pad) { lines.push_back("removed " + pad.name()); },
                .changed = [this](const platform::Gamepad&, const std::string& control,
                                  double value) { lines.push_back(control + " " + std::to_string(int(value * 10))); }};
    }
};

} // namespace

TEST(Gamepads, APadPresentAtStartIsFoundAndItsControlsAreHeard) {
    Heard heard;
    platform::Gamepads pads(heard.callbacks());
    ASSERT_TRUE(pads.supported());
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    ASSERT_GE(index, 0) << SDL_GetError();

    pads.start();
    pump(pads);
    ASSERT_EQ(pads.devices().size(), 1u) << "found at start and not again through the system's notice";
    const auto& pad = *pads.devices().front();
    EXPECT_EQ(pad.controls(),
              (std::vector<std::string>{"BUTTON_0", "BUTTON_1", "BUTTON_2", "BUTTON_3", "AXIS_0", "AXIS_1", "HAT_0_UP",
                                        "HAT_0_DOWN", "HAT_0_LEFT", "HAT_0_RIGHT"}));

    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad.id());
    SDL_JoystickSetVirtualButton(joystick, 2, SDL_PRESSED);
    pump(pads);
    EXPECT_EQ(pad.value("BUTTON_2"), 1.0);
    SDL_JoystickSetVirtualButton(joystick, 2, SDL_RELEASED);
    pump(pads);
    SDL_JoystickSetVirtualAxis(joystick, 1, -32767);
    pump(pads);
    SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_LEFTUP);
    pump(pads);
    EXPECT_EQ(pad.value("AXIS_1"), -1.0);
    EXPECT_FALSE(pad.value("BUTTON_9"));
    const std::string name = pad.name();

    SDL_JoystickDetachVirtual(index);
    pump(pads);
    EXPECT_TRUE(pads.devices().empty());
    // Unplugging lets go of every control still held before the device goes.
    EXPECT_EQ(heard.lines,
              (std::vector<std::string>{"added " + name, "BUTTON_2 10", "BUTTON_2 0", "AXIS_1 -10", "HAT_0_UP 10",
                                        "HAT_0_LEFT 10", "AXIS_1 0", "HAT_0_UP 0", "HAT_0_LEFT 0", "removed " + name}));
}

TEST(Gamepads, APadConnectedLaterIsAnnouncedOnce) {
    Heard heard;
    platform::Gamepads pads(heard.callbacks());
    pads.start();
    pump(pads);
    EXPECT_TRUE(heard.lines.empty());

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 0, 2, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    pump(pads);
    pump(pads);
    ASSERT_EQ(pads.devices().size(), 1u);
    EXPECT_EQ(heard.lines.size(), 1u);
    SDL_JoystickDetachVirtual(index);
    pump(pads);
}
