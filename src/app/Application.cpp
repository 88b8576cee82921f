#include "app/Application.h"

#include "app/MarrowickSplash.h"
#include "core/Config.h"
#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "gui/input/GamepadManager.h"
#include "gui/input/InputContainer.h"
#include "gui/skins/HandlePictures.h"
#include "gui/tweens/UiServices.h"
#include "gui/widgets/QuibButton.h"
#include "gui/widgets/QuibSceneButton.h"
#include "online/ConfigServer.h"
#include "online/OnlineServices.h"
#include "platform/base/Singletons.h"
#include "platform/clips/ClipEvent.h"
#include "platform/clips/Fonts.h"
#include "platform/runtime/DataFolder.h"
#include "platform/scene/GpuContext.h"
#include "screens/MenuManager.h"
#include "screens/ScreenClips.h"
#include "screens/menus/MenuHooks.h"
#include "sounds/MusicHandler.h"
#include "sounds/SoundList.h"
#include "sounds/SoundOutput.h"
#include "world/arena/ArenaState.h"

#include <fmt/format.h>

#include <cstdio>
#include <stdexcept>

namespace {
platform::TouchPhase phaseOf(const platform::clips::PointerEvent& event) {
    if (event.type() == "mouseDown")
        return platform::TouchPhase::Began;
    if (event.type() == "mouseUp")
        return platform::TouchPhase::Ended;
    return event.buttonDown ? platform::TouchPhase::Moved : platform::TouchPhase::Hover;
}
} // namespace

Application::Application(Options options) : _options(std::move(options)) {
    if (_options.clock == nullptr) {
        _ownClock = std::make_unique<platform::SteadyClock>();
        _clock = _ownClock.get();
    } else {
        _clock = _options.clock;
    }
    std::string dataFolderProblem;
    try {
        _dataFolder = platform::userDataFolder(_options.window.title, _options.dataFolder);
    } catch (const std::runtime_error& error) {
        // A full or read-only disk: the stores then keep the game in memory and say so, and the game plays on.
        _dataFolder = platform::userDataFolderPath(_options.window.title, _options.dataFolder);
        dataFolderProblem = error.what();
    }
    _window = std::make_unique<platform::Window>(_options.window);
    // The window's context is a new one: any GL name still held from an earlier window of this process (a cached
    // texture, a registered program, a mesh's buffer) belongs to a context that is gone, and is made again at its
    // next use instead of naming whatever the new context put under that number.
    platform::GpuContext::contextCreatedAnew();
    _driverInfo = _options.driverFacts ? platform::DriverInfo(*_options.driverFacts) : _window->driverInfo();
    // The loop reports only handlers that threw, in any stage or timer; the game logs them and goes on.
    _loop = std::make_unique<platform::FrameLoop>(*_clock, [this](std::string_view line) { uncaught(line); });
    // The platform's own failures (a missing font, a failing completion) go to the game's log like any other.
    const auto logError = [](std::string_view line) { LogUtils::logError(std::string(line)); };
    _audio = _options.openAudio ? _options.openAudio() : platform::audio::AudioDevice::open();
    if (_audio && _audio->silent())
        _audio.reset();
    if (_audio)
        _audio->setLog(logError);
    SoundOutput::setDevice(_audio.get());

    if (!dataFolderProblem.empty())
        log("ERROR - " + dataFolderProblem);
    _settings = platform::SettingsFile::load(_options.gameFolder);
    if (_settings.error())
        log("ERROR - " + *_settings.error());
    auto httpSettings = onlineClientSettings(_settings);
    httpSettings.userAgent = _options.window.title;
    _http = std::make_shared<platform::HttpClient>(httpSettings);
    _http->setLog(logError);
    platform::clips::Fonts::setLog(logError);
    platform::clips::Fonts::setFolder(_options.gameFolder / "fonts");

    _nativeStage = platform::create<platform::clips::NativeStage>();
    _clips = std::make_unique<platform::clips::ClipLibrary>(_options.gameFolder / "clips");
    _clipRenderer = std::make_unique<platform::clips::ClipGpuRenderer>(_nativeStage);
    _gpuStage = platform::create<platform::Stage>();
    connectInput();
    resized(_window->drawableSize());

    using platform::FrameStage;
    _loop->add(FrameStage::Input, [this] { _events->pump(); });
    _loop->add(FrameStage::Completions, [this] {
        _http->poll();
        if (_audio)
            _audio->poll();
        std::vector<std::function<void()>> due;
        due.swap(_completions);
        for (auto& work : due)
            work();
    });
    _loop->add(FrameStage::NativeFrame, [this] { _nativeStage->advanceFrame(); });
    _loop->add(FrameStage::GpuFrame, [this] {
        if (_gpuRunning)
            _gpuStage->advanceFrame(1.0 / 30);
    });
    _loop->add(FrameStage::Draw, [this] {
        if (_drawing)
            draw();
    });
}

Application::~Application() {
    // The run's singletons and statics go with it, so that a process can start the game again. The screens go
    // first, while everything they unload from still stands.
    MenuManager::reset();
    platform::FrameEndRelease::releaseAll();
    ArenaState::endRun();
    platform::Singletons::destroyAll();
    MusicHandler::reset();
    SoundList::reset();
    SoundOutput::setDevice(nullptr);
    SoundOutput::forgetDecoded();
    InputContainer::init(nullptr);
    disconnectOnlineServices();
    MenuHooks::isFullscreen = nullptr;
    MenuHooks::setFullscreen = nullptr;
    MenuHooks::exitApplication = nullptr;
    MenuHooks::openUrl = nullptr;
    QuibButton::setCursorHandler({});
    QuibSceneButton::setCursorHandler({});
    MarrowickSplash::resetStatics();
    GamepadManager::reset();
    ScreenClips::setLibrary(nullptr);
    UiServices::reset();
    QuibUtils::setUrlOpener({});
    HandlePictures::setProvider(nullptr);
    LogUtils::reset();
    Config::resetVariables();
    _gpuStage.reset();
    _nativeStage.reset();
    platform::FrameEndRelease::releaseAll();
    _audio.reset();
}

