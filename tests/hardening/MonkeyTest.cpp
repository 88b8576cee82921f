// A seeded monkey over the whole game: random keys, clicks, drags, wheel turns, resizes, focus losses and lost GPU
// contexts, in developer mode so that the editor is within reach. Now and then it makes for the level editor the
// way a player does (back to the main menu, then its editor button), plays with the editor's tools for a while and
// leaves again by the pause menu. Nothing may log an error (an exception caught by the frame loop is logged as
// one), and the screen may never be dead: some screen is current and no change of screens outlasts a few seconds.
//
// It runs on both builds, desktop and mobile. MARROWICK_MONKEY_SEED and MARROWICK_MONKEY_FRAMES choose the run
// (a filter such as --gtest_filter='*Desktop' picks one build); the failure names the seed that found it.

#include "GameDriver.h"
#include "core/Config.h"
#include "core/utils/QuibUtils.h"
#include "gui/widgets/QuibSceneButton.h"
#include "platform/scene/Image.h"
#include "screens/MenuManager.h"
#include "screens/levelEditor/EditorObject.h"
#include "screens/levelEditor/LevelEditor.h"
#include "screens/levelEditor/TerrainEditorModel.h"
#include "screens/levelEditor/TerrainEditorView.h"

#include <SDL.h>
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <string>

namespace {

constexpr int WIDTH = 960, HEIGHT = 540;
/// How long a change of screens may take before the screen counts as dead: the longest fade is under two seconds,
/// but a change also waits for its pictures, which load in real time while the driver's frames run faster than 30
/// a second. So both must pass, the frames and the seconds.
constexpr int DEAD_FRAMES = 30 * 8;
constexpr std::chrono::seconds DEAD_TIME{20};

/// The keys the game listens to, the navigation keys several times over so that menus are walked through often.
constexpr std::array KEYS = {
    32,  32,  32,  13, 13, 13, 27, 27, 37, 38, 39, 40, 37, 38, 39, 40,  // space, enter, escape, arrows
    9,   8,   46,  16, 17, 65, 68, 73, 77, 80, 84, 83, 90, 49, 50, 112, // tab, backspace, delete, shift, ctrl, letters
    66,  86,  78,  79, 81, 69, 51, 57, 33, 34,                          // the editor's letters, digits and page keys
    187, 189, 188,                                                      // zoom in and out, comma
};
constexpr int ESCAPE = 27;

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::strtoull(text, nullptr, 10) : fallback;
}

class RandomPlayer {
public:
    RandomPlayer(testing_support::GameDriver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    /// The screens that were current at some frame, by class.
    const std::set<std::string>& screens() const { return _screens; }

    /// Plays until the game has run `frames` frames.
    void playFor(std::uint64_t frames) {
        using Action = void (RandomPlayer::*)();
        // Weighted by how often a player does each.
        static constexpr std::array<std::pair<int, Action>, 11> ACTIONS = {{
            {30, &RandomPlayer::key},
            {20, &RandomPlayer::click},
            {6, &RandomPlayer::drag},
            {4, &RandomPlayer::wheel},
            {20, &RandomPlayer::idle},
            {2, &RandomPlayer::resize},
            {2, &RandomPlayer::loseFocus},
            {1, &RandomPlayer::loseGpuContext},
            {3, &RandomPlayer::holdButton},
            {2, &RandomPlayer::editorsDoor},
            {12, &RandomPlayer::editorTool},
        }};
        int total = 0;
        for (const auto& [weight, action] : ACTIONS)
            total += weight;
        while (_game.frames() < frames && !::testing::Test::HasFatalFailure()) {
            int pick = between(0, total - 1);
            for (const auto& [weight, action] : ACTIONS) {
                if ((pick -= weight) < 0) {
                    (this->*action)();
                    break;
                }
            }
        }
    }

private:
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }
    platform::Vec2 anywhere() {
        const auto size = _game.application().window().drawableSize();
        return {double(between(0, int(size.x) - 1)), double(between(0, int(size.y) - 1))};
    }

    /// Steps frames, checking after each that some screen is current and that screens are not stuck changing.
    void step(int frames = 1) {
        for (int n = 0; n < frames; ++n) {
            _game.step();
            const auto* manager = MenuManager::i();
            const bool live = manager != nullptr && manager->currentMenu() && !manager->changing();
            if (live)
                _screens.insert(nameOf(*manager->currentMenu()));
            if (!live && _deadFrames == 0)
                _deadSince = std::chrono::steady_clock::now();
            _deadFrames = live ? 0 : _deadFrames + 1;
            ASSERT_FALSE(_deadFrames >= DEAD_FRAMES && std::chrono::steady_clock::now() - _deadSince >= DEAD_TIME)
                << "no screen takes input after frame " << _game.frames()
                << (manager == nullptr        ? ": no screens"
                    : !manager->currentMenu() ? ": no current screen"
                                              : ": stuck changing screens");
        }
    }

