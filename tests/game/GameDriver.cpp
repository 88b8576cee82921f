/*
 * Runs the whole game inside a test, on a virtual clock that moves a thirtieth of a second per
 * frame. The constructor prepares SDL's environment and the save folder before it launches the
 * application. The input methods hand events straight to the application's callbacks, and most
 * then step so that a frame can act on them. After each frame the in-memory log is searched as
 * well as the console lines, and an error that the test did not expect fails it.
 */
#include "GameDriver.h"

#include "app/MarrowickSplash.h"
#include "core/utils/LogUtils.h"
#include "platform/scene/GpuContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace testing_support {

namespace {
constexpr auto FRAME = std::chrono::duration_cast<platform::Duration>(std::chrono::seconds(1)) / 30;

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marrowick-saves-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("Couldn't make a save folder for the game driver");
    return pattern;
}

/// A hardware driver's facts, so that the game draws every effect whatever renders it here.
platform::DriverFacts hardwareFacts() {
    return {"Marrowick test rig", "test GPU", "OpenGL ES 2.0", "OpenGL ES GLSL ES 1.00", 8192};
}
} // namespace

// The expected errors are copied from _options because the parameter has already been moved from.
// This needs _options to be declared before _expectedErrors in the class.
GameDriver::GameDriver(Options options) : _options(std::move(options)), _expectedErrors(_options.expectedErrors) {
    // The final 0 keeps a value that is already in the environment, so a run can choose other
    // drivers. These must be set before SDL starts up and reads them.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 0);
    if (_options.saveFolder.empty()) {
        _saveFolder = makeTemporaryFolder();
        // Only a folder made here is deleted by the destructor; one given by the caller stays.
        _ownsSaveFolder = true;
    } else {
        _saveFolder = _options.saveFolder;
    }
    Application::Options app;
    app.gameFolder = MARROWICK_GAME_DIR;
    app.dataFolder = _saveFolder;
    // The clock pointer and the console callback both lead back into this driver, so it must stay
    // at the same address while the application lives.
    app.clock = &_clock;
    if (_options.hardwareGpu)
        app.driverFacts = hardwareFacts();
    app.window.width = _options.windowWidth;
    app.window.height = _options.windowHeight;
    app.console = [this](std::string_view line) { console(line); };
    // Sound is mixed into memory, never to a speaker; where loopback is missing the game runs silent.
    app.openAudio = [] { return platform::audio::AudioDevice::openLoopback(); };
    _application = std::make_unique<Application>(std::move(app));
    _splash = launch(*_application, _options.kind);
}

GameDriver::~GameDriver() {
    // The application goes before the folder, so that nothing is still writing there when it is
    // removed. LogUtils is shared by the whole process and is reset for the next driver.
    _splash.reset();
    _application.reset();
    LogUtils::reset();
    if (_ownsSaveFolder) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_saveFolder, ignored);
    }
}

void GameDriver::console(std::string_view line) {
    _log.append(line);
    if (line.empty() || line.back() != '\n')
        _log.push_back('\n');
    if (line.find(ERROR_MARK) != std::string_view::npos)
        checkError(std::string(line));
}

void GameDriver::checkError(const std::string& line) {
    // A line already seen is dropped, so an error repeated on every frame fails the test once.
    if (!_reportedErrors.insert(line).second)
        return;
    // An expected error matches as a substring anywhere in the line.
    for (const auto& expected : _expectedErrors)
        if (line.find(expected) != std::string::npos)
            return;
    ADD_FAILURE() << "The game logged an error: " << line;
}

void GameDriver::checkNewLogLines() {
    // While the splash is up, error lines go to its notice box and its buffer instead of the console; the run's
    // in-memory log, newest first, has them all.
    const auto& text = LogUtils::logTextString();
    if (!text)
        return;
    // New text stands at the front: if the log grew from 100 to 140 characters, the first 40 are
    // new. A log that shrank was started again, so all of it counts as new.
    const std::size_t fresh = text->size() >= _seenLogSize ? text->size() - _seenLogSize : text->size();
    _seenLogSize = text->size();
    std::string_view added(text->data(), fresh);
    _memoryLog.append(added);
    for (auto at = added.find(ERROR_MARK); at != std::string_view::npos; at = added.find(ERROR_MARK, at + 1)) {
        // The last line may lack a newline; the rest of the text is then taken.
        const auto end = added.find('\n', at);
        checkError(std::string(added.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)));
    }
}

void GameDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _clock.advance(FRAME);
        // With _drawEvery at 3, frames 0, 3 and 6 are drawn and the others only run. Values of 1
        // or less draw each frame and never reach the division.
        const bool drawing = _drawEvery <= 1 || _frames % std::uint64_t(_drawEvery) == 0;
        _application->setDrawing(drawing);
        _application->runFrame();
        if (drawing && _options.finishFrames)
            glFinish();
        ++_frames;
        checkNewLogLines();
    }
}

bool GameDriver::stepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Tested before each step and once more after the last, so a condition that already holds
        // costs no frame.
        if (condition())
            return true;
        step();
    }
    return condition();
}

bool GameDriver::passTheSplash(std::chrono::seconds timeout) {
    // The limit is in real time, because the decoding threads do not follow the virtual clock.
    const auto giveUp = std::chrono::steady_clock::now() + timeout;
    while (MarrowickSplash::i() != nullptr) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        step();
        // The virtual clock races ahead of the decoding threads; let them run.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void GameDriver::wait(double milliseconds) {
    // No frame runs here; the next step sees the whole jump at once.
    _clock.advance(
        std::chrono::duration_cast<platform::Duration>(std::chrono::duration<double, std::milli>(milliseconds)));
}

