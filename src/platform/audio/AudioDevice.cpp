#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdio>
#include <exception>

namespace platform::audio {
namespace {

struct LoopbackFunctions {
    LPALCLOOPBACKOPENDEVICESOFT open = nullptr;
    LPALCISRENDERFORMATSUPPORTEDSOFT supports = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

const LoopbackFunctions& loopbackFunctions() {
    static const LoopbackFunctions functions = [] {
        LoopbackFunctions f;
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
            return f;
        f.open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        f.supports = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        f.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        return f;
    }();
    return functions;
}

ALCcontext* startContext(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (context && !alcMakeContextCurrent(context)) {
        alcDestroyContext(context);
        context = nullptr;
    }
    return context;
}

} // namespace

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context, bool loopback, int sampleRate)
    : _device(context ? device : nullptr), _context(context), _loopback(loopback && context), _sampleRate(sampleRate) {
    if (device && !context)
        alcCloseDevice(device);
}

std::unique_ptr<AudioDevice> AudioDevice::open(const std::optional<std::string>& name) {
    ALCdevice* device = alcOpenDevice(name ? name->c_str() : nullptr);
    ALCcontext* context = startContext(device, nullptr);
    ALCint rate = 0;
    if (context)
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, false, rate));
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback(int sampleRate) {
    const LoopbackFunctions& loop = loopbackFunctions();
    ALCdevice* device = loop.open && loop.supports && loop.render ? loop.open(nullptr) : nullptr;
    ALCcontext* context = nullptr;
    if (device && loop.supports(device, sampleRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,
                                     ALC_FREQUENCY,
                                     sampleRate,
                                     0};
        context = startContext(device, attributes);
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, true, context ? sampleRate : 0));
}

AudioDevice::~AudioDevice() {
    for (auto& channel : _channels)
        channel->release();
    _channels.clear();
    if (!_context)
        return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

std::shared_ptr<Channel> AudioDevice::play(const std::shared_ptr<const Sound>& sound, const PlayOptions& options) {
    if (silent() || !sound || sound->frames() == 0)
        return nullptr;
    auto channel = create<Channel>(sound, options);
    if (!channel->start())
        return nullptr;
    _channels.push_back(channel);
    return channel;
}

void AudioDevice::poll() {
    std::vector<std::shared_ptr<Channel>> ended;
    for (const auto& channel : _channels)
        if (channel->refill())
            ended.push_back(channel);
    std::erase_if(_channels, [](const auto& channel) { return !channel->playing(); });
    for (const auto& channel : ended) {
        channel->release();
        std::erase(_channels, channel);
    }
    // Handlers may play or stop sounds; the channels are settled before they run.
    for (const auto& channel : ended) {
        try {
            Event complete(Channel::completeEvent);
            channel->dispatchEvent(complete);
        } catch (const std::exception& error) {
            report(std::string("Sound completion handler failed: ") + error.what());
        } catch (...) {
            report("Sound completion handler failed with an unknown error");
        }
    }
}

void AudioDevice::report(std::string_view line) const {
    if (_log) {
        _log(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

std::vector<std::int16_t> AudioDevice::render(int frames) {
    if (!_loopback || frames <= 0)
        return {};
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    loopbackFunctions().render(_device, samples.data(), frames);
    return samples;
}

} // namespace platform::audio