    void key() {
        const int code = KEYS[std::size_t(between(0, int(KEYS.size()) - 1))];
        const bool shift = between(0, 7) == 0;
        _game.keyDown(code, shift);
        step(between(1, 4));
        _game.keyUp(code, shift);
        step();
    }
    void click() {
        pointer(platform::input::PointerEvent::Type::Move, anywhere(), 0);
        clickAt(anywhere());
    }
    void drag() {
        const auto from = anywhere();
        dragFrom(from, anywhere());
    }
    void wheel() {
        if (auto& turn = _game.application().input().callbacks().wheel)
            turn(platform::input::WheelEvent{double(between(-3, 3)), anywhere()});
        step();
    }
    void idle() { step(between(1, 45)); }
    /// The action button held through a flight, as a card that ends on release asks.
    void holdButton() {
        _game.keyDown(32);
        step(between(5, 60));
        _game.keyUp(32);
        step();
    }
    void resize() {
        _game.resizeWindow(between(320, 1600), between(200, 1000));
        step(between(1, 10));
        if (between(0, 1) == 0)
            _game.resizeWindow(WIDTH, HEIGHT);
    }
    void loseFocus() {
        windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        step(between(1, 30));
        windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
        step();
    }
    void loseGpuContext() {
        _game.loseGpuContext();
        step();
    }

    /// Now and then a player makes for the level editor and goes all the way, a move at a time as the screens allow:
    /// a dialog closed, the pause menu's way to the map, back to the main menu, then its editor button. From the
    /// editor, as often, the way out: the pause menu and its way to the map.
    void editorsDoor() {
        constexpr int MOST_MOVES = 12;
        if (showing(ScreenKind::LevelEditor)) {
            if (between(0, 1) == 0)
                return step();
            press(ESCAPE);
            settle();
            _game.click("backButton");
            return settle();
        }
        if (between(0, 2) != 0)
            return step();
        for (int move = 0; move < MOST_MOVES && !showing(ScreenKind::LevelEditor); ++move) {
            const auto* manager = MenuManager::i();
            if (manager == nullptr || !manager->currentMenu())
                return;
            const ScreenKind current = manager->currentMenu()->kind();
            if (current != ScreenKind::MainMenu && MenuManager::isShowing(ScreenKind::SystemMenu))
                _game.click("backButton");
            else if (current != ScreenKind::MainMenu || dialogOpen())
                press(ESCAPE);
            else
                _game.click("editorButton");
            settle();
        }
    }

    /// Whether that screen is current, with no dialog over it and no change of screens under way.
    static bool showing(ScreenKind kind) {
        const auto* manager = MenuManager::i();
        return manager != nullptr && manager->currentMenu() && manager->currentMenu()->kind() == kind &&
               !manager->changing() && !dialogOpen();
    }
    /// Whether a dialog is over the current screen; a menu drawn on the menu layer also counts among the drawn
    /// screens while it is itself current.
    static bool dialogOpen() {
        const auto* manager = MenuManager::i();
        if (manager == nullptr)
            return false;
        const auto& drawn = manager->currentStageMenus();
        return std::any_of(drawn.begin(), drawn.end(), [manager](const auto& menu) {
            return menu->kind() != ScreenKind::Notice && menu != manager->currentMenu();
        });
    }
    /// Steps until a change of screens has ended and the screen takes input, as a player waits for a fade.
    void settle() {
        constexpr int MOST_FRAMES = 150;
        for (int n = 0; n < MOST_FRAMES && !::testing::Test::HasFatalFailure(); ++n) {
            step();
            const auto* manager = MenuManager::i();
            if (manager != nullptr && manager->currentMenu() && !manager->changing() &&
                manager->currentMenu()->takesInput())
                break;
        }
        step(5);
    }

