#pragma once

#include "app/Application.h"
#include "app/Launch.h"
#include "platform/base/Bitmap.h"
#include "platform/clips/Clip.h"
#include "platform/runtime/Clock.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

/// Runs the real game offscreen on a virtual clock and a save folder of its own, for tests of the whole program:
/// press a key, click a named child, step frames, read the log, take a screenshot. Input goes in where the
/// window system's events come out, so it takes every path a player's does.
///
/// Any error line the game logs that the test did not announce with `expectError` fails the test.
class GameDriver {
public:
    struct Options {
        BuildKind kind = BuildKind::Desktop;
        /// Reports the GPU as hardware, so that every effect is drawn even on a software renderer.
        bool hardwareGpu = true;
        /// A save folder to reuse, so that a second run reads what the first wrote; a fresh one when empty.
        std::filesystem::path saveFolder;
        int windowWidth = 960;
        int windowHeight = 540;
        /// Error lines that may come while the game is being made, before `expectError` can be called.
        std::vector<std::string> expectedErrors;
        /// Finishes every drawn frame on the GPU, as the program's swap of its window's buffers does. The driver's
        /// offscreen surface has nothing to swap, and software GL keeps every unfinished frame's vertices, so long
        /// runs and memory figures need this; short tests go faster without it.
        bool finishFrames = false;
    };

    explicit GameDriver(Options options);
    GameDriver() : GameDriver(Options{}) {}
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    /// Runs frames of 1/30 s each, advancing the clock by a frame before each.
    void step(int frames = 1);
    /// Steps until the condition holds or the frames run out; returns whether it held.
    bool stepUntil(const std::function<bool()>& condition, int maxFrames);
    /// Steps until the splash has handed over, giving the loads that run beside the frames (pictures, sounds)
    /// wall-clock time to finish; false when it has not within `timeout`.
    bool passTheSplash(std::chrono::seconds timeout = std::chrono::seconds(60));
    /// Advances the clock without running frames, as a stall would.
    void wait(double milliseconds);
    /// Draws only every `frames`th frame from now on (1, the default, draws them all), for tests that play a long
    /// way and look at little of it; screenshots still draw.
    void drawEvery(int frames) { _drawEvery = frames; }

    void pressKey(int keyCode);
    /// Presses the key while Shift is held, as the window system reports it: Shift down, the key with its
    /// modifier, then both up.
    void pressShifted(int keyCode);
    void keyDown(int keyCode, bool shift = false);
    void keyUp(int keyCode, bool shift = false);
    /// A click at a point of the window, in drawable pixels.
    void clickAt(platform::Vec2 window);
    /// A click on the middle of the first visible clip of that name on the menu layer; false when there is none.
    bool click(const std::string& name);
    /// A finger's tap at a point of the window, in drawable pixels, as a touch screen reports it.
    void tapAt(platform::Vec2 window, std::int64_t finger = 1);
    /// A tap on the middle of the first visible clip of that name on the menu layer; false when there is none.
    bool tap(const std::string& name);
    /// A press at `from`, a move in `steps` frames to `to` and a release there, in drawable pixels.
    void drag(platform::Vec2 from, platform::Vec2 to, int steps = 4);
    /// Text typed into whatever has the keyboard focus.
    void typeText(const std::string& text);
    std::shared_ptr<platform::clips::Clip> findClip(const std::string& name) const;
    void resizeWindow(int width, int height);
    /// Takes the GPU context away as a phone does: a new one replaces it, the old one goes with every GL name in it,
    /// and the game is told.
    void loseGpuContext();

    /// Everything the game wrote to its console.
    const std::string& log() const { return _log; }
    /// Whether a line of the console or of the run's log holds the text. Most lines reach the console only while
    /// the splash is up; all of them reach the run's log.
    bool logged(const std::string& text) const {
        return _log.find(text) != std::string::npos || _memoryLog.find(text) != std::string::npos;
    }
    /// Lets error lines containing the text pass.
    void expectError(const std::string& text) { _expectedErrors.push_back(text); }

    platform::Bitmap screenshot();
    void saveScreenshot(const std::filesystem::path& file);

    Application& application() { return *_application; }
    const std::filesystem::path& saveFolder() const { return _saveFolder; }
    std::uint64_t frames() const { return _frames; }

private:
    static constexpr std::string_view ERROR_MARK = "ERROR - ";

    void console(std::string_view line);
    void checkError(const std::string& line);
    void checkNewLogLines();
    /// The middle of the first visible clip of that name on the menu layer, in drawable pixels.
    std::optional<platform::Vec2> middleOf(const std::string& name) const;

    Options _options;
    platform::VirtualClock _clock;
    std::filesystem::path _saveFolder;
    bool _ownsSaveFolder = false;
    std::unique_ptr<Application> _application;
    std::shared_ptr<MarrowickSplash> _splash;
    std::string _log;
    std::vector<std::string> _expectedErrors;
    std::set<std::string> _reportedErrors;
    std::size_t _seenLogSize = 0;
    std::string _memoryLog;
    std::uint64_t _frames = 0;
    int _drawEvery = 1;
};

} // namespace testing_support
