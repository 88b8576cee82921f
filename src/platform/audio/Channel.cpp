#include "platform/audio/Channel.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace platform::audio {
namespace {

std::int64_t frameAt(double ms, const Sound& sound) {
    if (!(ms > 0))
        return 0;
    const auto frame = static_cast<std::int64_t>(ms * sound.sampleRate() / 1000.0);
    return std::min(frame, sound.frames());
}

double clampUnit(double value, double low) {
    return std::isfinite(value) ? std::clamp(value, low, 1.0) : 0;
}

} // namespace

Channel::Channel(std::shared_ptr<const Sound> sound, const PlayOptions& options)
    : _sound(std::move(sound)), _loopStart(frameAt(options.startMs, *_sound)),
      _plays(std::max<std::int64_t>(options.loops, 1)), _playsLeft(_plays), _nextFrame(_loopStart),
      _volume(clampUnit(options.volume, 0)), _pan(clampUnit(options.pan, -1)) {}

Channel::~Channel() {
    release();
}

bool Channel::start() {
    alGetError();
    alGenSources(1, &_source);
    if (alGetError() != AL_NO_ERROR) {
        _source = 0;
        return false;
    }
    alGenBuffers(bufferCount, _buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &_source);
        _source = 0;
        return false;
    }
    // Pan places the sound on a half circle in front of the listener; a stereo file is folded to one point for it.
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    if (alIsExtensionPresent("AL_SOFT_source_spatialize"))
        alSourcei(_source, AL_SOURCE_SPATIALIZE_SOFT, _pan != 0 ? AL_TRUE : AL_AUTO_SOFT);
    setPan(_pan);
    setVolume(_volume);
    for (unsigned buffer : _buffers)
        if (!_allQueued)
            fill(buffer);
    alSourcePlay(_source);
    return true;
}

void Channel::fill(unsigned buffer) {
    const int channels = _sound->channels();
    const auto samples = _sound->samples();
    std::vector<std::int16_t> block;
    block.reserve(static_cast<std::size_t>(bufferFrames * channels));
    std::int64_t frames = 0;
    // A loop's end and its next start share a buffer, so the mixer never waits at the seam.
    while (frames < bufferFrames && !_allQueued) {
        const std::int64_t take = std::min(bufferFrames - frames, _sound->frames() - _nextFrame);
        block.insert(block.end(), samples.begin() + _nextFrame * channels,
                     samples.begin() + (_nextFrame + take) * channels);
        frames += take;
        _nextFrame += take;
        if (_nextFrame >= _sound->frames()) {
            _nextFrame = _loopStart;
            _allQueued = --_playsLeft <= 0 || _loopStart >= _sound->frames();
        }
    }
    if (frames == 0)
        return;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, block.data(),
                 static_cast<ALsizei>(block.size() * sizeof(std::int16_t)), _sound->sampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
    _queuedFrames.push_back(frames);
}

bool Channel::refill() {
    if (!_source)
        return false;
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _playedFrames += _queuedFrames.front();
        _queuedFrames.pop_front();
        if (!_allQueued)
            fill(buffer);
    }
    if (_queuedFrames.empty())
        return true;
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // A frame that came late starves the mixer, which then stops; what is queued now plays on.
    if (state == AL_STOPPED)
        alSourcePlay(_source);
    return false;
}

double Channel::positionMs() const {
    std::int64_t played = _playedFrames;
    if (_source) {
        ALint offset = 0;
        alGetSourcei(_source, AL_SAMPLE_OFFSET, &offset);
        played += offset;
    }
    const std::int64_t total = _sound->frames();
    const std::int64_t loopLength = total - _loopStart;
    const std::int64_t frame =
        loopLength <= 0 || played >= loopLength * _plays ? total : _loopStart + played % loopLength;
    return 1000.0 * static_cast<double>(frame) / _sound->sampleRate();
}

void Channel::setVolume(double volume) {
    _volume = clampUnit(volume, 0);
    if (_source)
        alSourcef(_source, AL_GAIN, static_cast<ALfloat>(_volume));
}

void Channel::setPan(double pan) {
    _pan = clampUnit(pan, -1);
    if (_source)
        alSource3f(_source, AL_POSITION, static_cast<ALfloat>(_pan), 0,
                   static_cast<ALfloat>(-std::sqrt(1 - _pan * _pan)));
}

void Channel::stop() {
    release();
}

void Channel::release() {
    if (!_source)
        return;
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteSources(1, &_source);
    alDeleteBuffers(bufferCount, _buffers.data());
    _source = 0;
    _queuedFrames.clear();
}

} // namespace platform::audio
