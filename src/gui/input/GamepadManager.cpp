/*
 * Turns controller changes into key presses for a single callback. Starting it hooks two listeners
 * into the runtime: a new pad leads to initDevice, which records the controls worth hearing, and a
 * changed control leads to controlChanged, which drops unrecorded ones and looks the rest up in a
 * table of presses. Controls are compared by the system's button names when the device has a
 * standard layout, and by the runtime's own ids otherwise. All state sits in one static object
 * shared by these calls.
 */
#include "gui/input/GamepadManager.h"

#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "platform/runtime/Gamepads.h"

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

struct State {
    GamepadManager::KeyCallback doKey;
    /// The (device, control) pairs listened to.
    std::set<std::pair<std::int32_t, std::string>> listening;
    // Held here so that the layout database stays loaded between calls, until reset or a new start
    // replaces it.
    std::unique_ptr<GamepadLayouts> layouts;
};

// Built on first use, so it does not depend on the order in which static objects are initialized.
State& state() {
    static State current;
    return current;
}

/// The runtime's control id of one element of the system's layout ("b3", "h0.4"), or nothing for an axis: an
/// analogue stick would send a press for every change of its value.
std::optional<std::string> runtimeControl(std::string_view element) {
    // The size test requires at least one character after the letter. "b3" becomes "BUTTON_3".
    if (element.size() > 1 && element[0] == 'b')
        return "BUTTON_" + std::string(element.substr(1));
    const auto dot = element.find('.');
    if (element.size() > 1 && element[0] == 'h' && dot != std::string_view::npos) {
        // For "h0.4" the dot is at 2, so the hat is "0", the mask is "4" and the result is
        // "HAT_0_DOWN". A mask that combines directions, such as "3", is not in the table and
        // gives nothing.
        const std::string hat(element.substr(1, dot - 1));
        const std::string_view mask = element.substr(dot + 1);
        static const std::map<std::string_view, std::string_view> directions{
            {"1", "UP"}, {"2", "RIGHT"}, {"4", "DOWN"}, {"8", "LEFT"}};
        if (const auto found = directions.find(mask); found != directions.end())
            return "HAT_" + hat + "_" + std::string(found->second);
    }
    return std::nullopt;
}

/// The system's button name for each runtime control id of a device's layout.
std::map<std::string, std::string> namesByControl(std::string_view layout) {
    std::map<std::string, std::string> names;
    while (!layout.empty()) {
        const auto comma = layout.find(',');
        const std::string_view entry = layout.substr(0, comma);
        // The last entry has no comma after it, and emptying the view there ends the loop.
        layout = comma == std::string_view::npos ? std::string_view{} : layout.substr(comma + 1);
        const auto colon = entry.find(':');
        // Skips entries that are not pairs, such as the GUID and the device name at the start of
        // an SDL mapping.
        if (colon == std::string_view::npos)
            continue;
        // If two names lead to the same control, emplace keeps the first.
        if (auto control = runtimeControl(entry.substr(colon + 1)))
            names.emplace(std::move(*control), std::string(entry.substr(0, colon)));
    }
    return names;
}

// Must make the same choice as mappedControl: a device with a layout is compared by the system's
// names, one without by raw control ids. If the two disagreed, no field would match as intended.
const GamepadManagerMap& mapOf(const GamepadDevice& device) {
    return device.layout() ? GamepadManagerMap::gameController() : GamepadManager::getByName(device.name());
}

struct Press {
    // A pointer to a member, so that one table of presses serves every controller map.
    std::string GamepadManagerMap::*field = nullptr;
    // Empty for a control that is logged but sends no key.
    std::optional<int> keyCode;
    const char* log = nullptr;
};

