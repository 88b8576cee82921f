#pragma once

#include "platform/base/Geometry.h"

#include <array>
#include <string>

/// The game's build switches, platform flags, run-time mode flags, tuning values, colours and key bindings.
///
/// Constants are fixed for the build. Variables start from the values in `Config.cpp` and change only at known
/// points: start-up sets the platform flags, the options dialog's hidden gesture turns developer mode on, the remote
/// configuration sets three switches and the tuning panel sets the tuning values. Nothing here is saved, and
/// `resetVariables` restores every variable, so that one process can start the game twice.
///
/// Units: pixels with y downward in the world, metres and seconds in the physics engine (30 pixels a metre), ticks
/// of 1/30 s for gameplay time.
namespace Config {

// Version and build identity.
inline constexpr double VERSION = 1.215;
inline constexpr const char* BUILD_DESKTOP = "desktop";
inline constexpr const char* BUILD_NET = "net";
inline constexpr const char* BUILD_MOBILE = "mobile";
extern std::string BUILD;
extern int FILESIZE;

// Platform and device flags, set during start-up.
extern bool MOBILE_VERSION;
extern bool OS_IOS;
extern bool OS_ANDROID;
extern bool IS_AMAZON;
extern bool DISABLE_GAMECENTERS;
/// Put before the path of every asset read at run time; empty means the application's own folder.
extern std::string ASSETS_DIRECTORY;
extern bool softwareMode;
extern bool constrainedMode;
extern bool supports4096Textures;

// Developer mode and run-time switches.
extern bool DEBUG_MODE;
extern bool PLAYTEST_VERSION;
extern bool FADE_DECK;
extern bool SHOW_DEBUG_TOOLS;
extern bool SHOW_LOGS;

// Logging and analytics.
extern bool LOG_INFO_TO_COOKIES;
extern bool LOG_ERRORS_TO_COOKIES;
extern bool DISABLE_ANALYTICS_LOGGING;
extern int ANALYTICS_GAME_ID;
extern std::string ANALYTICS_GUID;
extern std::string ANALYTICS_API_KEY;

// Switches that the remote configuration may set.
extern bool DISABLE_SERVER_CONFIG;
extern bool HIDE_CONTACT_US;
extern bool SHOW_GREENLIGHT_BUTTON;

// Developer build switches.
extern bool FORCE_SOFTWARE_MODE;
extern bool FORCE_CONSTRAINED_MODE;
extern bool SKIP_SPLASH;
extern bool DISABLE_MOVIES;
extern bool TERRAIN_GRAPHICS_HUG_MESH;
extern bool CATCH_ALL_ERRORS;
extern bool RECORD_PLAYTEST;
extern bool DISABLE_FRUIT_ANIMATIONS;
extern int OVERRIDE_LEVEL_ID;
extern int OVERRIDE_CREATURE_ID;
extern int OVERRIDE_REPLAY_ID;
#ifdef MARROWICK_MUSIC
inline constexpr bool DISABLE_MUSIC = false;
#else
/// Music is a build switch: the music handler holds its volume at 0 unless the build turns it on.
inline constexpr bool DISABLE_MUSIC = true;
#endif
inline constexpr bool DISABLE_PITCH_BENDING = true;
inline constexpr bool CHEAP_PHYSICS = true;
inline constexpr bool CHEAP_TENTACLES_COLLISION = true;
inline constexpr bool HANDLE_LOST_CONTEXT = false;
inline constexpr bool SHOW_MODE = false;
inline constexpr bool DISABLE_FOREGROUND = false;
inline constexpr bool DISABLE_LITTLE_GUYS = false;
inline constexpr bool HIDE_UI = false;
inline constexpr bool WIREFRAME_TERRAIN = false;
inline constexpr bool DRAW_PHYSICS = false;
inline constexpr bool DISABLE_BACKGROUND = false;
inline constexpr bool DISABLE_SOUNDS = false;
inline constexpr bool DISABLE_TRAIL = false;
inline constexpr bool DISABLE_PARTICLES = false;
inline constexpr bool DISABLE_TENTACLES = false;

// Display and timing.
inline constexpr int GAME_WIDTH = 960;
inline constexpr int GAME_HEIGHT = 540;
inline constexpr double TIME_STEP = 1.0 / 30.0;
inline constexpr int ACTION_HICCUP_LENGTH = 2;
extern int CAMERA_LINGER_TIME;
inline constexpr double REDUCED_PARTICLES_MULITPLIER = 0.2;
inline constexpr double LAVA_TEMP = 0.025;
inline constexpr int GFX_BACKGROUND_ATLAS_SIZE = 2048;
inline constexpr const char* TEXTURES_LOCATION = "textures/";

/// The playing area in world pixels.
inline constexpr platform::Rect ARENA_BOUNDS{-500, -700, 4000, 2000};

// Tuning values; the tuning panel edits most of them while a level runs.
extern double GRAVITY;
extern double TOP_SPEED;
extern double ROCKET_ENGAGED_GRAVITY;
extern double GRAPPLE_ENGAGED_GRAVITY;
extern double CANNON_FORCE;
extern double SHELL_DAMPENING;
extern double HORIZONTAL_DAMPENING;
extern double ROCKET_ENGAGED_HORIZONTAL_DAMPENING;
extern double ROCKET_ENGAGED_DAMPENING;
extern double DIRECTIONAL_ROCKET_FORCE;
extern double SHELL_TURN_EASING;
extern double SHELL_MAX_TURN_SPEED;
extern double ROCKET_FIRE_LENGTH;
extern double PERPENDICULAR_ROCKET_ENGAGED_DAMPENING;
extern double PERPENDICULAR_ROCKET_ENGAGED_DAMPENING_DELAY;
extern int FRAMES_TO_CHANGE_THRUST;
extern int LERP_LINEAR;
extern int BOUNCER_RESTITUTION;
extern double BALL_RESTITUTION;
extern double BALL_FRICTION;
extern double WIND_STRENGTH;
extern double GRAPPLE_MAX_LENGTH;
extern double GHOST_SPEED;
extern double GHOST_LENGTH;
extern double REPULSOR_STRENGTH;
extern double REPULSOR_RANGE;
extern double REPULSOR_EXPONENT;
extern double MOVING_BARRIER_SPEED;
extern double BALL_SPINNER_SPIN_FORCE;
extern double BALL_SPINNER_PUSH_FORCE;
extern int NUM_SHRAPNELS;
extern int SHRAPNEL_LIFETIME;
extern double SHRAPNEL_FORCE;
extern double SHRAPNEL_DAMPENING;
extern double SHRAPNEL_RESTITUION;
extern double WATER_BOYANCY;
extern platform::Vec2 PARACHUTE_SPEED;
extern double TEMP_ONE;
extern double TEMP_TWO;
extern double TEMP_THREE;

// Colours, 24-bit RGB.
inline constexpr int DIRT_COLOUR = 0x9D7658;
inline constexpr int PAPER_COLOUR = 0xE0D9C9;
inline constexpr int RED_COLOUR = 0xEC7F87;
inline constexpr int TEXT_COLOUR = 0x51462F;
inline constexpr int BONE_COLOUR = 0x9CB15B;
inline constexpr int BONE_COLOUR_OUTLINE = 0x000000;
inline constexpr int CON_POINT_COLOUR = 0xC3DB7D;
inline constexpr int CON_POINT_COLOUR_OUTLINE = 0x000000;
inline constexpr int RED_COLOUR_OUTLINE = 0xE74A55;
inline constexpr int BLUE_COLOUR = 0x368E96;
inline constexpr int BLUE_COLOUR_OUTLINE = 0x125C62;
inline constexpr int PURPLE_COLOUR = 0xB64099;
inline constexpr int PURPLE_COLOUR_OUTLINE = 0x77155F;
inline constexpr int YELLOW_COLOUR = 0xF7A257;
inline constexpr int YELLOW_COLOUR_OULTINE = 0xA25C1D;
inline constexpr int RAY_COLOUR = 0xE7E588;
inline constexpr int RAY_COLOUR_OUTLINE = 0xEBE7B8;

// Numbers kept for the tools that share them; the arena's own step uses one iteration of each.
inline constexpr int VELOCITY_ITERATIONS = 10;
inline constexpr int POSITIONS_ITERATIONS = 3;
inline constexpr int DEATH_HEIGHT = 1600;
inline constexpr int REPLAY_TICKS_PER_KEY_FRAME = 150;
inline constexpr int MOBILE_WINDOW_SIZE = 300;
inline constexpr int GROUND_TEXTURE_SIZE = 1024;
inline constexpr int TRANSITION_TEXTURE_SIZE = 2048;
inline constexpr int PIXELS_PER_BUSH = 300;
inline constexpr int MIN_TERRAIN_SIZE = 40;
inline constexpr int ROOTS_TOO_STEEP_TO_GROW = 1;
inline constexpr int WATER_RESISTANCE = 1;
inline constexpr int MAX_HEART_DIST = 300;
inline constexpr int SINGLE_CLICK_TIME = 300;
inline constexpr int SINGLE_CLICK_DIST = 16;
inline constexpr int DISTANCE_BETWEEN_CONNECT_POINTS = 25;
inline constexpr int SNAP_DISTANCE = 16;
inline constexpr int DELETE_SNAP_DISTANCE = 40;
inline constexpr int FOOT_SIZE = 11;
inline constexpr int KNEE_SIZE = 13;
inline constexpr int MAX_RODS = 100;
inline constexpr int HOLD_TO_BUILD_TIME = 300;
inline constexpr int ROD_BUILD_SPEED = 6;
inline constexpr int ROD_MOVE_SPEED = 3;
inline constexpr int MUSCLE_SPEED = 3;
inline constexpr int MUSCLE_STRENGTH = 1600;
inline constexpr int MUSCLE_NEUTRAL_STRENGTH = 200;
inline constexpr double STICKY_STRENGTH = 0.3;

/// Key bindings: a key matches a binding when its code is one of the binding's codes (bindings convert to
/// `std::span<const int>`). Codes are the runtime's keyboard codes.
namespace keys {
inline constexpr int ENTER = 13, SHIFT = 16, CONTROL = 17, CAPS_LOCK = 20, ESCAPE = 27, SPACE = 32;
inline constexpr int PAGE_UP = 33, PAGE_DOWN = 34, LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40;
inline constexpr int EQUALS = 187, COMMA = 188, MINUS = 189, BACKQUOTE = 192, BACKSLASH = 220;
inline constexpr int DEVICE_MENU = 16777234, DEVICE_BACK = 16777238;
/// The code of a letter key, 'A' to 'Z'.
constexpr int letter(char c) {
    return c - 'A' + 65;
}
/// The code of a digit key, 0 to 9.
constexpr int digit(int d) {
    return 48 + d;
}
} // namespace keys

inline constexpr std::array KEYS_MENU{keys::DEVICE_MENU, keys::BACKSLASH};
inline constexpr std::array KEYS_BACK{keys::DEVICE_BACK, keys::ESCAPE};
inline constexpr std::array KEYS_DO_ACTION{keys::ENTER, keys::SPACE};
inline constexpr std::array KEYS_GO_UP{keys::UP, keys::letter('Z'), keys::COMMA};
inline constexpr std::array KEYS_GO_DOWN{keys::DOWN, keys::letter('O')};
inline constexpr std::array KEYS_GO_LEFT{keys::LEFT, keys::letter('Q')};
inline constexpr std::array KEYS_GO_RIGHT{keys::RIGHT, keys::letter('E')};
inline constexpr std::array KEYS_START_LEVEL{keys::SPACE, keys::ENTER};
inline constexpr std::array KEYS_NEW_LEVEL{keys::letter('N')};
inline constexpr std::array KEYS_ZOOM_IN{keys::EQUALS};
inline constexpr std::array KEYS_ZOOM_OUT{keys::MINUS};
inline constexpr std::array KEYS_TOGGLE_VARIABLE_TWEAKER{keys::letter('V')};
inline constexpr std::array KEYS_TOGGLE_START{keys::ENTER, keys::SPACE};
inline constexpr std::array EDIT_ISLAND_SKINS{keys::letter('I')};
inline constexpr std::array KEYS_ADD_FIREBALL_TARGET{keys::letter('A')};
inline constexpr std::array KEYS_ADD_DART_TARGET{keys::letter('S')};
inline constexpr std::array KEYS_ADD_TENTACLE_BLOCKER{keys::letter('B')};
inline constexpr std::array MOVE_DECAL_Z_UP{keys::PAGE_UP};
inline constexpr std::array MOVE_DECAL_Z_DOWN{keys::PAGE_DOWN};
inline constexpr std::array TEST_DART_MODE{keys::letter('T')};

// Bindings of tools that this game does not have; kept so that their keys stay reserved.
inline constexpr std::array KEYS_BUILD_MODE{keys::letter('A'), keys::digit(1), keys::BACKQUOTE, keys::CAPS_LOCK,
                                            keys::LEFT};
inline constexpr std::array KEYS_DELETE_MODE{keys::letter('W'), keys::letter('S'), keys::digit(2), keys::UP,
                                             keys::DOWN};
inline constexpr std::array KEYS_DELETE_CHORD{keys::SHIFT};
inline constexpr std::array KEYS_MOVE_CHORD{keys::CONTROL};
inline constexpr std::array KEYS_ROUND_CHORD{keys::SHIFT};
inline constexpr std::array KEYS_DO_GHOST{keys::letter('G')};
inline constexpr std::array BLUE_MUSCLE{keys::letter('A'), keys::LEFT, keys::letter('Q')};
inline constexpr std::array RED_MUSCLE{keys::letter('S'), keys::letter('D'), keys::RIGHT, keys::letter('E')};
inline constexpr std::array YELLOW_MUSCLE{keys::letter('J'), keys::letter('K')};
inline constexpr std::array PURPLE_MUSCLE{keys::letter('L')};
inline constexpr std::array KEYS_DELETE_ALL_LIMBS{keys::letter('D')};
inline constexpr std::array KEYS_SAVE{keys::letter('S')};
inline constexpr std::array KEYS_ADD_WATER_LEVEL_PIECE{keys::letter('D')};
inline constexpr std::array KEYS_ADD_LAVAL_LEVEL_PIECE{keys::letter('F')};
inline constexpr std::array KEYS_ADD_CHERRY{keys::digit(1)};
inline constexpr std::array KEYS_ADD_APPLE{keys::digit(2)};
inline constexpr std::array KEYS_ADD_WATERMELLON{keys::digit(3)};
inline constexpr std::array KEYS_PAUSE_PLAYBACK{keys::letter('P')};
inline constexpr std::array KEYS_ADVANCE_ONE_FRAME{keys::letter('S')};
inline constexpr std::array KEYS_FAST_FORWARD{keys::letter('T')};

/// Restores every variable to its start value. Start-up calls it before setting the platform flags.
void resetVariables();

/// The version's digits without the point, as in the error-metric group "errorV1215".
std::string versionDigits();

} // namespace Config