void Application::uncaught(std::string_view failure) {
    // The loop says "<where> failed: <message>" for an error object, and names no message for anything else.
    const auto colon = failure.find(": ");
    if (colon == std::string_view::npos)
        LogUtils::logError("Uncaught something: " + std::string(failure));
    else
        LogUtils::logError("Uncaught error: " + std::string(failure.substr(colon + 2)));
}

void Application::addActivationListener(std::function<void(bool active)> listener) {
    _activationListeners.push_back(std::move(listener));
}

void Application::log(std::string_view line) {
    if (_options.console) {
        _options.console(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    if (line.empty() || line.back() != '\n')
        std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Application::connectInput() {
    platform::InputCallbacks callbacks;
    callbacks.key = [this](const platform::input::KeyEvent& key) {
        if (key.repeat)
            return;
        const int code = int(key.code.key);
        const platform::clips::KeyModifiers modifiers{key.shift, key.control, key.alt};
        if (key.down)
            _nativeStage->keyDown(code, modifiers);
        else
            _nativeStage->keyUp(code, modifiers);
    };
    callbacks.pointer = [this](const platform::input::PointerEvent& pointer) {
        if (pointer.button > 1)
            return;
        using Type = platform::input::PointerEvent::Type;
        switch (pointer.type) {
        case Type::Down: _nativeStage->pointerDown(pointer.position); break;
        case Type::Move: _nativeStage->pointerMove(pointer.position); break;
        case Type::Up: _nativeStage->pointerUp(pointer.position); break;
        }
    };
    callbacks.touch = [this](const platform::input::TouchEvent& touch) { fingerToPointer(touch); };
    callbacks.text = [this](const platform::input::TextEvent& text) { _nativeStage->textInput(text.text); };
    callbacks.resize = [this](const platform::input::ResizeEvent& resize) { resized(resize.drawableSize); };
    callbacks.activation = [this](bool active) {
        if (!active)
            _nativeStage->focusLost();
        const auto listeners = _activationListeners;
        for (const auto& listener : listeners)
            listener(active);
    };
    callbacks.quit = [this] { _loop->quit(); };
    _input = std::make_unique<platform::InputTranslator>(std::move(callbacks));
    _input->setSurface(_window->size(), _window->drawableSize());

    _gamepads = std::make_unique<platform::Gamepads>();
    _events = std::make_unique<platform::EventPump>();
    _events->setLog([this](std::string_view line) { log(line); });
    _events->add([this](const SDL_Event& event) { return _input->translate(event); });
    _events->add([this](const SDL_Event& event) { return _gamepads->handle(event); });

    _nativeStage->setPassOn([this](platform::clips::ClipEvent& event) { passOnToGpu(event); });
}

void Application::fingerToPointer(const platform::input::TouchEvent& touch) {
    // The mouse arrives as pointer events already. Of the fingers, the first one down is the pointer until it
    // lifts; the others are ignored, so a second finger neither presses nor drags anything.
    if (touch.mouse)
        return;
    using Phase = platform::input::TouchEvent::Phase;
    if (touch.phase == Phase::Began && !_pointerFinger) {
        _pointerFinger = touch.id;
        _nativeStage->pointerMove(touch.position);
        _nativeStage->pointerDown(touch.position);
        return;
    }
    if (_pointerFinger != touch.id)
        return;
    if (touch.phase == Phase::Moved) {
        _nativeStage->pointerMove(touch.position);
    } else if (touch.phase == Phase::Ended) {
        _pointerFinger.reset();
        _nativeStage->pointerUp(touch.position);
    }
}

void Application::passOnToGpu(platform::clips::ClipEvent& event) {
    if (auto* pointer = dynamic_cast<platform::clips::PointerEvent*>(&event)) {
        // The native stage hands on a release as its mouse up alone: that ends the touch, exactly once.
        if (event.type() != "mouseDown" && event.type() != "mouseUp" && event.type() != "mouseMove")
            return;
        _gpuStage->touch(0, phaseOf(*pointer), pointer->stagePosition.x, pointer->stagePosition.y);
    } else if (auto* key = dynamic_cast<platform::clips::KeyEvent*>(&event)) {
        const bool down = event.type() == "keyDown";
        if (down || event.type() == "keyUp")
            _gpuStage->key(unsigned(key->keyCode), down, 0, key->modifiers.ctrl, key->modifiers.alt,
                           key->modifiers.shift);
    }
}

void Application::resized(platform::Vec2 drawable) {
    _input->setSurface(_window->size(), drawable);
    _nativeStage->setSize(drawable);
    _gpuStage->resize(int(drawable.x), int(drawable.y));
}

void Application::render() {
    _gpuStage->render();
    const auto drawable = _window->drawableSize();
    _clipRenderer->render(int(drawable.x), int(drawable.y));
}

void Application::draw() {
    render();
    _window->swap();
}

void Application::run() {
    _loop->run();
}

void Application::runFrame() {
    _loop->runFrame();
}

void Application::quit() {
    _loop->quit();
}
