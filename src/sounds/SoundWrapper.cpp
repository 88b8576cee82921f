/*
 * Plays a decoded sound, watches the channel of its newest play and moves that channel's volume
 * through fades. play() settles the volume, then reallyPlay() and reallyReallyPlay() get a channel
 * from the device and hook its completion. A fade puts the wrapper on a shared list that
 * stepFades() walks, and finishFading() sets the end volume or drops the channel. `_volume` is the
 * present level, while `_fadeToFromVolume` holds the loud end of a fade in either direction.
 */
#include "sounds/SoundWrapper.h"

#include "core/cookies/UserCookie.h"
#include "core/utils/LogUtils.h"
#include "sounds/SoundOutput.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

/// The wrappers whose fade is running; a wrapper listens to the frame only while it fades.
std::vector<std::weak_ptr<SoundWrapper>>& fadingWrappers() {
    static std::vector<std::weak_ptr<SoundWrapper>> wrappers;
    return wrappers;
}

// A wrapper listed twice would fade at double speed, so a second entry is refused. A wrapper not
// held by a shared_ptr has an empty weak pointer here and its fade would not be stepped.
void enlist(const std::weak_ptr<SoundWrapper>& weak) {
    auto& wrappers = fadingWrappers();
    const auto wrapper = weak.lock();
    if (wrapper &&
        std::none_of(wrappers.begin(), wrappers.end(), [&](const auto& other) { return other.lock() == wrapper; }))
        wrappers.push_back(weak);
}

bool endsInWav(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The size check comes first because the subtraction would wrap round for names shorter than
    // four characters.
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".wav") == 0;
}

} // namespace

SoundWrapper::SoundWrapper(std::string type, std::optional<std::string> soundName, Callback onComplete)
    : _type(std::move(type)), _onComplete(std::move(onComplete)) {
    if (soundName)
        loadSound(*soundName);
}

SoundWrapper::~SoundWrapper() {
    if (_channel)
        _channel->stop();
}

std::shared_ptr<const platform::audio::Sound> SoundWrapper::loadSound(const std::string& soundName) {
    _soundName = soundName;
    _sound.reset();
    if (endsInWav(soundName)) {
        LogUtils::logError("ExternalWavSounds have been disabled.");
        _loaded = true;
        return nullptr;
    }
    try {
        _sound = SoundOutput::decoded(soundName);
    } catch (const std::exception& error) {
        LogUtils::logError("Couldn't load external sound/music ", soundName, error.what());
    }
    // A broken file counts as loaded, so that the splash's progress reaches its end.
    _loaded = true;
    return _sound;
}

void SoundWrapper::play(double volume, double startTime, std::int64_t loops, double fadeSeconds) {
    if (!_sound || volume == 0)
        return;
    // A fade left over from the play before would go on changing the volume of the new channel.
    cancelFade();
    _stoppedOrStopping = false;
    // With a fade the channel starts at 0 and the given volume becomes the target, without the
    // player's sound volume. An unfaded effect is scaled: 0.5 at a player's volume of 0.6 plays at
    // 0.3.
    if (fadeSeconds > 0) {
        _fadeToFromVolume = volume;
        volume = 0;
    } else if (_type == TYPE_SFX) {
        volume *= UserCookie::i().soundVolume();
        if (volume == 0)
            return;
    }
    _loops = loops;
    _volume = volume;
    if (!reallyPlay(startTime, loops, volume))
        return;
    if (fadeSeconds > 0)
        startFadingIn(fadeSeconds);
}

bool SoundWrapper::reallyPlay(double startTime, std::int64_t loops, double volume) {
    if (_stoppedOrStopping) {
        LogUtils::logError("MUSIC can't reallyPlay a stopped sound.");
        return false;
    }
    if (!_sound) {
        LogUtils::logError("MUSIC can't reallyPlay a null sound.");
        return false;
    }
    if (_channel) {
        if (isMusic()) {
            LogUtils::log("MUSIC tried to reallyPlay a track that's already playing, stopping first: ", _soundName);
            // The true flag tells an override that the sound is needed straight away; the chord
            // layer would otherwise drop `_sound`, which is dereferenced just below.
            clearChannel(true);
        } else {
            // An effect played again overlaps its earlier plays: the old channel plays on, unwatched.
            _channel.reset();
        }
    }
    _channel = reallyReallyPlay(startTime, loops, volume);
    return _channel != nullptr;
}

std::shared_ptr<platform::audio::Channel> SoundWrapper::reallyReallyPlay(double startTime, std::int64_t loops,
                                                                         double volume) {
    auto* device = SoundOutput::device();
    if (!device || _sound->frames() == 0)
        return nullptr;
    auto channel = device->play(_sound, {.startMs = startTime, .loops = loops, .volume = volume});
    if (!channel)
        return nullptr;
    // The listener holds the wrapper weakly, since the wrapper owns the channel and a strong
    // pointer would make a cycle. The raw channel pointer serves only to tell which play has
    // ended.
    std::weak_ptr<SoundWrapper> self = weak_from_this();
    const auto* heard = channel.get();
    channel->addEventListener(platform::audio::Channel::completeEvent, [self, heard](platform::Event&) {
        if (const auto wrapper = self.lock())
            wrapper->soundComplete(heard);
    });
    return channel;
}

void SoundWrapper::startFadingIn(double fadeSeconds) {
    startFade(FADING_IN, fadeSeconds);
}

void SoundWrapper::soundComplete(const platform::audio::Channel* channel) {
    // Only the newest play is watched; an earlier overlapping play of an effect just ends.
    if (!_channel || _channel.get() != channel)
        return;
    // Cleared before the callback, so that a callback which plays this wrapper again keeps its new
    // channel.
    clearChannel();
    if (_onComplete)
        _onComplete();
}

