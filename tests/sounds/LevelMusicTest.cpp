/*
 * Runs the level music against target counts that the test sets itself, so no arena is needed.
 * Entering the game state starts a level with one layer. From there kills, stars and direct chord
 * changes go through the handler, and rendered frames move fades and chord timing along. The
 * outcome is read from the playing tracks, their channels and the mixed loudness. The last tests
 * check the track and file lists on their own.
 */
#include "SoundsFixture.h"
#include "core/cookies/GameCookie.h"
#include "core/cookies/UserCookie.h"
#include "sounds/LevelMusicHandler.h"
#include "sounds/MusicHandler.h"
#include "sounds/MusicList.h"

#include <gtest/gtest.h>

#include <set>

namespace soundstest {
namespace {

/// A level of world 1 with music at full volume; the arena's target counts are the test's to set.
class LevelMusicTest : public SoundsFixture {
protected:
    void SetUp() override {
        SoundsFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for again
        // here.
        if (IsSkipped())
            return;
        auto& game = GameCookie::i();
        game.setCurrentWorldId(1, game.currentCharacter());
        // The lambdas read the fixture's fields at each call, so a test may set the counts after
        // SetUp.
        LevelMusicHandler::setArena({.editingLevel = [] { return false; },
                                     .targetsRemaining = [this] { return remaining; },
                                     .targetsTotal = [this] { return total; }});
        MusicHandler::init();
        MusicHandler::setVolume(true);
        MusicHandler::setState(MusicHandler::STATE_GAME);
    }

    /// Kills one target; the layers and whether the drums are playing afterwards.
    std::pair<std::size_t, bool> kill() {
        // The count drops first, so the handler sees what is left after this kill.
        --remaining;
        MusicHandler::levelMusicHandler().killedTarget();
        return {MusicHandler::musicTracksPlaying().size(), MusicHandler::drumTrack() != nullptr};
    }
    static std::shared_ptr<SoundWithChordsWrapper> layer(std::size_t index) {
        return std::dynamic_pointer_cast<SoundWithChordsWrapper>(MusicHandler::musicTracksPlaying().at(index));
    }

