#pragma once

#include "platform/audio/Channel.h"
#include "platform/audio/Sound.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

/// One sound file and the channel of its newest play: every effect and every music track of the game is one.
/// Effects play at the player's sound volume and overlap their earlier plays; music is played with explicit volume,
/// loops and fades by the music handler. Fades count frames at 30 a second, one step per call of `stepFades`, so
/// they keep time with the game and not with the wall clock.
///
/// Files are decoded whole when they are loaded (see SoundOutput); a file that is missing or broken is logged and
/// counts as loaded, so that loading always finishes, and that wrapper stays silent. Wrappers are held by shared_ptr.
class SoundWrapper : public std::enable_shared_from_this<SoundWrapper> {
public:
    static constexpr const char* TYPE_SFX = "soundEffect";
    static constexpr const char* TYPE_GAME_MUSIC = "ditty";
    static constexpr const char* TYPE_MENU_LOOP = "menuLoop";
    static constexpr const char* TYPE_DRUMS = "drums";

    static constexpr int FADING_NONE = 0;
    static constexpr int FADING_IN = 1;
    static constexpr int FADING_OUT = 2;
    static constexpr int fadeStepsPerSecond = 30;

    using Callback = std::function<void()>;

    explicit SoundWrapper(std::string type, std::optional<std::string> soundName = std::nullopt,
                          Callback onComplete = {});
    virtual ~SoundWrapper();
    SoundWrapper(const SoundWrapper&) = delete;
    SoundWrapper& operator=(const SoundWrapper&) = delete;

    /// Loads a file; none when it is refused or cannot be read (the wrapper then counts as loaded all the same).
    std::shared_ptr<const platform::audio::Sound> loadSound(const std::string& soundName);

    /// `startTime` in milliseconds; `loops` 0 plays once; a fade above 0 seconds fades in to `volume`.
    virtual void play(double volume = 1, double startTime = 0, std::int64_t loops = 0, double fadeSeconds = 0);
    virtual void stop(double fadeSeconds = 0);
    void pause();
    void resume();
    /// Sets the volume now; a running fade goes on from there and overwrites it on its next step.
    void changeVolume(double value);
    /// Sets the level the wrapper is heard at for good: a fade-in now ends at it and a fade-out falls from it.
    virtual void setLevel(double value);
    /// The level the wrapper is meant to be heard at: the end of a fade-in, the start of a fade-out, else now.
    double level() const { return _fadingState == FADING_NONE ? _volume : _fadeToFromVolume; }
    /// Called every frame for each playing in-level layer.
    virtual void update() {}

    bool isStopped() const;
    bool isLoaded() const { return _loaded; }
    double position() const;
    bool isPaused() const { return _paused; }

    const std::string& type() const { return _type; }
    const std::string& soundName() const { return _soundName; }
    double volume() const { return _volume; }
    std::int64_t loops() const { return _loops; }
    int fadingState() const { return _fadingState; }
    bool hasChannel() const { return _channel != nullptr; }
    const std::shared_ptr<platform::audio::Channel>& channel() const { return _channel; }
    const std::shared_ptr<const platform::audio::Sound>& sound() const { return _sound; }

    /// One frame of every running fade.
    static void stepFades();

protected:
    bool reallyPlay(double startTime, std::int64_t loops, double volume);
    std::shared_ptr<platform::audio::Channel> reallyReallyPlay(double startTime, std::int64_t loops, double volume);
    void startFadingIn(double fadeSeconds);
    void soundComplete(const platform::audio::Channel* channel);
    virtual void clearChannel(bool isABoutToStartPlaying = false);
    void fadeIn();
    void fadeOut();
    void finishFading();
    void cancelFade();
    void dropSound() { _sound.reset(); }

    std::string _type;
    std::string _soundName;
    std::shared_ptr<platform::audio::Channel> _channel;
    std::shared_ptr<const platform::audio::Sound> _sound;
    bool _paused = false;
    double _pausePosition = 0;
    std::int64_t _loops = 0;
    double _volume = 1;
    bool _loaded = false;
    Callback _onComplete;
    bool _stoppedOrStopping = true;
    int _fadingState = FADING_NONE;
    double _fadeToFromVolume = 0;
    int _fadeTotalFrames = 0;
    int _fadeCurrentFrame = 0;

private:
    void startFade(int state, double seconds);
    void stepFade();
    bool isMusic() const { return _type != TYPE_SFX; }
};
