#include "sounds/SoundOutput.h"

#include <map>

namespace {

platform::audio::AudioDevice* outputDevice = nullptr;

std::map<std::string, std::shared_ptr<const platform::audio::Sound>>& decodedFiles() {
    static std::map<std::string, std::shared_ptr<const platform::audio::Sound>> files;
    return files;
}

} // namespace

void SoundOutput::setDevice(platform::audio::AudioDevice* device) {
    outputDevice = device;
}

platform::audio::AudioDevice* SoundOutput::device() {
    return outputDevice;
}

std::shared_ptr<const platform::audio::Sound> SoundOutput::decoded(const std::string& path) {
    auto& files = decodedFiles();
    if (const auto found = files.find(path); found != files.end())
        return found->second;
    auto sound = platform::audio::Sound::loadMp3(path);
    files.emplace(path, sound);
    return sound;
}

void SoundOutput::forgetDecoded() {
    decodedFiles().clear();
}
