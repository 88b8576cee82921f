#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/clips/ClipGpuRenderer.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/NativeStage.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Cursors.h"
#include "platform/runtime/DriverInfo.h"
#include "platform/runtime/EventPump.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Gamepads.h"
#include "platform/runtime/InputTranslator.h"
#include "platform/runtime/Window.h"
#include "platform/scene/Stage.h"
#include "platform/storage/SettingsFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The running program: its window, its one thread's frame loop, and the two display layers on it. The vector
/// display list of menus lies over the GPU layer of the game world; input reaches the menus first, and what they
/// do not take goes on to the GPU layer. Each frame runs input, completions, timers, the native frame, the GPU
/// frame (the game's tick), the draw and the release, in that order.
///
/// Everything a test must set is handed in: the clock, the save folder and the driver's facts. The game driver
/// runs this very object offscreen on a virtual clock.
class Application {
public:
    struct Options {
        /// The folder of the executable, which holds everything it loads.
        std::filesystem::path gameFolder;
        /// Where saves go; the user's data folder when unset.
        std::optional<std::filesystem::path> dataFolder;
        /// The clock that paces frames and times interface fades; a steady clock when null.
        platform::Clock* clock = nullptr;
        /// Replaces what the GPU says of itself, so that a test can ask for hardware on a software renderer.
        std::optional<platform::DriverFacts> driverFacts;
        platform::WindowOptions window{.title = "Marrowick"};
        /// Console lines; standard output when unset.
        std::function<void(std::string_view)> console;
        /// Opens the sound output; the system's default device when unset. A null or silent device runs the game
        /// without sound.
        std::function<std::unique_ptr<platform::audio::AudioDevice>()> openAudio;
    };

    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs frames until the window closes or the game exits.
    void run();
    /// Runs one frame at once, for the game driver.
    void runFrame();
    void quit();
    /// Draws both layers into the window's back buffer without showing it, as every frame does before its swap.
    void render();

    platform::Window& window() { return *_window; }
    const platform::DriverInfo& driverInfo() const { return _driverInfo; }
    platform::FrameLoop& loop() { return *_loop; }
    platform::Clock& clock() { return *_clock; }
    platform::clips::NativeStage& nativeStage() { return *_nativeStage; }
    platform::clips::ClipLibrary& clips() { return *_clips; }
    platform::Stage& gpuStage() { return *_gpuStage; }
    const std::shared_ptr<platform::Stage>& gpuStageShared() const { return _gpuStage; }
    const std::shared_ptr<platform::clips::NativeStage>& nativeStageShared() const { return _nativeStage; }
    platform::Gamepads& gamepads() { return *_gamepads; }
    platform::InputTranslator& input() { return *_input; }
    platform::Cursors& cursors() { return _cursors; }
    const std::shared_ptr<platform::HttpClient>& http() const { return _http; }
    /// The sound output, or null when the game runs silent.
    platform::audio::AudioDevice* audio() { return _audio.get(); }
    /// The deployment settings of the optional settings.xml beside the executable.
    const platform::SettingsFile& settings() const { return _settings; }
    const std::filesystem::path& gameFolder() const { return _options.gameFolder; }
    const std::filesystem::path& dataFolder() const { return _dataFolder; }

    /// Whether the GPU layer ticks: it stands still while the application is deactivated.
    void setGpuRunning(bool running) { _gpuRunning = running; }
    bool gpuRunning() const { return _gpuRunning; }
    /// Whether frames draw. Nothing of play waits on a draw, so a test that only plays may leave most of them out.
    void setDrawing(bool drawing) { _drawing = drawing; }
    /// Runs work in the next frame's completions stage, where finished loads hand on their results.
    void postCompletion(std::function<void()> work) { _completions.push_back(std::move(work)); }

    /// Calls the listener each time the application comes to the front (true) or goes to the background (false),
    /// after the menu layer has let go of its pointer and keys.
    void addActivationListener(std::function<void(bool active)> listener);

    void log(std::string_view line);

private:
    void connectInput();
    void fingerToPointer(const platform::input::TouchEvent& touch);
    void passOnToGpu(platform::clips::ClipEvent& event);
    void resized(platform::Vec2 drawable);
    void draw();
    void uncaught(std::string_view failure);

    Options _options;
    std::unique_ptr<platform::SteadyClock> _ownClock;
    platform::Clock* _clock;
    std::filesystem::path _dataFolder;
    std::unique_ptr<platform::Window> _window;
    platform::DriverInfo _driverInfo;
    std::unique_ptr<platform::FrameLoop> _loop;
    std::unique_ptr<platform::InputTranslator> _input;
    std::unique_ptr<platform::Gamepads> _gamepads;
    std::unique_ptr<platform::EventPump> _events;
    std::shared_ptr<platform::clips::NativeStage> _nativeStage;
    std::unique_ptr<platform::clips::ClipLibrary> _clips;
    std::unique_ptr<platform::clips::ClipGpuRenderer> _clipRenderer;
    std::shared_ptr<platform::Stage> _gpuStage;
    platform::Cursors _cursors;
    std::shared_ptr<platform::HttpClient> _http;
    platform::SettingsFile _settings;
    std::vector<std::function<void()>> _completions;
    std::vector<std::function<void(bool)>> _activationListeners;
    std::unique_ptr<platform::audio::AudioDevice> _audio;
    bool _gpuRunning = true;
    bool _drawing = true;
    /// The finger that acts as the pointer on a touch screen, while it is down.
    std::optional<std::int64_t> _pointerFinger;
};
