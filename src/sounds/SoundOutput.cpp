/*
 * Keeps the output device and a map from path to decoded sound, shared between callers and one
 * preloading thread. A request looks in the map through known(), decodes on a miss and stores
 * through keep(). The mutex covers the map alone and not the decoding, so a long preload does not
 * hold up a caller.
 */
#include "sounds/SoundOutput.h"

#include <map>
#include <mutex>
#include <thread>

namespace {

platform::audio::AudioDevice* outputDevice = nullptr;

struct Decoded {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const platform::audio::Sound>> files;
    // Declared last so that it is destroyed first: its destructor joins the thread, which still
    // uses the mutex and the map.
    std::jthread preloading;
};

Decoded& store() {
    static Decoded d;
    return d;
}

std::shared_ptr<const platform::audio::Sound> known(const std::string& path) {
    auto& d = store();
    const std::lock_guard lock(d.mutex);
    const auto found = d.files.find(path);
    return found == d.files.end() ? nullptr : found->second;
}

void keep(const std::string& path, std::shared_ptr<const platform::audio::Sound> sound) {
    auto& d = store();
    const std::lock_guard lock(d.mutex);
    // emplace leaves an existing entry alone, so when two threads decode the same file the first
    // result stays.
    d.files.emplace(path, std::move(sound));
}

} // namespace

void SoundOutput::setDevice(platform::audio::AudioDevice* device) {
    outputDevice = device;
}

platform::audio::AudioDevice* SoundOutput::device() {
    return outputDevice;
}

std::shared_ptr<const platform::audio::Sound> SoundOutput::decoded(const std::string& path) {
    if (auto sound = known(path))
        return sound;
    auto sound = platform::audio::Sound::loadMp3(path);
    keep(path, sound);
    return sound;
}

void SoundOutput::preload(std::vector<std::string> paths) {
    auto& d = store();
    d.preloading = std::jthread([paths = std::move(paths)](const std::stop_token& stop) {
        for (const auto& path : paths) {
            if (stop.stop_requested())
                return;
            if (known(path))
                continue;
            try {
                keep(path, platform::audio::Sound::loadMp3(path));
            } catch (const std::exception&) {
                // Left for the play that needs it, which logs the failure.
            }
        }
    });
}

void SoundOutput::forgetDecoded() {
    auto& d = store();
    // Stops and joins the preload before locking; joining under the lock would deadlock with a
    // worker waiting in known() or keep().
    d.preloading = {};
    const std::lock_guard lock(d.mutex);
    d.files.clear();
}
