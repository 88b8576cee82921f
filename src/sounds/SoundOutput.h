#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Sound.h"

#include <memory>
#include <string>
#include <vector>

/// Where every sound of the game is heard, and the files it has decoded. A file is decoded once, when it is first
/// loaded or preloaded, and kept for the run: a chord layer loads its file again on every play, and starting a sound
/// must never hold up a frame. With no device set the game is silent and plays make no channel.
class SoundOutput {
public:
    static void setDevice(platform::audio::AudioDevice* device);
    static platform::audio::AudioDevice* device();

    /// The decoded file; throws std::runtime_error naming it when it cannot be read.
    static std::shared_ptr<const platform::audio::Sound> decoded(const std::string& path);
    /// Decodes the files on a thread of their own, so that the first play of each starts without decoding. A file
    /// asked for before its turn is decoded at once by the caller.
    static void preload(std::vector<std::string> paths);
    /// Forgets the decoded files, so that a test can change a file between loads.
    static void forgetDecoded();
};
