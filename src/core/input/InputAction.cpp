/*
 * Turns input actions into bytes and back. Writing puts a common prefix of kind and tick before
 * the fields of the subclass; reading takes that prefix first and uses the kind to pick the
 * subclass that reads the rest. Each reader must take its fields in the order and width its writer
 * used, or every later action in the buffer is misread.
 */
#include "core/input/InputAction.h"

#include "core/utils/LogText.h"

#include <stdexcept>

namespace {
// Lies outside the real kind codes, so the base class can't be mistaken for one of them.
constexpr int32_t NO_KIND = -1;
} // namespace

std::unique_ptr<InputAction> InputAction::deserialize(ByteBuffer& buffer) {
    const int32_t kind = buffer.readInt();
    const int32_t tick = buffer.readInt();
    switch (kind) {
    case MOUSE: return MouseAction::constructFromByteArray(tick, buffer);
    case KEYBOARD: return KeyboardAction::constructFromByteArray(tick, buffer);
    case GAME_EVENT: return GameEventAction::constructFromByteArray(tick, buffer);
    default: throw std::invalid_argument("unrecognised actionType id: " + logText::of(kind));
    }
}

void InputAction::serialize(ByteBuffer& buffer) const {
    // Checked before any write, so a refused action leaves no half-written prefix.
    if (kind() == NO_KIND)
        throw std::logic_error("unrecognised InputAction sub-class");
    buffer.writeInt(kind());
    buffer.writeInt(tick);
    writeFields(buffer);
}

int32_t InputAction::kind() const {
    return NO_KIND;
}

std::string InputAction::toString() const {
    return "t:" + logText::of(tick);
}

std::unique_ptr<MouseAction> MouseAction::constructFromByteArray(int32_t tick, ByteBuffer& buffer) {
    // Read into locals because the order in which function arguments are evaluated is not fixed. A
    // mouse action takes 28 bytes: 8 of prefix, two doubles and a four-byte type.
    const double x = buffer.readDouble();
    const double y = buffer.readDouble();
    const int32_t type = buffer.readInt();
    return std::make_unique<MouseAction>(tick, platform::Vec2{x, y}, type);
}

void MouseAction::writeFields(ByteBuffer& buffer) const {
    buffer.writeDouble(pos.x);
    buffer.writeDouble(pos.y);
    buffer.writeInt(type);
}

std::string MouseAction::toString() const {
    return "mouse " + InputAction::toString() + " " + logText::of(type) + " pos" + logText::of(pos);
}

std::unique_ptr<KeyboardAction> KeyboardAction::constructFromByteArray(int32_t tick, ByteBuffer& buffer) {
    // Both fields are four-byte integers, so swapping the two reads would raise no error and
    // simply exchange key and type.
    const int32_t keyCode = buffer.readInt();
    const int32_t type = buffer.readInt();
    return std::make_unique<KeyboardAction>(tick, keyCode, type);
}

void KeyboardAction::writeFields(ByteBuffer& buffer) const {
    buffer.writeInt(keyCode);
    buffer.writeInt(type);
}

std::string KeyboardAction::toString() const {
    return "key " + InputAction::toString() + " " + logText::of(type) + " k" + logText::of(keyCode);
}

std::unique_ptr<GameEventAction> GameEventAction::constructFromByteArray(int32_t tick, ByteBuffer& buffer) {
    return std::make_unique<GameEventAction>(tick, buffer.readUtf());
}
