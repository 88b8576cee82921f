#pragma once

#include "core/input/ByteBuffer.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// One timed input of a recording: a pointer, key or game-event action at a game tick, with a binary form of
/// a kind code, the tick and the kind's fields.
class InputAction {
public:
    static constexpr int32_t MOUSE = 0;
    static constexpr int32_t KEYBOARD = 1;
    static constexpr int32_t GAME_EVENT = 2;

    explicit InputAction(int32_t tick) : tick(tick) {}
    virtual ~InputAction() = default;

    /// Reads one action at the buffer's position; an unknown kind code throws.
    static std::unique_ptr<InputAction> deserialize(ByteBuffer& buffer);
    /// Writes the kind code, the tick and the kind's fields; a plain action has no binary form and throws.
    void serialize(ByteBuffer& buffer) const;
    virtual std::string toString() const;

    int32_t tick;

protected:
    virtual int32_t kind() const;
    virtual void writeFields(ByteBuffer&) const {}
};

class MouseAction : public InputAction {
public:
    static constexpr int32_t MOUSE_MOVE = 0, MOUSE_DOWN = 1, MOUSE_UP = 2, CLICK = 3;

    MouseAction(int32_t tick, platform::Vec2 pos, int32_t type) : InputAction(tick), pos(pos), type(type) {}
    static std::unique_ptr<MouseAction> constructFromByteArray(int32_t tick, ByteBuffer& buffer);
    std::string toString() const override;

    platform::Vec2 pos;
    int32_t type;

protected:
    int32_t kind() const override { return MOUSE; }
    void writeFields(ByteBuffer& buffer) const override;
};

class KeyboardAction : public InputAction {
public:
    static constexpr int32_t KEY_DOWN = 0, KEY_UP = 1;

    KeyboardAction(int32_t tick, int32_t keyCode, int32_t type) : InputAction(tick), keyCode(keyCode), type(type) {}
    static std::unique_ptr<KeyboardAction> constructFromByteArray(int32_t tick, ByteBuffer& buffer);
    std::string toString() const override;

    int32_t keyCode;
    int32_t type;

protected:
    int32_t kind() const override { return KEYBOARD; }
    void writeFields(ByteBuffer& buffer) const override;
};

class GameEventAction : public InputAction {
public:
    GameEventAction(int32_t tick, std::string eventCode) : InputAction(tick), eventCode(std::move(eventCode)) {}
    static std::unique_ptr<GameEventAction> constructFromByteArray(int32_t tick, ByteBuffer& buffer);

    std::string eventCode;

protected:
    int32_t kind() const override { return GAME_EVENT; }
    void writeFields(ByteBuffer& buffer) const override { buffer.writeUtf(eventCode); }
};

/// A recording's header; it has no fields and takes no bytes.
struct Header {
    static Header deserialize(ByteBuffer&) { return {}; }
    void serialize(ByteBuffer&) const {}
};

/// One recording of timed input actions.
class Playtest {
public:
    Playtest(std::vector<std::shared_ptr<const InputAction>> actions, Header header)
        : _actions(std::move(actions)), _header(header) {}

    const std::vector<std::shared_ptr<const InputAction>>& actions() const { return _actions; }
    const Header& header() const { return _header; }

private:
    std::vector<std::shared_ptr<const InputAction>> _actions;
    Header _header;
};
