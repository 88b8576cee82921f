/*
 * Pins the byte layout of recorded input actions, their way back through deserialize(), and the
 * exception thrown for each kind of bad input.
 */
#include "core/input/InputAction.h"

#include <gtest/gtest.h>

// Four bytes of kind (2), four of tick (7) and two of text length (3), high byte first, then the
// text with no terminator.
TEST(InputAction, AGameEventActionTakesTenBytesAndItsText) {
    ByteBuffer buffer;
    GameEventAction(7, "abc").serialize(buffer);
    const std::vector<uint8_t> expected{0, 0, 0, 2, 0, 0, 0, 7, 0, 3, 'a', 'b', 'c'};
    EXPECT_EQ(buffer.bytes(), expected);
}

TEST(InputAction, EveryKindReadsBackAsWritten) {
    ByteBuffer buffer;
    MouseAction(3, {12.5, -4}, MouseAction::MOUSE_DOWN).serialize(buffer);
    KeyboardAction(4, 32, KeyboardAction::KEY_UP).serialize(buffer);
    GameEventAction(5, "pause").serialize(buffer);
    // The mouse action takes 28 bytes, the key action 16, and the game event 10 plus the 5 letters
    // of "pause".
    EXPECT_EQ(buffer.bytes().size(), 28u + 16u + 15u);
    // Writing left the position at the end, so it is rewound; the three reads then follow each
    // other, each starting where the last one stopped.
    buffer.setPosition(0);
    const auto mouse = InputAction::deserialize(buffer);
    const auto key = InputAction::deserialize(buffer);
    const auto game = InputAction::deserialize(buffer);
    const auto* m = dynamic_cast<const MouseAction*>(mouse.get());
    const auto* k = dynamic_cast<const KeyboardAction*>(key.get());
    const auto* g = dynamic_cast<const GameEventAction*>(game.get());
    ASSERT_TRUE(m && k && g);
    EXPECT_EQ(m->tick, 3);
    EXPECT_EQ(m->pos, (platform::Vec2{12.5, -4}));
    EXPECT_EQ(m->type, MouseAction::MOUSE_DOWN);
    EXPECT_EQ(k->keyCode, 32);
    EXPECT_EQ(k->type, KeyboardAction::KEY_UP);
    EXPECT_EQ(g->eventCode, "pause");
    EXPECT_EQ(k->toString(), "key t:4 1 k32");
}

TEST(InputAction, UnknownKindsAndShortBuffersThrow) {
    ByteBuffer buffer;
    buffer.writeInt(3);
    buffer.writeInt(0);
    buffer.setPosition(0);
    // EXPECT_THROW checks the exception's type but not its text, so the inner catch compares the
    // message and throws on.
    EXPECT_THROW(
        {
            try {
                InputAction::deserialize(buffer);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "unrecognised actionType id: 3");
                throw;
            }
        },
        std::invalid_argument);
    // The kind is complete, but two bytes are left where the next int needs four.
    ByteBuffer shortBuffer(std::vector<uint8_t>{0, 0, 0, 1, 0, 0});
    EXPECT_THROW(InputAction::deserialize(shortBuffer), std::out_of_range);
    // The base class has no written form of its own, so serializing it directly is a logic error.
    EXPECT_THROW(InputAction(1).serialize(buffer), std::logic_error);
}
