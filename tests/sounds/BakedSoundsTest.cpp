#include "platform/audio/Sound.h"
#include "sounds/MusicList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

// The sound files as the content build bakes them into the game folder, decoded as the game decodes them.

namespace soundstest {
namespace {

const std::filesystem::path game = MARROWICK_GAME_DIR;

struct Decoded {
    std::vector<int> samples;
    int peak = 0;
    /// The largest step between neighbouring samples, but for the thousandth part of steps that are larger.
    int usualStep = 0;
};

Decoded decode(const std::filesystem::path& file) {
    const auto sound = platform::audio::Sound::loadMp3(file);
    Decoded d;
    const auto samples = sound->samples();
    for (std::size_t i = 0; i < samples.size(); i += static_cast<std::size_t>(sound->channels()))
        d.samples.push_back(samples[i]);
    std::vector<int> steps;
    for (std::size_t i = 1; i < d.samples.size(); ++i)
        steps.push_back(std::abs(d.samples[i] - d.samples[i - 1]));
    for (const int s : d.samples)
        d.peak = std::max(d.peak, std::abs(s));
    if (!steps.empty()) {
        const auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
        std::nth_element(steps.begin(), at, steps.end());
        d.usualStep = *at;
    }
    return d;
}

std::vector<std::filesystem::path> effectFiles() {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(game / "sounds"))
        for (const auto& entry : std::filesystem::directory_iterator(game / "sounds"))
            if (entry.path().extension() == ".mp3")
                files.push_back(entry.path());
    return files;
}

/// Nothing reaches full scale, and the first and last samples are near silence, so no play starts or ends on a
/// click.
void expectCleanEnds(const std::filesystem::path& file) {
    const auto d = decode(file);
    ASSERT_GT(d.samples.size(), 1000u) << file;
    EXPECT_LT(d.peak, 32000) << file;
    EXPECT_LT(std::abs(d.samples.front()), 200) << file;
    EXPECT_LT(std::abs(d.samples.back()), 200) << file;
}

TEST(BakedSounds, EveryEffectIsUnclippedAndStartsAndEndsInSilence) {
    const auto files = effectFiles();
    if (files.empty())
        GTEST_SKIP() << "the content is not baked";
    EXPECT_EQ(files.size(), 34u);
    for (const auto& file : files)
        expectCleanEnds(file);
}

#ifdef MARROWICK_MUSIC
TEST(BakedMusic, LoopsJoinWithoutAStepAndDrumsEndInSilence) {
    for (const auto& name : MusicList::allFiles()) {
        const auto file = game / "sounds/music" / name;
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        if (name.starts_with("drums/")) {
            expectCleanEnds(file);
            continue;
        }
        const auto d = decode(file);
        EXPECT_LT(d.peak, 32000) << name;
        // Played round, the last sample leads into the first no harder than the music moves anywhere else.
        const int seam = std::abs(d.samples.front() - d.samples.back());
        EXPECT_LE(seam, d.usualStep) << name;
        // A layer is exactly one loop long, so that its chords and the other layers keep their places.
        if (name.starts_with("synth/world")) {
            EXPECT_EQ(d.samples.size(), 8u * 44100) << name;
        }
    }
}
#endif

} // namespace
} // namespace soundstest
