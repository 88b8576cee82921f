#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Gamepad;
}

/// What the gamepad handling needs of one connected controller.
class GamepadDevice {
public:
    virtual ~GamepadDevice() = default;

    virtual std::int32_t id() const = 0;
    virtual std::string name() const = 0;
    /// The runtime's control ids ("BUTTON_3", "HAT_0_UP"...).
    virtual std::vector<std::string> controls() const = 0;
    /// The system's standard layout of this device, as "name:control" pairs separated by commas ("a:b0,dpup:h0.1");
    /// none when the system does not know the device.
    virtual std::optional<std::string> layout() const = 0;
};

/// A controller of the runtime, with the system's layout database behind it.
class RuntimeGamepad : public GamepadDevice {
public:
    explicit RuntimeGamepad(const platform::Gamepad& pad) : _pad(pad) {}

    std::int32_t id() const override;
    std::string name() const override;
    std::vector<std::string> controls() const override;
    std::optional<std::string> layout() const override;

private:
    const platform::Gamepad& _pad;
};

/// Keeps the system's layout database loaded for as long as it lives.
class GamepadLayouts {
public:
    GamepadLayouts();
    ~GamepadLayouts();
    GamepadLayouts(const GamepadLayouts&) = delete;
    GamepadLayouts& operator=(const GamepadLayouts&) = delete;

    bool loaded() const { return _loaded; }

private:
    bool _loaded;
};