void GameDriver::keyDown(int keyCode, bool shift) {
    // No frame is stepped here or in keyUp, so a caller can hold a key across other actions.
    auto& key = _application->input().callbacks().key;
    if (key)
        key(platform::input::KeyEvent{true, platform::KeyCode{platform::Key(keyCode)}, false, shift});
}

void GameDriver::keyUp(int keyCode, bool shift) {
    auto& key = _application->input().callbacks().key;
    if (key)
        key(platform::input::KeyEvent{false, platform::KeyCode{platform::Key(keyCode)}, false, shift});
}

void GameDriver::pressShifted(int keyCode) {
    constexpr int SHIFT = 16;
    keyDown(SHIFT, true);
    step();
    keyDown(keyCode, true);
    step();
    keyUp(keyCode, true);
    step();
    // Shift's own release no longer carries the shift flag, while both events of the other key do.
    keyUp(SHIFT);
    step();
}

void GameDriver::pressKey(int keyCode) {
    keyDown(keyCode);
    step();
    keyUp(keyCode);
    step();
}

void GameDriver::clickAt(platform::Vec2 window) {
    auto& pointer = _application->input().callbacks().pointer;
    using Type = platform::input::PointerEvent::Type;
    // The pointer is moved there before the press, and the release waits for a frame so that the
    // game sees the button held.
    pointer(platform::input::PointerEvent{Type::Move, window, 0});
    pointer(platform::input::PointerEvent{Type::Down, window, 1});
    step();
    pointer(platform::input::PointerEvent{Type::Up, window, 1});
    step();
}

void GameDriver::tapAt(platform::Vec2 window, std::int64_t finger) {
    auto& touch = _application->input().callbacks().touch;
    using Phase = platform::input::TouchEvent::Phase;
    // Both events must carry the same finger, which ties the release to its touch.
    touch(platform::input::TouchEvent{Phase::Began, window, finger, false});
    step();
    touch(platform::input::TouchEvent{Phase::Ended, window, finger, false});
    step();
}

void GameDriver::drag(platform::Vec2 from, platform::Vec2 to, int steps) {
    auto& pointer = _application->input().callbacks().pointer;
    using Type = platform::input::PointerEvent::Type;
    pointer(platform::input::PointerEvent{Type::Move, from, 0});
    pointer(platform::input::PointerEvent{Type::Down, from, 1});
    step();
    for (int i = 1; i <= steps; ++i) {
        // Four steps from x = 0 to 100 move to 25, 50, 75 and 100, so the last move lands exactly
        // on the target before the release.
        pointer(platform::input::PointerEvent{Type::Move, from + (to - from) * (double(i) / steps), 0});
        step();
    }
    pointer(platform::input::PointerEvent{Type::Up, to, 1});
    step();
}

void GameDriver::typeText(const std::string& text) {
    // The whole text arrives as one event, without any key events.
    if (auto& typed = _application->input().callbacks().text)
        typed(platform::input::TextEvent{text});
    step();
}

std::shared_ptr<platform::clips::Clip> GameDriver::findClip(const std::string& name) const {
    std::shared_ptr<platform::clips::Clip> found;
    std::function<void(const std::shared_ptr<platform::clips::Clip>&)> visit =
        [&](const std::shared_ptr<platform::clips::Clip>& clip) {
            // A hidden clip hides its whole subtree from the search. The walk goes depth first and
            // tests a parent before its children, so the first match in that order wins.
            if (found || !clip->visible())
                return;
            if (clip->name() == name) {
                found = clip;
                return;
            }
            for (const auto& child : clip->children())
                visit(child);
        };
    for (const auto& child : _application->nativeStage().children())
        visit(child);
    return found;
}

std::optional<platform::Vec2> GameDriver::middleOf(const std::string& name) const {
    const auto clip = findClip(name);
    if (!clip)
        return std::nullopt;
    const auto bounds = clip->bounds(nullptr);
    return platform::Vec2{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

bool GameDriver::click(const std::string& name) {
    const auto middle = middleOf(name);
    // Without a visible clip of that name, no event is sent and no frame runs. Otherwise the click
    // goes to a point, and so to whatever lies uppermost there.
    if (middle)
        clickAt(*middle);
    return middle.has_value();
}

bool GameDriver::tap(const std::string& name) {
    const auto middle = middleOf(name);
    if (middle)
        tapAt(*middle);
    return middle.has_value();
}

void GameDriver::resizeWindow(int width, int height) {
    SDL_SetWindowSize(_application->window().handle(), width, height);
    step();
}

void GameDriver::loseGpuContext() {
    // The new context must exist before the rest is told of it.
    _application->window().renewContext();
    platform::GpuContext::contextCreatedAnew();
}

platform::Bitmap GameDriver::screenshot() {
    // Draws afresh without advancing the clock, so the picture is current even if the last frame
    // was not drawn.
    _application->render();
    const auto drawable = _application->window().drawableSize();
    const int width = int(drawable.x), height = int(drawable.y);
    platform::Bitmap upsideDown(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels().data());
    platform::Bitmap bitmap(width, height);
    // OpenGL gives the bottom row first, so with a height of 540 row 0 is taken from row 539.
    for (int y = 0; y < height; ++y)
        std::memcpy(bitmap.row(y), upsideDown.row(height - 1 - y), std::size_t(width) * 4);
    return bitmap;
}

void GameDriver::saveScreenshot(const std::filesystem::path& file) {
    auto bitmap = screenshot();
    // The surface borrows the bitmap's pixels instead of copying them, so bitmap must outlive it;
    // freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels().data(), bitmap.width(), bitmap.height(),
                                                              32, bitmap.width() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr)
        return;
    IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
}

} // namespace testing_support
