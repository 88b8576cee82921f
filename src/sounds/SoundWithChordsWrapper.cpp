#include "sounds/SoundWithChordsWrapper.h"

#include "core/Config.h"

#include <algorithm>

SoundWithChordsWrapper::SoundWithChordsWrapper(std::vector<std::string> chordNames, Callback onComplete)
    : SoundWrapper(TYPE_GAME_MUSIC, std::nullopt, std::move(onComplete)), _chordNames(std::move(chordNames)) {}

void SoundWithChordsWrapper::play(double volume, double startTime, std::int64_t loops, double fadeSeconds) {
    if (_currentChord >= 0 && _currentChord < numChords())
        loadSound(Config::ASSETS_DIRECTORY + "sounds/music/" + _chordNames[static_cast<std::size_t>(_currentChord)]);
    SoundWrapper::play(volume, startTime, loops, fadeSeconds);
}

void SoundWithChordsWrapper::changeChord(int value, int transitionTime) {
    if (value == _currentChord)
        return;
    _currentChord = value;
    if (!_sound || !_channel)
        return;
    killOldChord();
    // The new chord comes in at the level the layer is meant to be heard at, which is the target of a fade-in
    // still running: the player's music volume holds for every chord.
    const double heardAt = level();
    _oldChordChannel = _channel;
    _oldChordFadeFromVolume = _volume;
    _oldChordFadeTotalFrames = transitionTime;
    _oldChordFadeCurrentFrame = transitionTime;
    _channel.reset();
    // The new chord's file starts from its top wherever its waveform happens to be; rising over the old chord's
    // fade makes a cross-fade of it instead of a click.
    play(heardAt, 0, 1000000, std::max(transitionTime, 1) / static_cast<double>(fadeStepsPerSecond));
}

void SoundWithChordsWrapper::update() {
    SoundWrapper::update();
    if (!_oldChordChannel)
        return;
    --_oldChordFadeCurrentFrame;
    if (_oldChordFadeCurrentFrame < 1 || _oldChordFadeTotalFrames < 1) {
        killOldChord();
        return;
    }
    _oldChordChannel->setVolume(_oldChordFadeFromVolume * _oldChordFadeCurrentFrame / _oldChordFadeTotalFrames);
}

void SoundWithChordsWrapper::setLevel(double value) {
    const double was = level();
    SoundWrapper::setLevel(value);
    if (!_oldChordChannel || _oldChordFadeTotalFrames < 1)
        return;
    _oldChordFadeFromVolume = was > 0 ? _oldChordFadeFromVolume * value / was : 0;
    _oldChordChannel->setVolume(_oldChordFadeFromVolume * _oldChordFadeCurrentFrame / _oldChordFadeTotalFrames);
}

void SoundWithChordsWrapper::stop(double fadeSeconds) {
    killOldChord();
    SoundWrapper::stop(fadeSeconds);
}

void SoundWithChordsWrapper::clearChannel(bool isABoutToStartPlaying) {
    if (!isABoutToStartPlaying) {
        killOldChord();
        dropSound();
    }
    SoundWrapper::clearChannel(isABoutToStartPlaying);
}

void SoundWithChordsWrapper::killOldChord() {
    if (_oldChordChannel)
        _oldChordChannel->stop();
    _oldChordChannel.reset();
}
