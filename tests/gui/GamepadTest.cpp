/*
 * Feeds control changes to the gamepad manager and checks which key codes come out of its
 * callback. Most tests use scripted pads that merely describe themselves, while the last attaches
 * an SDL virtual joystick and pumps events through the runtime. In the fixture, connect hands the
 * pads to the manager, press sends a 1 and then a 0, and the codes gather in keys. The manager
 * keeps static state, so the fixture resets it after each test.
 */
#include "LogCapture.h"
#include "core/Config.h"
#include "gui/input/GamepadManager.h"
#include "platform/runtime/Gamepads.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// A controller with the runtime's control ids and, for one the system knows, its standard layout.
class FakePad : public GamepadDevice {
public:
    FakePad(std::int32_t id, std::string name, std::optional<std::string> layout = std::nullopt)
        : _id(id), _name(std::move(name)), _layout(std::move(layout)) {
        // The ids run up to and including BUTTON_100, because the OUYA test presses buttons in the
        // nineties and 100 itself.
        for (int button = 0; button <= 100; ++button)
            _controls.push_back("BUTTON_" + std::to_string(button));
        for (const char* hat : {"HAT_0_UP", "HAT_0_DOWN", "HAT_0_LEFT", "HAT_0_RIGHT", "AXIS_0", "AXIS_1"})
            _controls.emplace_back(hat);
    }
    std::int32_t id() const override { return _id; }
    std::string name() const override { return _name; }
    std::vector<std::string> controls() const override { return _controls; }
    std::optional<std::string> layout() const override { return _layout; }

private:
    std::int32_t _id;
    std::string _name;
    std::optional<std::string> _layout;
    std::vector<std::string> _controls;
};

class Gamepad : public ::testing::Test {
public:
    // The key callback set by the constructor captures this fixture, so the manager is reset
    // before the fixture goes away.
    ~Gamepad() override { GamepadManager::reset(); }

protected:
    Gamepad() {
        LogUtils::init();
        GamepadManager::setKeyCallback([this](int key) { keys.push_back(key); });
    }
    /// Every line logged in the test, information included.
    static std::string logged() { return LogUtils::logTextString().value_or(""); }

    // Pads are handed over as raw pointers, so each one must outlive the presses a test sends for
    // it.
    void connect(std::initializer_list<const GamepadDevice*> devices) {
        const std::vector<const GamepadDevice*> list(devices);
        GamepadManager::initDevice(list);
    }
    /// Presses and releases a control, as a button does.
    void press(const GamepadDevice& pad, const std::string& control) {
        GamepadManager::controlChanged(&pad, control, 1);
        GamepadManager::controlChanged(&pad, control, 0);
    }

    testing_support::LogCapture log;
    std::vector<int> keys;
};

constexpr int BACK = Config::keys::DEVICE_BACK, MENU = Config::keys::DEVICE_MENU, CONFIRM = 13;

TEST(GamepadMaps, ChoosesAMapByTheTextInTheDeviceName) {
    const struct {
        const char* name;
        const GamepadManagerMap& map;
    } cases[] = {
        {"Xbox 360 Controller", GamepadManagerMap::xbox360()},
        {"Wireless Xbox 360 Controller (PC)", GamepadManagerMap::xbox360()},
        {"Microsoft X-Box 360 pad", GamepadManagerMap::xbox360Microsoft()},
        {"Generic   USB  Joystick  ", GamepadManagerMap::generic()},
        {"Generic USB Joystick", GamepadManagerMap::xbox360()},
        {"Sony PLAYSTATION(R)3 Controller", GamepadManagerMap::playstation()},
        {"Sony playstation pad", GamepadManagerMap::xbox360()},
        {"OUYA Game Controller", GamepadManagerMap::ouya()},
        {"", GamepadManagerMap::xbox360()},
    };
    testing_support::LogCapture log;
    LogUtils::init();
    // Maps are compared by address, so getByName has to return the shared instance and not an
    // equal copy. Matching heeds case and spacing: PLAYSTATION finds its map, while playstation
    // falls back to the xbox360 one, as does the joystick name written with single spaces.
    for (const auto& [name, map] : cases)
        EXPECT_EQ(&GamepadManager::getByName(name), &map) << name;
    EXPECT_NE(LogUtils::logTextString()->find(
                  "InputManagerMap could not identify controller, returning xbox360 Sony playstation"),
              std::string::npos);
}

TEST_F(Gamepad, PressesBecomeKeyCodesAndReleasesNothing) {
    const FakePad pad(1, "Xbox 360 Controller");
    connect({&pad});
    const struct {
        const char* control;
        std::vector<int> keys;
    } cases[] = {{"BUTTON_16", {38}},   {"BUTTON_17", {40}},     {"BUTTON_18", {37}},  {"BUTTON_19", {39}},
                 {"BUTTON_7", {BACK}},  {"BUTTON_4", {CONFIRM}}, {"BUTTON_6", {BACK}}, {"BUTTON_5", {BACK}},
                 {"BUTTON_12", {BACK}}, {"BUTTON_13", {MENU}},   {"BUTTON_0", {}},     {"AXIS_0", {}}};
    // The expected list covers press and release together, so a release that sent a code would
    // show up as a second entry. BUTTON_0 and AXIS_0 have no key in this map and must yield an
    // empty list.
    for (const auto& [control, expected] : cases) {
        keys.clear();
        press(pad, control);
        EXPECT_EQ(keys, expected) << control;
    }
    // Both the top face button and the back control say so.
    EXPECT_NE(logged().find("Gamepad BACK pressed BUTTON_7"), std::string::npos);
    EXPECT_NE(logged().find("Gamepad BACK pressed BUTTON_12"), std::string::npos);
}

