/*
 * Looks up SDL keycodes in the key mapping and compares the game's numeric code and the key's
 * location, and checks that keys without a code give an empty result.
 */
#include "platform/runtime/Key.h"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

using platform::KeyLocation;

TEST(Key, SystemKeysMapToTheGamesCodes) {
    // Letters map to their capitals' codes: SDLK_a is 97 and becomes 65. Keys that come twice
    // share a code and differ in location, as both Enter keys give 13 and both shifts 16. Numpad
    // digits have codes of their own, from 96, so they differ from the upper row in both.
    const struct {
        SDL_Keycode sdl;
        std::int32_t code;
        KeyLocation location;
    } cases[] = {
        {SDLK_a, 65, KeyLocation::Standard},
        {SDLK_m, 77, KeyLocation::Standard},
        {SDLK_z, 90, KeyLocation::Standard},
        {SDLK_0, 48, KeyLocation::Standard},
        {SDLK_9, 57, KeyLocation::Standard},
        {SDLK_RETURN, 13, KeyLocation::Standard},
        {SDLK_KP_ENTER, 13, KeyLocation::Numpad},
        {SDLK_ESCAPE, 27, KeyLocation::Standard},
        {SDLK_SPACE, 32, KeyLocation::Standard},
        {SDLK_BACKSPACE, 8, KeyLocation::Standard},
        {SDLK_TAB, 9, KeyLocation::Standard},
        {SDLK_LEFT, 37, KeyLocation::Standard},
        {SDLK_UP, 38, KeyLocation::Standard},
        {SDLK_RIGHT, 39, KeyLocation::Standard},
        {SDLK_DOWN, 40, KeyLocation::Standard},
        {SDLK_LSHIFT, 16, KeyLocation::Left},
        {SDLK_RSHIFT, 16, KeyLocation::Right},
        {SDLK_LCTRL, 17, KeyLocation::Left},
        {SDLK_RALT, 18, KeyLocation::Right},
        {SDLK_DELETE, 46, KeyLocation::Standard},
        {SDLK_F1, 112, KeyLocation::Standard},
        {SDLK_F12, 123, KeyLocation::Standard},
        {SDLK_KP_0, 96, KeyLocation::Numpad},
        {SDLK_KP_9, 105, KeyLocation::Numpad},
        {SDLK_COMMA, 188, KeyLocation::Standard},
        {SDLK_BACKSLASH, 220, KeyLocation::Standard},
        {SDLK_AC_BACK, 16777238, KeyLocation::Standard},
    };
    for (const auto& c : cases) {
        const auto mapped = platform::keyFromSdl(c.sdl);
        // Ends the test when a key has no mapping, because the lines below read through the
        // result.
        ASSERT_TRUE(mapped) << SDL_GetKeyName(c.sdl);
        EXPECT_EQ(platform::code(mapped->key), c.code) << SDL_GetKeyName(c.sdl);
        EXPECT_EQ(mapped->location, c.location) << SDL_GetKeyName(c.sdl);
    }
}

TEST(Key, KeysWithoutACodeAreNotMapped) {
    // The casts give the list a single element type. The last entry is a character's own keycode,
    // which shows that printable keys are not passed through unmapped.
    for (const SDL_Keycode sdl :
         {SDL_Keycode(SDLK_F13), SDL_Keycode(SDLK_VOLUMEUP), SDL_Keycode(SDLK_UNKNOWN), SDL_Keycode(0x00e9)})
        EXPECT_FALSE(platform::keyFromSdl(sdl)) << sdl;
}
