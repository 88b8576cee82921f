/*
 * SDL's virtual joysticks take the place of real pads, so these tests need no hardware. A change
 * made to the virtual device becomes an SDL event, the pump passes it to the pads, and their
 * callbacks write a line that the test compares. Nothing is heard until the events are pumped.
 */
#include "platform/runtime/Gamepads.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

/// The controller's events that are waiting, handed to the pads as the frame loop's input stage does.
void pump(platform::Gamepads& pads) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
        pads.handle(event);
}

// The callbacks capture this object's address, so it must be declared before the pads and outlive
// them, and must not be moved.
struct Heard {
    std::vector<std::string> lines;

    /// What was heard since the last call, sorted, since one press may change several controls in any order.
    std::vector<std::string> take() {
        auto taken = std::exchange(lines, {});
        std::sort(taken.begin(), taken.end());
        return taken;
    }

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
    // Two axes, four buttons and one hat, attached before start() so that the pad has to be found
    // by looking for devices already present.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 1);
    ASSERT_GE(index, 0) << SDL_GetError();

    pads.start();
    pump(pads);
    ASSERT_EQ(pads.devices().size(), 1u) << "found at start and not again through the system's notice";
    const auto& pad = *pads.devices().front();
    // A copy, since it is still needed after the pad has gone.
    const std::string name = pad.name();
    EXPECT_EQ(heard.take(), (std::vector<std::string>{"added " + name}));
    ASSERT_TRUE(pad.standardLayout());
    EXPECT_EQ(pad.controls(), (std::vector<std::string>{"BUTTON_0", "BUTTON_1", "BUTTON_2", "BUTTON_3", "AXIS_0",
                                                        "AXIS_1", "HAT_0_UP", "HAT_0_DOWN", "HAT_0_LEFT", "HAT_0_RIGHT",
                                                        "A", "B", "X", "Y", "LEFTX", "LEFTY"}));

    // SDL gives a joystick for an instance id only while that device is open, so this relies on
    // the pads having opened it.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pad.id());
    // A button or axis that also has a standard name is heard under both, as with "BUTTON_2" and
    // "X"; the hat is heard under its own names only. Pressing a button that is already down
    // changes nothing and is not heard.
    const struct {
        std::function<void()> act;
        std::vector<std::string> heard;
    } steps[] = {
        {[&] { SDL_JoystickSetVirtualButton(joystick, 2, SDL_PRESSED); }, {"BUTTON_2 10", "X 10"}},
        {[&] { SDL_JoystickSetVirtualButton(joystick, 2, SDL_PRESSED); }, {}},
        {[&] { SDL_JoystickSetVirtualButton(joystick, 2, SDL_RELEASED); }, {"BUTTON_2 0", "X 0"}},
        {[&] { SDL_JoystickSetVirtualAxis(joystick, 1, -32767); }, {"AXIS_1 -10", "LEFTY -10"}},
        {[&] { SDL_JoystickSetVirtualHat(joystick, 0, SDL_HAT_LEFTUP); }, {"HAT_0_LEFT 10", "HAT_0_UP 10"}},
    };
    for (const auto& step : steps) {
        step.act();
        pump(pads);
        EXPECT_EQ(heard.take(), step.heard);
    }
    EXPECT_EQ(pad.value("LEFTY"), -1.0);
    // The pad has buttons 0 to 3, so this name is unknown to it.
    EXPECT_FALSE(pad.value("BUTTON_9"));

    SDL_JoystickDetachVirtual(index);
    // From here on the reference to the pad must not be used, because the device list is emptied.
    pump(pads);
    EXPECT_TRUE(pads.devices().empty());
    // Unplugging lets go of every control still held before the device goes.
    ASSERT_FALSE(heard.lines.empty());
    // Checked before take(), whose sorting would lose the order. Button 2 was released earlier and
    // so does not appear among the controls let go.
    EXPECT_EQ(heard.lines.back(), "removed " + name);
    EXPECT_EQ(heard.take(),
              (std::vector<std::string>{"AXIS_1 0", "HAT_0_LEFT 0", "HAT_0_UP 0", "LEFTY 0", "removed " + name}));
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
    // A second pump picks up any notice that handling the first ones queued, which must not
    // announce the pad again.
    pump(pads);
    ASSERT_EQ(pads.devices().size(), 1u);
    EXPECT_EQ(heard.lines.size(), 1u);
    // Detached and pumped so that the virtual pad does not remain for a later test in this
    // process.
    SDL_JoystickDetachVirtual(index);
    pump(pads);
}
