#include "sounds/GameSounds.h"

#include "ModelRun.h"
#include "SoundsFixture.h"
#include "core/cookies/GameCookie.h"
#include "core/cookies/UserCookie.h"
#include "sounds/LevelMusicHandler.h"
#include "sounds/MusicHandler.h"
#include "sounds/MusicList.h"
#include "sounds/SoundList.h"
#include "world/blocks/levelBlocks/targets/Target.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace soundstest {
namespace {

using arenatest::ModelRun;

/// A pitch for each effect the shots below make, so that each can be found in the mix.
const std::map<std::string, double> effectPitches = {
    {"fire", 300},        {"getCoin", 1200}, {"hitTeenager", 700}, {"hitBaddie", 700},
    {"hitBlowhole", 700}, {"explode", 2000}, {"explodeV2", 2000},  {"explodeV3", 2000},
};

/// The four layers of world 1, each at a pitch of its own for every chord; whole multiples of 44100 / 22000 Hz.
constexpr double layerPitches[] = {44100.0 / 200, 44100.0 / 200 * 1.5, 44100.0 / 100, 44100.0 / 80};
constexpr double drumPitch = 44100.0 / 22000 * 50;

/// A level in play with the world's sounds plugged into the effect table and the level music; every frame is one
/// tick of the arena and one rendered frame of the game's sound.
class GameSoundsTest : public SoundsFixture {
protected:
    void SetUp() override {
        SoundsFixture::SetUp();
        if (IsSkipped())
            return;
        for (const auto& [effect, pitch] : effectPitches)
            toneFile("sounds/" + effect + ".mp3", pitch);
        for (int chord = 1; chord <= MusicList::CHORDS; ++chord)
            for (int layer = 0; layer < MusicList::LAYERS; ++layer)
                toneFile("sounds/music/" + MusicList::layerFile(1, chord, layer), layerPitches[layer]);
        for (const auto& drums : MusicList::drumFiles(0))
            toneFile("sounds/music/" + drums, drumPitch);
    }

    /// Builds the level, then plugs the sounds in and notes every effect the world plays, by frame.
    void play(const std::string& level) {
        run.reset();
        run = std::make_unique<ModelRun>(level);
        // The run starts from fresh settings and services.
        Config::ASSETS_DIRECTORY = (assets.empty() ? folder : assets).string() + "/";
        connectWorldSounds();
        const auto playSound = WorldServices::i().playSound;
        WorldServices::i().playSound = [this, playSound](const std::string& name) {
            played.push_back({framesHeard(), name});
            playSound(name);
        };
    }
    void startLevelMusic(double volume);
    void step(int count) {
        for (int k = 0; k < count; ++k) {
            run->tick();
            frames(1);
        }
    }
    static void setVolumes(double music, double sound) {
        auto& user = UserCookie::i();
        user.setMusicVolume(music);
        user.setAmbianceVolume(music);
        user.setSoundVolume(sound);
        MusicHandler::setVolume();
    }
    std::vector<int> framesOf(std::string_view prefix) const {
        std::vector<int> at;
        for (const auto& [frame, name] : played)
            if (name.starts_with(prefix))
                at.push_back(frame);
        return at;
    }
    void TearDown() override {
        run.reset();
        SoundsFixture::TearDown();
    }

    std::unique_ptr<ModelRun> run;
    /// Where the game's files are read from, when not the test's own folder.
    std::filesystem::path assets;
    std::vector<std::pair<int, std::string>> played;
};

/// A 45-degree cannon whose first shot takes the star and ends there; the second flies on to the target.
constexpr const char* starThenTarget = R"(<Cannon x="0" y="0" width="60" height="60" rotation="45"/>
    <StaticBox x="600" y="300" width="900" height="80" rotation="0"/>
    <Decal name="CoinLarge" x="150" y="-129" width="60" height="60" rotation="0"/>
    <Target x="300" y="-215" width="35" height="35" rotation="0"/>)";