    int remaining = 0;
    int total = 0;
};

TEST_F(LevelMusicTest, KillsAddLayersAndBringTheDrumsInHalfWay) {
    // The alternation of kills carries over from level to level: in this order each level starts afresh.
    const struct {
        // Drums enter on the first kill that leaves at most half the targets: with 5, two kills
        // leave 3 and the third leaves 2. That kill adds no layer, so a single target brings drums
        // over the one opening layer.
        int targets;
        std::vector<std::pair<std::size_t, bool>> afterEachKill;
    } cases[] = {
        {5, {{2, false}, {2, false}, {2, true}, {3, true}, {3, true}}},
        {6, {{2, false}, {2, false}, {2, true}, {3, true}, {3, true}, {4, true}}},
        {1, {{1, true}}},
    };
    for (const auto& [targets, afterEachKill] : cases) {
        // Passing through no music drops the layers and drums of the previous case, so the count
        // begins at one again.
        MusicHandler::setState(MusicHandler::STATE_NO_MUSIC);
        MusicHandler::setState(MusicHandler::STATE_GAME);
        total = remaining = targets;
        for (std::size_t k = 0; k < afterEachKill.size(); ++k)
            EXPECT_EQ(kill(), afterEachKill[k]) << targets << " targets, kill " << k + 1;
    }
    ASSERT_TRUE(MusicHandler::drumTrack());
    EXPECT_NE(MusicHandler::drumTrack()->soundName().find("sounds/music/drums/70bpm_track"), std::string::npos);
    EXPECT_EQ(MusicHandler::drumTrack()->loops(), 0);
}

TEST_F(LevelMusicTest, LayersAreHeardAndKeepToOneChord) {
    total = remaining = 8;
    kill();
    kill();
    kill();
    frames(40);
    ASSERT_GE(MusicHandler::musicTracksPlaying().size(), 2u);
    std::set<std::string> files;
    for (std::size_t i = 0; i < MusicHandler::musicTracksPlaying().size(); ++i) {
        EXPECT_EQ(layer(i)->currentChord(), MusicHandler::levelMusicHandler().currentChord());
        files.insert(layer(i)->soundName());
    }
    // The set merges equal names, so equal sizes mean that no two layers play the same file.
    EXPECT_EQ(files.size(), MusicHandler::musicTracksPlaying().size());
    EXPECT_GT(loudnessOfLast(5), 0.05);
}

TEST_F(LevelMusicTest, AKillAfterAQuietSpellChangesTheChord) {
    total = remaining = 20;
    auto& music = MusicHandler::levelMusicHandler();
    // The first kill only sets a known starting point. A kill 30 frames later keeps the chord,
    // while one after another 31 frames changes it.
    frames(31);
    kill();
    const int chord = music.currentChord();
    frames(30);
    kill();
    EXPECT_EQ(music.currentChord(), chord);
    frames(31);
    kill();
    EXPECT_NE(music.currentChord(), chord);
}

TEST_F(LevelMusicTest, AStarTunePlaysItsChordsAndRestartsOnTheNextStar) {
    auto& music = MusicHandler::levelMusicHandler();
    music.hitStar();
    std::vector<int> heardChords;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        // Only changes are recorded, so a chord held for many frames appears once.
        if (heardChords.empty() || heardChords.back() != music.currentChord())
            heardChords.push_back(music.currentChord());
        if (frame == 25)
            music.hitStar();
    }
    EXPECT_EQ(heardChords.back(), 0);
    EXPECT_NE(std::find(heardChords.begin(), heardChords.end(), 3), heardChords.end());
    // The second star begins again from chord 2.
    const auto restart = std::find(heardChords.begin() + 2, heardChords.end(), 2);
    EXPECT_NE(restart, heardChords.end());
}

TEST_F(LevelMusicTest, AChordChangeCrossFadesAtTheMusicVolume) {
    UserCookie::i().setMusicVolume(0.6);
    MusicHandler::setVolume();
    frames(40);
    const auto bass = layer(0);
    // Taken before the change, because afterwards channel() gives the new chord's channel.
    const auto oldChannel = bass->channel();
    // Adding one modulo 4 always names a different chord within 0 to 3; chord 3 goes to 0.
    MusicHandler::levelMusicHandler().changeChord((bass->currentChord() + 1) % 4, 30);
    EXPECT_EQ(bass->oldChordChannel(), oldChannel);
    EXPECT_EQ(bass->fadingState(), SoundWrapper::FADING_IN);
    frames(15);
    EXPECT_NEAR(oldChannel->volume(), 0.6 * 15 / 30, 1e-9);
    // The player turns the music down halfway through: both chords follow at once.
    UserCookie::i().setMusicVolume(0.3);
    MusicHandler::setVolume();
    // The fade's progress is kept and only the volume it scales is replaced: half of 0.6 was 0.3,
    // half of 0.3 is 0.15.
    EXPECT_NEAR(oldChannel->volume(), 0.3 * 15 / 30, 1e-9);
    EXPECT_LE(bass->channel()->volume(), 0.3);
    frames(15);
    EXPECT_FALSE(bass->hasOldChord());
    EXPECT_DOUBLE_EQ(bass->channel()->volume(), 0.3);
    EXPECT_FALSE(oldChannel->playing());

    // Asking for the chord already playing starts no cross-fade.
    MusicHandler::levelMusicHandler().changeChord(bass->currentChord(), 5);
    EXPECT_FALSE(bass->hasOldChord());
}

TEST_F(LevelMusicTest, PausedOrMutedMusicDropsChordsAndLayers) {
    auto& music = MusicHandler::levelMusicHandler();
    MusicHandler::setPaused(true);
    const int chord = music.currentChord();
    music.changeChord((chord + 1) % 4);
    music.startNewTrack();
    EXPECT_EQ(music.currentChord(), chord);
    EXPECT_TRUE(MusicHandler::musicTracksPlaying().empty());
    // One of the four layers was used at the start. Pausing does not give it back, and the refused
    // track uses up no other.
    EXPECT_EQ(music.layersLeft(), 3);
}

TEST(TrackList, NeverRepeatsTheNameJustGiven) {
    TrackList two({"a", "b"});
    std::string last = two.nextTrack();
    // With two names, twenty draws go through the list many times, so the joins between rounds are
    // covered too.
    for (int i = 0; i < 20; ++i) {
        const auto next = two.nextTrack();
        EXPECT_NE(next, last);
        last = next;
    }
    TrackList four(MusicList::drumFiles(3));
    const auto shuffled = four.list();
    // The first draw gives the second entry, since the position moves on before the name is read.
    EXPECT_EQ(four.nextTrack(), shuffled[1]);
    EXPECT_EQ(four.nextTrack(), shuffled[2]);
    const auto third = four.nextTrack();
    EXPECT_NE(third, shuffled[2]);
    EXPECT_EQ(TrackList({}).nextTrack(), "");
    // A single name is the exception to the rule, as there is no other to give.
    EXPECT_EQ(TrackList({"only"}).nextTrack(), "only");
}

TEST(MusicListFiles, NamesEveryFileOnce) {
    const auto files = MusicList::allFiles();
    EXPECT_EQ(files.size(), 85u);
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), 85u);
    // World and chord count from 1 here, the layer from 0, whereas currentChord() starts at 0.
    EXPECT_EQ(MusicList::layerFile(2, 4, 2), "synth/world2/ch4_med.mp3");
    EXPECT_EQ(MusicList::drumFiles(3).front(), "drums/90bpm_track2.mp3");
}

} // namespace
} // namespace soundstest