TEST_F(Gamepad, EveryNonZeroChangeIsAPressAndSetUpAgainAddsNoSecond) {
    const FakePad pad(1, "Xbox 360 Controller");
    connect({&pad});
    connect({&pad});
    // Both 0.5 and 0.8 count as presses, since any value other than zero does and no held state is
    // kept in between. If the second connect had added another listener, four codes would arrive
    // instead of two.
    GamepadManager::controlChanged(&pad, "BUTTON_4", 0.5);
    GamepadManager::controlChanged(&pad, "BUTTON_4", 0.8);
    GamepadManager::controlChanged(&pad, "BUTTON_4", 0);
    EXPECT_EQ(keys, (std::vector<int>{CONFIRM, CONFIRM}));
}

TEST_F(Gamepad, OnlyTheFirstDeviceIsHeard) {
    const FakePad first(1, "Xbox 360 Controller"), second(2, "Xbox 360 Controller");
    connect({&first, &second});
    // This pad has the same name as the first and so the same map; it is silent because of its
    // place in the list.
    press(second, "BUTTON_16");
    EXPECT_TRUE(keys.empty());
    press(first, "BUTTON_16");
    EXPECT_EQ(keys, std::vector<int>{38});
}

TEST_F(Gamepad, OuyaHasNoBackOrMenuControl) {
    const FakePad pad(1, "OUYA Game Controller");
    connect({&pad});
    for (const char* control : {"BUTTON_100", "BUTTON_96", "BUTTON_99", "BUTTON_97", "BUTTON_12", "BUTTON_13"})
        press(pad, control);
    // Six presses give four codes: 100 is back, 96 confirms, and 99 and 97 are back again. Buttons
    // 12 and 13, which mean back and menu on the xbox360 map, give nothing here.
    EXPECT_EQ(keys, (std::vector<int>{BACK, CONFIRM, BACK, BACK}));
}

TEST_F(Gamepad, PadsTheSystemKnowsAreReadThroughTheirLayout) {
    // A name no map knows: the layout decides, so the d-pad on a hat and start on button 7 still work.
    const FakePad pad(1, "Some Arcade Pad",
                      "03000000aaaa0000bbbb000000000000,Some Arcade Pad,a:b0,b:b1,x:b2,y:b3,back:b6,guide:b8,start:b7,"
                      "dpup:h0.1,dpright:h0.2,dpdown:h0.4,dpleft:h0.8,leftx:a0,lefty:a1,platform:Linux,");
    connect({&pad});
    for (const char* control : {"HAT_0_UP", "HAT_0_RIGHT", "HAT_0_DOWN", "HAT_0_LEFT", "BUTTON_0", "BUTTON_1",
                                "BUTTON_3", "BUTTON_6", "BUTTON_7", "BUTTON_8", "BUTTON_16", "AXIS_0"})
        press(pad, control);
    // Read against the layout, the hat gives 38, 39, 40 and 37, a gives confirm, then b, y and
    // back each give BACK, and start gives MENU. The guide button is merely logged. BUTTON_16,
    // which the layout does not name, and the left stick's axis yield no key.
    EXPECT_EQ(keys, (std::vector<int>{38, 39, 40, 37, CONFIRM, BACK, BACK, BACK, MENU}));
    EXPECT_NE(logged().find("Gamepad HOME pressed BUTTON_8"), std::string::npos);
    EXPECT_EQ(GamepadManager::mappedControl(pad, "BUTTON_7"), "start");
}

TEST_F(Gamepad, ARuntimePadTheSystemKnowsDrivesTheMenusWhateverItsName) {
    platform::Gamepads pads;
    ASSERT_TRUE(pads.supported());
    // The pad has two axes, fifteen buttons and no hat, so its d-pad presses have to come from
    // buttons 11 and 12.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 15, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    int heardBefore = 0;
    // This listener is installed before initialize, which has to pass changes on to it as well as
    // handle them itself.
    pads.callbacks().changed = [&heardBefore](const platform::Gamepad&, const std::string&, double) { ++heardBefore; };
    // Set up twice on one runtime: every press still arrives once, and the earlier listener hears each change once.
    GamepadManager::initialize(pads, [this](int key) { keys.push_back(key); });
    GamepadManager::initialize(pads, [this](int key) { keys.push_back(key); });
    const auto pump = [&pads] {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            pads.handle(event);
    };
    pads.start();
    pump();
    ASSERT_EQ(pads.devices().size(), 1u);
    ASSERT_TRUE(RuntimeGamepad(*pads.devices().front()).layout());

    // SDL finds a joystick by instance id only while it is open, so this relies on the runtime
    // having opened the pad by now.
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(pads.devices().front()->id());
    // The system's virtual pad lays its buttons out as a, b, x, y, back, guide, start, ..., dpup, dpdown.
    for (const int button : {11, 12, 0, 6, 1}) {
        SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
        // A virtual button turns into an event when SDL updates its joysticks. Without a pump
        // between press and release the two would cancel out and no press would be seen.
        pump();
        SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED);
        pump();
    }
    SDL_JoystickDetachVirtual(index);
    pump();
    // One code for each button in the order pressed: 11 is up, 12 is down, 0 is a, 6 is start and
    // 1 is b.
    EXPECT_EQ(keys, (std::vector<int>{38, 40, CONFIRM, MENU, BACK}));
    EXPECT_GT(heardBefore, 0);
}

} // namespace