// The first field equal to the control decides; the face buttons other than the bottom one all go back.
const Press presses[] = {
    {&GamepadManagerMap::up, Config::keys::UP, "Gamepad UP pressed "},
    {&GamepadManagerMap::down, Config::keys::DOWN, "Gamepad DOWN pressed "},
    {&GamepadManagerMap::left, Config::keys::LEFT, "Gamepad LEFT pressed "},
    {&GamepadManagerMap::right, Config::keys::RIGHT, "Gamepad RIGHT pressed "},
    {&GamepadManagerMap::buttonTopY, Config::KEYS_BACK[0], "Gamepad BACK pressed "},
    {&GamepadManagerMap::buttonBottomA, Config::KEYS_DO_ACTION[0], "Gamepad CONFIRM pressed "},
    {&GamepadManagerMap::buttonLeftX, Config::KEYS_BACK[0], "Gamepad BACKX pressed "},
    {&GamepadManagerMap::buttonRightB, Config::KEYS_BACK[0], "Gamepad BACKB pressed "},
    {&GamepadManagerMap::back, Config::KEYS_BACK[0], "Gamepad BACK pressed "},
    {&GamepadManagerMap::home, std::nullopt, "Gamepad HOME pressed "},
    {&GamepadManagerMap::menu, Config::KEYS_MENU[0], "Gamepad MENU3 pressed "},
};

// The wrappers refer to the runtime's pads and do not own them, so they are made for immediate
// use.
std::vector<std::unique_ptr<RuntimeGamepad>> wrap(const platform::Gamepads& gamepads) {
    std::vector<std::unique_ptr<RuntimeGamepad>> wrapped;
    for (const auto& pad : gamepads.devices())
        wrapped.push_back(std::make_unique<RuntimeGamepad>(*pad));
    return wrapped;
}

// The wrappers die when this returns; initDevice may use the pointers during the call, and it
// stores ids and control names, not pointers.
void initRuntimeDevices(const platform::Gamepads& gamepads) {
    const auto wrapped = wrap(gamepads);
    std::vector<const GamepadDevice*> devices;
    devices.reserve(wrapped.size());
    for (const auto& pad : wrapped)
        devices.push_back(pad.get());
    GamepadManager::initDevice(devices);
}

/// The manager's listener of pads coming and going, after the one that was there before it.
struct AddedListener {
    platform::Gamepads* runtime;
    std::function<void(const platform::Gamepad&)> before;
    void operator()(const platform::Gamepad& pad) const {
        if (before)
            before(pad);
        initRuntimeDevices(*runtime);
    }
};

/// The manager's listener of controls, after the one that was there before it.
struct ChangedListener {
    std::function<void(const platform::Gamepad&, const std::string&, double)> before;
    void operator()(const platform::Gamepad& pad, const std::string& control, double value) const {
        if (before)
            before(pad, control, value);
        // A temporary wrapper is enough, since controlChanged does not keep the pointer.
        const RuntimeGamepad device(pad);
        GamepadManager::controlChanged(&device, control, value);
    }
};

/// The listener that was there before the manager's: the current one, or, when that is the manager's own, the one
/// it chained onto.
template <class Listener, class Function>
Function earlier(const Function& current) {
    // On a second start the stored function is the manager's own, and its `before` is taken over.
    // Chaining onto the whole listener instead would run the manager's part twice. The result is a
    // copy, so the caller can overwrite the stored function.
    if (const auto* own = current.template target<Listener>())
        return own->before;
    return current;
}

} // namespace

// The key callback is stored even if controllers turn out to be unsupported. Standard exceptions
// are logged and do not reach the caller.
void GamepadManager::initialize(platform::Gamepads& gamepads, KeyCallback doKey) {
    try {
        setKeyCallback(std::move(doKey));
        LogUtils::log(std::string("Game controllers supported: ") + (gamepads.supported() ? "true" : "false"));
        if (!gamepads.supported()) {
            LogUtils::log("Game controllers are not supported on this device");
            return;
        }
        // Loaded before the devices are examined, because their layouts are read from it. On a
        // restart the new object is made before the old one is destroyed, so SDL's count does not
        // drop to zero in between.
        state().layouts = std::make_unique<GamepadLayouts>();
        // Whoever heard the runtime's notices before still hears them, first; a second start replaces the
        // manager's own listeners instead of adding to them, so that a press is delivered once.
        auto& callbacks = gamepads.callbacks();
        callbacks.added = AddedListener{&gamepads, earlier<AddedListener>(callbacks.added)};
        callbacks.changed = ChangedListener{earlier<ChangedListener>(callbacks.changed)};
        initRuntimeDevices(gamepads);
    } catch (const std::exception& error) {
        LogUtils::logError("Failed to initialize InputManager ", error);
    }
}

