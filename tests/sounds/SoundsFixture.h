#pragma once

#include "LogCapture.h"
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace soundstest {

/// A game folder whose every sound and music file is the same short tone, a loopback device to hear it on, and
/// fresh settings, music and effect table for each test. Music is switched on whatever the build says.
class SoundsFixture : public ::testing::Test {
protected:
    static constexpr int rate = 44100;
    /// One frame of the game at 30 a second.
    static constexpr int frameSamples = rate / 30;

    void SetUp() override;
    void TearDown() override;

    /// Runs the game's frames: the music's update, then what the device mixes in that frame.
    void frames(int count);
    /// Loudness of what the last `count` frames rendered.
    double loudnessOfLast(int frameCount) const;
    /// The longest run of near-silent samples heard since `fromFrame`.
    int longestHush(int fromFrame) const;
    void removeFile(const std::string& relative);
    /// Makes a game file a tone of its own pitch, so that it can be told apart in the mix. Pitches that are whole
    /// multiples of 44100 / 22000 Hz loop without a step.
    void toneFile(const std::string& relative, double hertz);
    /// The amplitude of one pitch in one rendered frame of the left channel.
    double toneLevel(double hertz, int frame) const {
        return frame < 0 ? 0 : toneLevelFrom(hertz, std::size_t(frame) * frameSamples);
    }
    /// The same over the frame's worth of samples from the `first` stereo sample on.
    double toneLevelFrom(double hertz, std::size_t first) const;
    /// Frames rendered so far.
    int framesHeard() const { return static_cast<int>(heard.size() / (std::size_t(frameSamples) * 2)); }

    std::unique_ptr<platform::audio::AudioDevice> device;
    std::filesystem::path folder;
    std::vector<std::int16_t> heard;
    testing_support::LogCapture log;
};

} // namespace soundstest