TEST_F(GameSoundsTest, TheLaunchTheStarAndTheKillAreHeardAtTheirTicksAndNothingWhenMuted) {
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "heard");
        played.clear();
        const int start = framesHeard();
        play(starThenTarget);
        MusicHandler::setState(MusicHandler::STATE_GAME);
        setVolumes(0, muted ? 0 : 1);
        EXPECT_EQ(UserCookie::i().isMuted(), muted);
        run->click();
        step(60);
        run->click();
        step(90);

        // The world made each of them, whether or not it is heard.
        ASSERT_EQ(framesOf("fire").size(), 2u);
        ASSERT_EQ(framesOf("getCoin").size(), 1u);
        ASSERT_EQ(framesOf("hit").size(), 1u);
        ASSERT_FALSE(framesOf("explode").empty());
        EXPECT_LT(framesOf("getCoin")[0], framesOf("fire")[1]);
        EXPECT_GT(framesOf("hit")[0], framesOf("fire")[1]);

        if (muted) {
            const auto loudest = std::max_element(heard.begin() + std::ptrdiff_t(start) * frameSamples * 2, heard.end(),
                                                  [](auto a, auto b) { return std::abs(a) < std::abs(b); });
            // Nothing but the mixer's rounding.
            EXPECT_LE(std::abs(*loudest), 2);
            continue;
        }
        // Each sound starts in the frame of its event and not a frame before, and its pitch is heard nowhere
        // before its first event.
        for (const auto& [frame, name] : played) {
            const double pitch = effectPitches.at(name);
            EXPECT_GT(toneLevel(pitch, frame), 0.1) << name << " at " << frame;
            const bool sameJustBefore =
                std::any_of(played.begin(), played.end(), [&, frame = frame](const auto& other) {
                    return effectPitches.at(other.second) == pitch && other.first < frame && other.first >= frame - 20;
                });
            if (!sameJustBefore) {
                EXPECT_LT(toneLevel(pitch, frame - 1), 0.02) << name << " at " << frame;
            }
        }
        for (const auto& [name, pitch] : effectPitches) {
            int first = framesHeard();
            for (const auto& [frame, other] : played)
                if (effectPitches.at(other) == pitch)
                    first = std::min(first, frame);
            for (int frame = start; frame < first; ++frame)
                ASSERT_LT(toneLevel(pitch, frame), 0.02) << name << " before its event, at " << frame;
        }
    }
}

/// Six targets out of reach, destroyed by the script one at a time, as a shot's shrapnel would.
constexpr const char* sixTargets = R"(<Cannon x="0" y="0" width="60" height="60" rotation="45"/>
    <Target x="3000" y="-1000" width="35" height="35" rotation="0"/>
    <Target x="3100" y="-1000" width="35" height="35" rotation="0"/>
    <Target x="3200" y="-1000" width="35" height="35" rotation="0"/>
    <Target x="3300" y="-1000" width="35" height="35" rotation="0"/>
    <Target x="3400" y="-1000" width="35" height="35" rotation="0"/>
    <Target x="3500" y="-1000" width="35" height="35" rotation="0"/>)";

/// The level-play screen starts a level of world 1 with music at `volume`.
void GameSoundsTest::startLevelMusic(double volume) {
    play(sixTargets);
    auto& game = GameCookie::i();
    game.setCurrentWorldId(1, game.currentCharacter());
    MusicHandler::init();
    setVolumes(volume, volume);
    MusicHandler::setState(MusicHandler::STATE_NO_MUSIC);
    MusicHandler::setState(MusicHandler::STATE_GAME);
    step(40);
}

TEST_F(GameSoundsTest, KillsGrowTheLevelMusicLayerByLayerAndItLoopsWithoutAGap) {
    // Quiet enough that four layers, the drums and an effect never clip.
    startLevelMusic(0.15);

    const auto layersHeard = [this] {
        return std::count_if(std::begin(layerPitches), std::end(layerPitches),
                             [this](double pitch) { return toneLevel(pitch, framesHeard() - 1) > 0.03; });
    };
    EXPECT_EQ(layersHeard(), 1);
    // After each kill: the layers heard, and whether the drums came in with it.
    const struct {
        long layers;
        bool drums;
    } afterKill[] = {{2, false}, {2, false}, {2, true}, {3, false}, {3, false}, {4, false}};
    const auto targets = ModelRun::arena().targets();
    ASSERT_EQ(targets.size(), 6u);
    for (std::size_t k = 0; k < targets.size(); ++k) {
        targets[k]->kill();
        const int killed = framesHeard();
        step(40);
        EXPECT_EQ(layersHeard(), afterKill[k].layers) << "kill " << k + 1;
        EXPECT_EQ(toneLevel(drumPitch, killed) > 0.03, afterKill[k].drums) << "kill " << k + 1;
    }
    EXPECT_EQ(framesOf("hit").size(), 6u);

    // Ten loops of every layer: each is heard all the time at an even level, in windows half a frame apart.
    const int from = framesHeard();
    step(150);
    for (const double pitch : layerPitches) {
        double low = 1, high = 0;
        for (auto sample = std::size_t(from) * frameSamples; sample + frameSamples <= heard.size() / 2;
             sample += frameSamples / 2) {
            low = std::min(low, toneLevelFrom(pitch, sample));
            high = std::max(high, toneLevelFrom(pitch, sample));
        }
        EXPECT_GT(low, 0.95 * high) << pitch << " Hz";
    }
}

#ifdef MARROWICK_MUSIC
TEST_F(GameSoundsTest, TheBakedLayersAddUpAsKillsBringThemIn) {
    assets = MARROWICK_GAME_DIR;
    startLevelMusic(0.5);
    const double oneLayer = loudnessOfLast(10);
    EXPECT_GT(oneLayer, 0.005);
    for (const auto& target : ModelRun::arena().targets()) {
        target->kill();
        step(40);
    }
    // Four pads of their own each, whichever came first and whatever the chord: clearly fuller than one.
    EXPECT_EQ(MusicHandler::musicTracksPlaying().size(), 4u);
    EXPECT_GT(loudnessOfLast(10), 1.2 * oneLayer);
}
#endif

} // namespace
} // namespace soundstest
