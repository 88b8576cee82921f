/*
 * Drives the static MusicHandler through states, volumes and pauses, and checks it both by the
 * tracks it reports and by the samples the loopback device mixed. SetUp leaves every test with the
 * main menu's theme fading in. Checks made straight after a call show what happens at once; for
 * anything that takes time a test first runs frames(), where 4 * 30 frames are four seconds.
 * Handler and cookies are shared by the whole process, so the fixture's resets around each test
 * keep one test's music out of the next.
 */
#include "sounds/MusicHandler.h"

#include "SoundsFixture.h"
#include "core/cookies/GameCookie.h"
#include "core/cookies/UserCookie.h"
#include "sounds/MusicList.h"

#include <gtest/gtest.h>

namespace soundstest {
namespace {

/// Music at full volume in world 1, started as the game's start-up does, on the main menu.
class MusicHandlerTest : public SoundsFixture {
protected:
    void SetUp() override {
        SoundsFixture::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function alone. Without this check the
        // handler would be started with no device or music files behind it.
        if (IsSkipped())
            return;
        setWorld(1);
        MusicHandler::init();
        MusicHandler::setVolume(true);
    }

    static void setWorld(int world) {
        auto& game = GameCookie::i();
        game.setCurrentWorldId(world, game.currentCharacter());
    }
    static void setMusicVolume(double volume) {
        // The handler is told without a number and takes the volume from the cookie, so the cookie
        // has to be written first.
        UserCookie::i().setMusicVolume(volume);
        MusicHandler::setVolume();
    }
    static std::shared_ptr<SoundWrapper> loop() { return MusicHandler::menuLoopTrack(); }
    static bool endsWith(const std::string& text, std::string_view end) { return text.ends_with(end); }
};

TEST_F(MusicHandlerTest, StartUpPlaysTheThemeAndRepeatedStatesChangeNothing) {
    ASSERT_TRUE(loop());
    EXPECT_TRUE(endsWith(loop()->soundName(), "sounds/music/synth/Brackenloom2.mp3"));
    EXPECT_EQ(loop()->fadingState(), SoundWrapper::FADING_IN);
    // Tracks are compared by pointer: the same pointer after a repeated state means that the music
    // was not restarted. Holding the old track also lets its fade out be watched after the handler
    // has moved on.
    const auto theme = loop();
    MusicHandler::setState(MusicHandler::STATE_MAINMENU);
    EXPECT_EQ(loop(), theme);

    MusicHandler::setState(MusicHandler::STATE_WORLDMAP);
    const auto mapTheme = loop();
    EXPECT_NE(mapTheme, theme);
    EXPECT_EQ(theme->fadingState(), SoundWrapper::FADING_OUT);
    MusicHandler::setState(MusicHandler::STATE_WORLDMAP);
    EXPECT_EQ(loop(), mapTheme);
    // The state stays the same and the world alone changes, which must be enough to pick another
    // track.
    setWorld(2);
    MusicHandler::setState(MusicHandler::STATE_WORLDMAP);
    EXPECT_NE(loop(), mapTheme);
    EXPECT_EQ(MusicHandler::worldId(), 2);

    // The extra frame goes just past four seconds, by which time the theme must have given up its
    // channel and the newest loop must have reached full volume.
    frames(4 * 30 + 1);
    EXPECT_FALSE(theme->hasChannel());
    EXPECT_EQ(loop()->volume(), 1.0);
    EXPECT_GT(loudnessOfLast(5), 0.05);
}

TEST_F(MusicHandlerTest, StatesPickTheirMusic) {
    MusicHandler::setState(MusicHandler::STATE_GAME);
    EXPECT_FALSE(loop());
    ASSERT_EQ(MusicHandler::musicTracksPlaying().size(), 1u);
    // The game's music is kept apart from the menu loop, in a list of playing tracks. The current
    // world is 1, and its tracks are found at index 0.
    const auto bass = MusicHandler::musicTracksPlaying().front();
    EXPECT_EQ(bass, MusicList::i().worldTracks(0).front());
    EXPECT_EQ(bass->loops(), 10000);

    // Entering the same state again must not lay a second bass track over the first.
    MusicHandler::setState(MusicHandler::STATE_GAME);
    EXPECT_EQ(MusicHandler::musicTracksPlaying().size(), 1u);
    MusicHandler::setState(MusicHandler::STATE_INTRO_SCENE_2);
    ASSERT_TRUE(loop());
    EXPECT_TRUE(endsWith(loop()->soundName(), "sounds/music/wind.mp3"));
    EXPECT_TRUE(MusicHandler::musicTracksPlaying().empty());

    MusicHandler::setState(MusicHandler::STATE_NO_MUSIC);
    EXPECT_FALSE(loop());
    // States are plain strings, so an unknown one compiles. It has to be logged and leave both the
    // loop and the track list empty.
    MusicHandler::setState("cutScene");
    EXPECT_NE(log.takeErrors().find("Error: Unknown Music State: cutScene"), std::string::npos);
    EXPECT_FALSE(loop());
    EXPECT_TRUE(MusicHandler::musicTracksPlaying().empty());
}

TEST_F(MusicHandlerTest, VolumeStartsJumpsAndStops) {
    setMusicVolume(0);
    // At volume zero the loop is dropped rather than played silently.
    EXPECT_FALSE(loop());
    frames(1);
    EXPECT_LT(loudnessOfLast(1), 0.001);

    // A state set while muted starts nothing but is remembered: the next volume above zero starts
    // its loop, with a fade in.
    MusicHandler::setState(MusicHandler::STATE_WORLDMAP);
    EXPECT_FALSE(loop());
    setMusicVolume(0.5);
    ASSERT_TRUE(loop());
    EXPECT_EQ(loop()->fadingState(), SoundWrapper::FADING_IN);
    frames(4 * 30);
    EXPECT_DOUBLE_EQ(loop()->volume(), 0.5);
    // The fade in is over by now, so the channel must jump from 0.5 to 0.8 at once, with no frame
    // in between.
    setMusicVolume(0.8);
    EXPECT_DOUBLE_EQ(loop()->channel()->volume(), 0.8);
}

TEST_F(MusicHandlerTest, AVolumeChangeDuringAFadeInHolds) {
    // Ten frames are a third of a second, well inside the fade in. The fade must then end at 0.3
    // and not climb on to the 1.0 it started out for.
    frames(10);
    setMusicVolume(0.3);
    frames(4 * 30);
    ASSERT_TRUE(loop());
    EXPECT_DOUBLE_EQ(loop()->volume(), 0.3);
    EXPECT_DOUBLE_EQ(loop()->channel()->volume(), 0.3);
}

TEST_F(MusicHandlerTest, MutePauseAndVolumeReachTracksStillFadingOut) {
    frames(4 * 30);
    const auto theme = loop();
    const struct {
        const char* what;
        std::function<void()> act;
        bool stopsAtOnce;
    } cases[] = {{"mute", [] { setMusicVolume(0); }, true},
                 {"pause", [] { MusicHandler::setPaused(true); }, true},
                 {"volume", [] { setMusicVolume(0.4); }, false}};
    for (const auto& [what, act, stopsAtOnce] : cases) {
        // Undoes what the case before left behind, a mute or a pause, and lets the music settle at
        // full volume before the next one.
        MusicHandler::setPaused(false);
        setMusicVolume(1);
        frames(4 * 30);
        // Two changes of state, with a change of world between them, put earlier music into its
        // fade out. The assertion below makes sure that some of it is still fading after one
        // frame.
        MusicHandler::setState(MusicHandler::STATE_GAME);
        setWorld(2);
        MusicHandler::setState(MusicHandler::STATE_WORLDMAP);
        frames(1);
        // The channels are collected before the action, so that they can still be asked afterwards
        // even if a track lets go of its own.
        std::vector<std::shared_ptr<platform::audio::Channel>> fading;
        for (const auto& track : MusicHandler::tracksFadingOut())
            fading.push_back(track->channel());
        ASSERT_FALSE(fading.empty()) << what;
        act();
        for (const auto& channel : fading) {
            ASSERT_TRUE(channel) << what;
            // Mute and pause must stop a channel before another frame runs. After a volume change
            // a fading channel may already be below 0.4, so the new volume is only its ceiling.
            if (stopsAtOnce)
                EXPECT_FALSE(channel->playing()) << what;
            else
                EXPECT_LE(channel->volume(), 0.4) << what;
        }
        setWorld(1);
    }
}

TEST_F(MusicHandlerTest, PauseRestartsTheStateOnlyOnceNothingHoldsIt) {
    MusicHandler::setState(MusicHandler::STATE_WORLDMAP);
    MusicHandler::setPaused(true, MusicHandler::PauseHold::Dialog);
    EXPECT_FALSE(loop());
    // Each hold is counted by its own reason: taking and releasing the application's hold must not
    // release the dialog's.
    MusicHandler::setPaused(true, MusicHandler::PauseHold::Application);
    MusicHandler::setPaused(false, MusicHandler::PauseHold::Application);
    EXPECT_TRUE(MusicHandler::paused());
    EXPECT_FALSE(loop());
    // A new volume while paused is kept for later and must not start the loop.
    setMusicVolume(0.7);
    EXPECT_FALSE(loop());
    frames(3);
    EXPECT_LT(loudnessOfLast(3), 0.001);

    MusicHandler::setPaused(false, MusicHandler::PauseHold::Dialog);
    ASSERT_TRUE(loop());
    EXPECT_EQ(MusicHandler::state(), MusicHandler::STATE_WORLDMAP);
    // The state is started afresh and not resumed: its loop begins at position 0 and fades in to
    // the 0.7 chosen during the pause.
    EXPECT_EQ(loop()->position(), 0);
    frames(4 * 30);
    EXPECT_DOUBLE_EQ(loop()->volume(), 0.7);
}

TEST_F(MusicHandlerTest, WithMusicSwitchedOffNothingEverPlays) {
    // A build without music bakes no music files: switched off, the handler must not even look for them.
    std::filesystem::remove_all(folder / "sounds/music");
    // SetUp has already started the theme with music switched on, so it is cleared before the
    // switch is thrown.
    MusicHandler::reset();
    MusicHandler::setMusicDisabled(true);
    MusicHandler::setVolume(true);
    for (const char* state :
         {MusicHandler::STATE_WORLDMAP, MusicHandler::STATE_GAME, MusicHandler::STATE_INTRO_SCENE_2})
        MusicHandler::setState(state);
    EXPECT_FALSE(loop());
    EXPECT_TRUE(MusicHandler::musicTracksPlaying().empty());
    frames(3);
    EXPECT_LT(loudnessOfLast(3), 0.001);
    // Looking for a removed file would leave its path in the log, so the absence of the path shows
    // that none was sought.
    EXPECT_EQ(log.takeErrors().find("sounds/music"), std::string::npos);
}

TEST_F(MusicHandlerTest, AMenuLoopJoinsItsEndToItsStart) {
    // The fade in has to be over first, or its quiet beginning would count as a hush.
    frames(4 * 30);
    // The tone is half a second long: ten more of them must pass without a hush.
    frames(150);
    // MP3 encoding pads a sound with hundreds of silent samples. A loop that played them at the
    // join would go far beyond this limit of 20.
    EXPECT_LT(longestHush(4 * 30), 20);
    EXPECT_GT(loudnessOfLast(150), 0.2);
}

} // namespace
} // namespace soundstest