void SoundWrapper::clearChannel(bool) {
    if (_channel)
        _channel->stop();
    _channel.reset();
}

void SoundWrapper::stop(double fadeSeconds) {
    _stoppedOrStopping = true;
    if (!_channel)
        return;
    LogUtils::log("MUSIC stopping ", _soundName, " in ", fadeSeconds, " seconds.");
    if (fadeSeconds <= 0) {
        // Ending a fade first puts `_volume` at the fade's loud end, so that a resume after a
        // pause in mid-fade is not stuck at a passing level.
        if (_fadingState != FADING_NONE)
            finishFading();
        clearChannel();
        return;
    }
    cancelFade();
    // The fall starts from the present volume: stopping halfway through a fade-in does not jump up
    // to its target first.
    _fadeToFromVolume = _volume;
    startFade(FADING_OUT, fadeSeconds);
}

void SoundWrapper::pause() {
    _paused = true;
    // The position has to be read before stop(), which drops the channel.
    if (_channel)
        _pausePosition = _channel->positionMs();
    stop();
}

void SoundWrapper::resume() {
    if (!_sound)
        return;
    _paused = false;
    // A looping sound resumes from its start; only one that plays once goes on from the paused
    // position.
    if (_loops > 0)
        play(_volume, 0, _loops);
    else
        play(_volume, _pausePosition, 0);
}

void SoundWrapper::changeVolume(double value) {
    _volume = value;
    if (_channel)
        _channel->setVolume(value);
}

void SoundWrapper::setLevel(double value) {
    if (_fadingState == FADING_NONE) {
        changeVolume(value);
        return;
    }
    // A fade steers by its own end points: moving only the present volume would be undone by the next step, so
    // the player's new volume would be lost for the rest of the fade and after it.
    const double wasAt = _fadeToFromVolume;
    _fadeToFromVolume = value;
    // Keeps the fade's progress in proportion: at 0.2 on the way to 0.8, a new level of 0.4 gives
    // 0.2 * 0.4 / 0.8 = 0.1.
    changeVolume(wasAt > 0 ? _volume * value / wasAt : 0);
}

double SoundWrapper::position() const {
    return _channel ? _channel->positionMs() : 0;
}

bool SoundWrapper::isStopped() const {
    if (!_sound)
        return true;
    // A paused wrapper has no channel, so this test must come before the channel's or it would
    // count as stopped.
    if (_paused)
        return false;
    if (!_channel || !_channel->playing())
        return true;
    return _loops == 0 && _channel->positionMs() >= _sound->lengthMs();
}

void SoundWrapper::startFade(int state, double seconds) {
    _fadingState = state;
    _fadeCurrentFrame = 0;
    // The fraction is cut off: 0.5 seconds is 15 frames, and less than a thirtieth of a second is
    // 0 frames, which ends the fade on its first step without dividing by zero.
    _fadeTotalFrames = static_cast<int>(seconds * fadeStepsPerSecond);
    enlist(weak_from_this());
}

void SoundWrapper::cancelFade() {
    _fadingState = FADING_NONE;
    _fadeCurrentFrame = 0;
}

void SoundWrapper::stepFade() {
    if (_fadingState == FADING_IN)
        fadeIn();
    else if (_fadingState == FADING_OUT)
        fadeOut();
}

void SoundWrapper::fadeIn() {
    if (!_channel || !_sound) {
        LogUtils::log("MUSIC Fading in a stopped or null sound. ", _soundName);
        finishFading();
        return;
    }
    if (++_fadeCurrentFrame >= _fadeTotalFrames) {
        finishFading();
        return;
    }
    const double t = static_cast<double>(_fadeCurrentFrame) / _fadeTotalFrames;
    // Rises slowly at first: halfway through, the volume is 1 - cos(45°), about 0.29 of the
    // target.
    changeVolume(_fadeToFromVolume * (1 - std::cos(std::numbers::pi / 2 * t)));
}

void SoundWrapper::fadeOut() {
    if (!_channel || !_sound) {
        LogUtils::log("MUSIC Fading out a stopped or null sound. ", _soundName);
        cancelFade();
        return;
    }
    if (++_fadeCurrentFrame >= _fadeTotalFrames) {
        finishFading();
        return;
    }
    const double t = static_cast<double>(_fadeCurrentFrame) / _fadeTotalFrames;
    // Falls quickly at first: halfway through, about 0.29 of the starting volume is left.
    changeVolume(_fadeToFromVolume * (1 - std::sin(std::numbers::pi / 2 * t)));
}

void SoundWrapper::finishFading() {
    if (_fadingState == FADING_IN) {
        changeVolume(_fadeToFromVolume);
        if (_stoppedOrStopping) {
            LogUtils::log("MUSIC tried to finish fading in stopped music. ", _soundName);
            clearChannel();
        }
    } else if (_fadingState == FADING_OUT) {
        clearChannel();
        // Kept at the level the fade began from, so that a later resume is heard at it.
        _volume = _fadeToFromVolume;
    }
    cancelFade();
}

void SoundWrapper::stepFades() {
    // The list is taken out before stepping, so a fade that starts during a step joins the emptied
    // list instead of changing the one being walked. Wrappers still fading are listed again
    // afterwards; finished and destroyed ones drop out.
    const auto running = std::move(fadingWrappers());
    fadingWrappers().clear();
    for (const auto& weak : running)
        if (const auto wrapper = weak.lock(); wrapper && wrapper->_fadingState != FADING_NONE)
            wrapper->stepFade();
    for (const auto& weak : running)
        if (const auto wrapper = weak.lock(); wrapper && wrapper->_fadingState != FADING_NONE)
            enlist(weak);
}