    /// In the editor a click on one of its tools, an added card or a card of the deck, often followed by a drag of
    /// what is selected or of a corner of it; elsewhere a plain click.
    void editorTool() {
        auto editor = MenuManager::getMenuInstance<LevelEditor>();
        auto view = editor ? editor->terrainEditorView() : nullptr;
        auto model = editor ? editor->terrainEditorModel() : nullptr;
        if (!view || !model || !editor->takesInput() || dialogOpen()) {
            click();
            return;
        }
        std::vector<std::shared_ptr<platform::DisplayObject>> tools;
        for (const auto& [name, button] : view->buttons())
            tools.push_back(button);
        tools.insert(tools.end(), view->deckAddButtons().begin(), view->deckAddButtons().end());
        tools.insert(tools.end(), view->deckPictures().begin(), view->deckPictures().end());
        tools.push_back(editor->testButton());
        tools.push_back(editor->buildButton());
        std::erase_if(tools, [](const auto& tool) { return !tool || !tool->stage(); });
        if (!tools.empty()) {
            const auto box = tools[std::size_t(between(0, int(tools.size()) - 1))]->getBounds(nullptr);
            clickAt({box.x + box.width / 2, box.y + box.height / 2});
        }
        if (const auto& piece = model->selectedPiece(); piece && between(0, 1) == 0) {
            const auto camera = view->camera();
            // The middle moves the object; a corner turns, resizes or deletes it.
            const double across = between(-1, 1);
            const double down = between(-1, 1);
            const platform::Vec2 corner{across * piece->width() / 2, down * piece->height() / 2};
            dragFrom(camera.offset + (piece->pos() + corner) * camera.zoom, anywhere());
        }
    }

    void press(int code) {
        _game.keyDown(code);
        step(between(1, 4));
        _game.keyUp(code);
        step();
    }
    void clickAt(platform::Vec2 at) {
        pointer(platform::input::PointerEvent::Type::Move, at, 0);
        pointer(platform::input::PointerEvent::Type::Down, at, 1);
        step(between(1, 3));
        pointer(platform::input::PointerEvent::Type::Up, at, 1);
        step();
    }
    void dragFrom(platform::Vec2 from, platform::Vec2 to) {
        const int steps = between(2, 10);
        pointer(platform::input::PointerEvent::Type::Down, from, 1);
        for (int n = 1; n <= steps; ++n) {
            pointer(platform::input::PointerEvent::Type::Move, from + (to - from) * (double(n) / steps), 0);
            step();
        }
        pointer(platform::input::PointerEvent::Type::Up, to, 1);
        step();
    }

    void pointer(platform::input::PointerEvent::Type type, platform::Vec2 at, int button) {
        if (auto& send = _game.application().input().callbacks().pointer)
            send(platform::input::PointerEvent{type, at, button});
    }
    void windowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = std::uint8_t(id);
        event.window.windowID = SDL_GetWindowID(_game.application().window().handle());
        SDL_PushEvent(&event);
    }

    static std::string nameOf(const Menu& screen) {
        const char* mangled = typeid(screen).name();
        const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                               &std::free);
        return name ? name.get() : mangled;
    }

    testing_support::GameDriver& _game;
    std::mt19937_64 _random;
    std::set<std::string> _screens;
    int _deadFrames = 0;
    /// When the screen last stopped taking input.
    std::chrono::steady_clock::time_point _deadSince;
};

} // namespace

/// Names the build in the test's listing, rather than its bytes.
void PrintTo(BuildKind kind, std::ostream* out) {
    *out << (kind == BuildKind::Desktop ? "Desktop" : "Mobile");
}

class Monkey : public ::testing::TestWithParam<BuildKind> {};

TEST_P(Monkey, NoScreenDiesAndNothingFailsUnderRandomInput) {
    const std::uint64_t seed = fromEnvironment("MARROWICK_MONKEY_SEED", 13);
    const std::uint64_t frames = fromEnvironment("MARROWICK_MONKEY_FRAMES", 3000);
    SCOPED_TRACE("monkey seed " + std::to_string(seed));
    testing_support::GameDriver::Options options;
    options.kind = GetParam();
    options.finishFrames = true;
    testing_support::GameDriver game(options);
    ASSERT_TRUE(game.passTheSplash());
    // Developer mode puts the editor on the main menu, and on the options menu a button that logs an error on purpose.
    // The editor's fruit panel shows a rare fruit that no level can hold yet: its button says so as an error.
    // Pages the game would open in a browser are only noted.
    Config::DEBUG_MODE = true;
    game.expectError("Logging a fake error for testing.");
    game.expectError("Couldn't get terrain for button: rare");
    int pagesOpened = 0;
    QuibUtils::setUrlOpener([&pagesOpened](const std::string&) { return ++pagesOpened > 0; });
    RandomPlayer monkey(game, seed);
    monkey.playFor(game.frames() + frames);
    std::cout << "Screens visited:";
    for (const auto& screen : monkey.screens())
        std::cout << ' ' << screen;
    std::cout << "\n";
    QuibUtils::setUrlOpener({});
    Config::DEBUG_MODE = false;
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, Monkey, ::testing::Values(BuildKind::Desktop, BuildKind::Mobile),
                         [](const auto& info) { return info.param == BuildKind::Desktop ? "Desktop" : "Mobile"; });
