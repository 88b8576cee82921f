/*
 * Hand-made SDL events are fed to the translator one at a time, and its callbacks record what
 * would reach the game. The translator keeps state between events, namely the held mouse button,
 * the held keys and the surface size, so the order of the events matters. Callbacks that a test
 * does not set are left empty. The return value tells whether an event is of a kind the translator
 * deals with, even when no callback follows.
 */
#include "platform/runtime/InputTranslator.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::InputTranslator;
using platform::input::TouchEvent;

namespace {

// The device id 0 stands for an ordinary mouse here; SDL_TOUCH_MOUSEID marks events that SDL makes
// up from a finger. Zeroing the event first keeps unset fields from holding chance values.
SDL_Event mouseButton(bool down, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.which = which;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    // The tests expect this id back in the touch event. SDL gives finger positions as fractions of
    // the window, from 0 to 1, not as pixels.
    event.tfinger.fingerId = 3;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event key(bool down, SDL_Keycode sym, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// For a size change the two data fields carry the new width and height; the focus events leave
// them at 0.
SDL_Event windowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

const char* name(platform::input::TouchEvent::Phase phase) {
    switch (phase) {
    case platform::input::TouchEvent::Phase::Began: return "began";
    case platform::input::TouchEvent::Phase::Moved: return "moved";
    case platform::input::TouchEvent::Phase::Ended: return "ended";
    case platform::input::TouchEvent::Phase::Hover: return "hover";
    }
    return "?";
}

} // namespace

TEST(InputTranslator, AMouseReleaseIsExactlyOneTouchEnd) {
    std::vector<std::string> touches;
    int pointerEvents = 0;
    InputTranslator input(
        {.pointer = [&](const platform::input::PointerEvent&) { ++pointerEvents; },
         .touch = [&](const platform::input::TouchEvent& t) { touches.emplace_back(name(t.phase)); }});
    // Movement is a hover while the left button is up and a move while it is down. Neither the
    // right button nor a release without a press makes a touch, so the second left release adds
    // nothing.
    const SDL_Event events[] = {
        mouseMotion(5, 5),
        mouseButton(false, SDL_BUTTON_LEFT, 5, 5), // pressed outside the window, released inside
        mouseButton(true, SDL_BUTTON_LEFT, 10, 10),
        mouseMotion(12, 10),
        mouseButton(true, SDL_BUTTON_RIGHT, 12, 10),
        mouseButton(false, SDL_BUTTON_RIGHT, 12, 10),
        mouseButton(false, SDL_BUTTON_LEFT, 12, 10),
        mouseButton(false, SDL_BUTTON_LEFT, 12, 10),
        mouseButton(true, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID), // made up from a finger
        mouseButton(false, SDL_BUTTON_LEFT, 1, 1, SDL_TOUCH_MOUSEID),
        mouseMotion(14, 10),
    };
    for (const auto& event : events)
        EXPECT_TRUE(input.translate(event));
    // Of the eleven events the two made up from a finger are dropped, which leaves nine for the
    // pointer. They still return true, as they were recognised.
    EXPECT_EQ(touches, (std::vector<std::string>{"hover", "began", "moved", "ended", "hover"}));
    EXPECT_EQ(pointerEvents, 9);
}

TEST(InputTranslator, PointersAndFingersArePlacedInDrawablePixels) {
    std::vector<platform::input::TouchEvent> touches;
    std::vector<platform::input::PointerEvent> pointers;
    InputTranslator input({.pointer = [&](const platform::input::PointerEvent& p) { pointers.push_back(p); },
                           .touch = [&](const platform::input::TouchEvent& t) { touches.push_back(t); }});
    // Two drawable pixels to a window unit on both axes. The mouse at (10, 20) lands on (20, 40),
    // and the finger at (0.5, 0.25) on (0.5 * 1920, 0.25 * 1080) = (960, 270).
    input.setSurface({960, 540}, {1920, 1080});

    input.translate(mouseButton(true, SDL_BUTTON_LEFT, 10, 20));
    input.translate(finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    input.translate(finger(SDL_FINGERUP, 0.5f, 0.25f));

    ASSERT_EQ(pointers.size(), 1u) << "fingers come as touches only";
    EXPECT_EQ(pointers[0].position, (platform::Vec2{20, 40}));
    ASSERT_EQ(touches.size(), 3u);
    // Index 0 is the touch made from the mouse press; the finger's two follow it.
    EXPECT_EQ(touches[1].position, (platform::Vec2{960, 270}));
    EXPECT_FALSE(touches[1].mouse);
    EXPECT_EQ(touches[1].id, 3);
    EXPECT_EQ(touches[2].phase, platform::input::TouchEvent::Phase::Ended);
}

TEST(InputTranslator, LosingFocusReleasesEveryHeldKeyBeforeDeactivating) {
    std::vector<std::string> heard;
    InputTranslator input({.key =
                               [&](const platform::input::KeyEvent& k) {
                                   heard.push_back(std::string(k.down ? "down " : "up ") +
                                                   std::to_string(platform::code(k.code.key)) +
                                                   (k.repeat ? " repeat" : ""));
                               },
                           .activation = [&](bool active) { heard.emplace_back(active ? "active" : "inactive"); }});
    input.translate(key(true, SDLK_a));
    input.translate(key(true, SDLK_LSHIFT));
    // A repeat is passed on and marked, but does not count as a second hold: losing focus releases
    // this key once.
    input.translate(key(true, SDLK_a, true));
    input.translate(key(true, SDLK_RIGHT));
    input.translate(key(false, SDLK_RIGHT));
    // Only A and shift are still held, so 65 and 16 are released and the arrow, 39, is not. The
    // releases come before "inactive", so that a game which stops listening then has no key stuck
    // down.
    input.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(input.heldKeys().empty());
    input.translate(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Unlike a mouse release without a press, a key release is passed on even when the key is no
    // longer held.
    input.translate(key(false, SDLK_a)); // the system's own late release still reaches the game

    EXPECT_EQ(heard, (std::vector<std::string>{"down 65", "down 16", "down 65 repeat", "down 39", "up 39", "up 65",
                                               "up 16", "inactive", "active", "up 65"}));
}

TEST(InputTranslator, TextResizeAndQuitArePassedOn) {
    std::string text;
    platform::input::ResizeEvent resized;
    bool quit = false;
    InputTranslator input({.text = [&](const platform::input::TextEvent& t) { text += t.text; },
                           .resize = [&](const platform::input::ResizeEvent& r) { resized = r; },
                           .quit = [&] { quit = true; }});
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // Copies the UTF-8 text into the event's fixed array, cut to fit and always terminated; the
    // accented letter takes two bytes.
    SDL_strlcpy(typed.text.text, "é!", sizeof typed.text.text);
    input.translate(typed);
    // No surface was set beforehand, so the drawable size is expected to equal the window size.
    input.translate(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720));
    SDL_Event close{};
    close.type = SDL_QUIT;
    input.translate(close);
    SDL_Event other{};
    other.type = SDL_JOYBUTTONDOWN;

    EXPECT_EQ(text, "é!");
    EXPECT_EQ(resized.windowSize, (platform::Vec2{1280, 720}));
    EXPECT_EQ(resized.drawableSize, (platform::Vec2{1280, 720}));
    EXPECT_TRUE(quit);
    // A joystick button is not this translator's business, and false leaves the event for another
    // handler.
    EXPECT_FALSE(input.translate(other));
}
