#pragma once

#include "sounds/SoundWrapper.h"

#include <memory>
#include <string>
#include <vector>

class LevelMusicHandler;

/// What the screen shows, turned into the music that plays. Three slots: the menu loop, the in-level layers
/// ("ditties", which add up) and one drum track, kept until all music stops so drums come at most once per state.
/// Every state change fades all music out over four seconds before the new state's music fades in.
///
/// The player's music volume, mute and pause reach every track, the ones still fading out of an earlier state
/// included. Music is paused while anything holds it paused: the application being in the background and an open
/// pause dialog are separate holds, so coming back to the game does not start music under the dialog.
///
/// With music switched off for the build (`Config::DISABLE_MUSIC`) the volume in force is 0 and nothing plays.
/// `update` is to be called once a frame; it also steps every sound's fade.
class MusicHandler {
public:
    static constexpr double FADE_SECONDS = 4;
    static constexpr const char* STATE_MAINMENU = "menus";
    static constexpr const char* STATE_INTRO = "intro";
    static constexpr const char* STATE_INTRO_SCENE_2 = "intro2";
    static constexpr const char* STATE_WORLDMAP = "worldmap";
    static constexpr const char* STATE_GAME = "game";
    static constexpr const char* STATE_NO_MUSIC = "noMusic";
    static constexpr const char* STATE_UNPAUSING = "unpausing";

    /// Who holds the music paused.
    enum class PauseHold { Application, Dialog };

    static void init();
    static const std::string& state();
    static void setState(const std::string& value);

    static bool paused();
    static void setPaused(bool value, PauseHold hold = PauseHold::Dialog);

    static void setVolume(bool startOfGame = false);
    static double musicVolume();
    static int worldId();

    static void startTrack(const std::string& soundType, const std::string& soundName, bool immediate = false,
                           SoundWrapper::Callback completeCallback = {});
    static void startSound(const std::string& soundType, const std::shared_ptr<SoundWrapper>& sound,
                           bool immediate = false);

    static const std::shared_ptr<SoundWrapper>& menuLoopTrack();
    static const std::shared_ptr<SoundWrapper>& drumTrack();
    static const std::vector<std::shared_ptr<SoundWrapper>>& musicTracksPlaying();
    /// Tracks stopped with a fade that are still heard.
    static const std::vector<std::shared_ptr<SoundWrapper>>& tracksFadingOut();
    static LevelMusicHandler& levelMusicHandler();

    static void update();

    /// Whether music is off whatever the player's volume; the build's switch unless a test says otherwise.
    static void setMusicDisabled(bool disabled);
    /// Forgets every track and state, so that a test can start afresh.
    static void reset();

protected:
    static void startMenuLoop(bool immediate = false, const std::string& soundName = "");
    static void stopAllTracks(bool immediately = false);
    static void stopMusicTracks(bool immediately = false);
    static void clearStoppedChannels();
    static std::vector<std::shared_ptr<SoundWrapper>> allTracks();

private:
    static void stopTrack(const std::shared_ptr<SoundWrapper>& track, bool immediately);
    static void resume();
};