void GamepadManager::setKeyCallback(KeyCallback doKey) {
    state().doKey = std::move(doKey);
}

// Looks for each map's id inside the device name, with case mattering; the first match in the list
// wins. An unnamed or unknown device gets the xbox360 map.
const GamepadManagerMap& GamepadManager::getByName(std::string_view name) {
    for (const auto& map : GamepadManagerMap::ALL_MAPS())
        if (!name.empty() && name.find(map.idString) != std::string_view::npos)
            return map;
    LogUtils::log("InputManagerMap could not identify controller, returning xbox360 " + std::string(name));
    return GamepadManagerMap::xbox360();
}

// Without a layout the control id comes back unchanged. With one, a control the layout does not
// name gives an empty string, which controlChanged treats as no match.
std::string GamepadManager::mappedControl(const GamepadDevice& device, const std::string& control) {
    const auto layout = device.layout();
    if (!layout)
        return control;
    const auto names = namesByControl(*layout);
    const auto found = names.find(control);
    return found == names.end() ? std::string() : found->second;
}

// Sets up the first device in the list and no other. It runs again whenever a pad is added, so it
// has to cope with controls it already knows.
void GamepadManager::initDevice(std::span<const GamepadDevice* const> devices) {
    if (devices.empty()) {
        LogUtils::log("No game controllers connected");
        return;
    }
    LogUtils::log("Found " + std::to_string(devices.size()) + " game controllers");
    // Returning before anything is recorded also silences later changes, as controlChanged accepts
    // recorded pairs only.
    if (Config::IS_AMAZON) {
        LogUtils::log("Skipping game controllers on Amazon devices");
        return;
    }
    const GamepadDevice* device = devices.front();
    if (device == nullptr) {
        LogUtils::log("The first game controller could not be opened");
        return;
    }
    const auto controls = device->controls();
    LogUtils::log("Found a gamepad controller " + device->name());
    LogUtils::log("\tid " + std::to_string(device->id()) + ", name " + device->name() + ", controls " +
                  std::to_string(controls.size()) + (device->layout() ? ", standard layout" : ", no standard layout"));
    const GamepadManagerMap& map = mapOf(*device);
    for (const auto& control : controls) {
        if (!map.isImportantControl(mappedControl(*device, control)))
            continue;
        // The insertion reports false for a pair already in the set, which keeps repeated runs
        // from logging it again.
        if (state().listening.emplace(device->id(), control).second)
            LogUtils::log("Listening for controller events on " + control);
    }
}

void GamepadManager::controlChanged(const GamepadDevice* device, const std::string& control, double value) {
    if (device == nullptr) {
        LogUtils::log("A controller's change came without its device");
        return;
    }
    // Checked first, because the steps below look the layout up again and parse it, too much work
    // for changes nobody listens to.
    if (!state().listening.contains({device->id(), control}))
        return;
    // A release: the pad has no key-up.
    if (value == 0)
        return;
    const GamepadManagerMap& map = mapOf(*device);
    const std::string mapped = mappedControl(*device, control);
    for (const auto& press : presses) {
        // The empty test keeps a control without a name from matching a map field that is left
        // empty.
        if (mapped.empty() || map.*press.field != mapped)
            continue;
        LogUtils::log(press.log + control);
        if (press.keyCode && state().doKey)
            state().doKey(*press.keyCode);
        return;
    }
}

// Drops the callback and the recorded pairs and releases the layout database. The listeners placed
// in the runtime stay there.
void GamepadManager::reset() {
    state() = State{};
}
