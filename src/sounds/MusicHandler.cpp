/*
 * Holds the state of all music in one `Music` object and moves it between screens, pauses and
 * volumes. `setState` fades out what plays and starts what the new state needs, either a track by
 * file name or the level handler, and both end in `startSound`, which fills the slots. Mute and
 * pause drop the tracks instead of suspending them, so music returns by re-entering the state.
 * `setVolume` has to run before anything can sound, because the volume in force starts at 0.
 */
#include "sounds/MusicHandler.h"

#include "core/Config.h"
#include "core/cookies/GameCookie.h"
#include "core/cookies/UserCookie.h"
#include "core/utils/LogUtils.h"
#include "sounds/LevelMusicHandler.h"
#include "sounds/MusicList.h"

#include <algorithm>
#include <limits>

namespace {

// The single record behind the static methods. `reset` replaces it whole, so a field added here
// returns to its initial value there without further code.
struct Music {
    std::string state = MusicHandler::STATE_MAINMENU;
    bool hasInited = false;
    double musicVolume = 0;
    int worldId = 0;
    std::shared_ptr<SoundWrapper> menuLoopTrack;
    std::vector<std::shared_ptr<SoundWrapper>> musicTracksPlaying;
    std::shared_ptr<SoundWrapper> drumTrack;
    std::vector<std::shared_ptr<SoundWrapper>> fadingOut;
    std::unique_ptr<LevelMusicHandler> levelMusicHandler;
    bool applicationHold = false;
    bool dialogHold = false;
    bool musicDisabled = Config::DISABLE_MUSIC;
};

Music& music() {
    static Music m;
    return m;
}

bool isPaused() {
    return music().applicationHold || music().dialogHold;
}

// Read afresh at every state change, because the world depends on which character is current.
int currentWorld() {
    auto& game = GameCookie::i();
    return game.getCurrentWorldId(game.currentCharacter());
}

} // namespace

// May be called repeatedly: the level handler is made once and then kept.
void MusicHandler::init() {
    auto& m = music();
    if (!m.levelMusicHandler)
        m.levelMusicHandler = std::make_unique<LevelMusicHandler>();
    m.hasInited = true;
}

const std::string& MusicHandler::state() {
    return music().state;
}
bool MusicHandler::paused() {
    return isPaused();
}
double MusicHandler::musicVolume() {
    return music().musicVolume;
}
int MusicHandler::worldId() {
    return music().worldId;
}
const std::shared_ptr<SoundWrapper>& MusicHandler::menuLoopTrack() {
    return music().menuLoopTrack;
}
const std::shared_ptr<SoundWrapper>& MusicHandler::drumTrack() {
    return music().drumTrack;
}
// This is the live list, which `startSound` and `stopMusicTracks` change. Copy it before looping
// over code that may start or stop tracks.
const std::vector<std::shared_ptr<SoundWrapper>>& MusicHandler::musicTracksPlaying() {
    return music().musicTracksPlaying;
}
const std::vector<std::shared_ptr<SoundWrapper>>& MusicHandler::tracksFadingOut() {
    return music().fadingOut;
}

LevelMusicHandler& MusicHandler::levelMusicHandler() {
    init();
    return *music().levelMusicHandler;
}

void MusicHandler::setState(const std::string& value) {
    auto& m = music();
    if (!m.hasInited)
        init();
    const int world = currentWorld();
    // Entering the same state again does nothing, so the music runs on, unless the world has
    // changed outside the main menu. Going from world 1 to world 2 within the map state restarts
    // the music.
    if (value == m.state && (m.state == STATE_MAINMENU || m.worldId == world))
        return;
    // World and state are stored before anything starts, since `LevelMusicHandler::start` reads
    // the world back through `worldId`. They are stored while muted or paused too, which lets the
    // right music start later.
    m.worldId = world;
    LogUtils::log("MUSIC changing state to: ", value, " world ", m.worldId);
    m.state = value;
    stopAllTracks();
    m.levelMusicHandler->stop();
    if (value == STATE_MAINMENU || value == STATE_WORLDMAP)
        startMenuLoop();
    else if (value == STATE_INTRO || value == STATE_GAME)
        m.levelMusicHandler->start();
    else if (value == STATE_INTRO_SCENE_2)
        startTrack(SoundWrapper::TYPE_MENU_LOOP, MusicList::WIND);
    else if (value == STATE_NO_MUSIC)
        stopAllTracks();
    else if (value != STATE_UNPAUSING)
        LogUtils::logError("Error: Unknown Music State: " + value);
}

void MusicHandler::setPaused(bool value, PauseHold hold) {
    auto& m = music();
    (hold == PauseHold::Application ? m.applicationHold : m.dialogHold) = value;
    // Either hold silences the music at once and empties the slots. After the release a level
    // therefore starts again from one layer, without the drums and the layers added before.
    if (value) {
        stopMusicTracks(true);
        return;
    }
    // Coming back from the background while the pause dialog is open leaves the music paused: it starts again
    // only once nothing holds it.
    if (!isPaused())
        resume();
}

void MusicHandler::resume() {
    auto& m = music();
    // A copy is needed: `setState` takes a reference and overwrites `m.state`, so the name would
    // be lost on the way. The detour through another state is needed too, because asking for the
    // current one returns early.
    const std::string kept = m.state;
    setState(STATE_UNPAUSING);
    setState(kept);
}

void MusicHandler::setVolume(bool) {
    auto& m = music();
    clearStoppedChannels();
    // The old volume decides what happens next: from 0 to 0.5 the state is entered again, since
    // nothing is playing; from 0.5 to 0.8 the tracks run on and only their level changes; at 0 all
    // are cut.
    const double oldVolume = m.musicVolume;
    m.musicVolume = m.musicDisabled ? 0 : UserCookie::i().musicVolume();
    if (isPaused()) {
        // The new volume is kept for when the pause ends, which re-enters the state at it; starting music now
        // would play it under the pause.
        if (m.musicVolume == 0)
            stopMusicTracks(true);
        return;
    }
    if (m.musicVolume == 0) {
        stopMusicTracks(true);
    } else if (oldVolume == 0) {
        const std::string current = m.state;
        setState(STATE_NO_MUSIC);
        setState(current);
    }
    if (m.state == STATE_GAME)
        levelMusicHandler().setVolume();
    if (oldVolume > 0 && m.musicVolume > 0 && oldVolume != m.musicVolume)
        for (const auto& track : allTracks())
            track->setLevel(m.musicVolume);
}

void MusicHandler::startMenuLoop(bool immediate, const std::string& soundName) {
    if (music().musicVolume == 0)
        return;
    startTrack(SoundWrapper::TYPE_MENU_LOOP, soundName.empty() ? MusicList::MAIN_THEME : soundName, immediate);
}

void MusicHandler::startTrack(const std::string& soundType, const std::string& soundName, bool immediate,
                              SoundWrapper::Callback completeCallback) {
    LogUtils::log("MUSIC  mnck type " + soundType + ": " + soundName);
    // A silent or paused handler starts nothing, so it need not open the file: a build without music has none.
    if (music().musicVolume == 0 || isPaused())
        return;
    auto track = std::make_shared<SoundWrapper>(soundType, Config::ASSETS_DIRECTORY + "sounds/music/" + soundName,
                                                std::move(completeCallback));
    startSound(soundType, track, immediate);
}

// Puts a sound into the slot for its type. A null sound, a volume of 0 or a pause makes this a
// no-op, and an unknown type is logged without playing.
void MusicHandler::startSound(const std::string& soundType, const std::shared_ptr<SoundWrapper>& sound,
                              bool immediate) {
    auto& m = music();
    if (m.musicVolume == 0 || isPaused() || !sound)
        return;
    LogUtils::log("MusicHandler.startSound ", soundType);
    if (soundType == SoundWrapper::TYPE_MENU_LOOP) {
        // The new loop starts before the old one is stopped, so the two cross-fade over
        // `FADE_SECONDS`; with `immediate` the new one starts without a fade-in while the old one
        // still fades out.
        sound->play(m.musicVolume, 0, std::numeric_limits<std::int32_t>::max(), immediate ? 0 : FADE_SECONDS);
        if (m.menuLoopTrack) {
            LogUtils::log("MUSIC Menu loop already playing, stopping...");
            stopTrack(m.menuLoopTrack, false);
        }
        m.menuLoopTrack = sound;
    } else if (soundType == SoundWrapper::TYPE_GAME_MUSIC) {
        sound->play(m.musicVolume, 0, 10000, 1);
        // Layers add up: unlike the loop and the drums, a new one replaces nothing.
        m.musicTracksPlaying.push_back(sound);
    } else if (soundType == SoundWrapper::TYPE_DRUMS) {
        // Drums come in with no fade, whereas a layer takes one second.
        sound->play(m.musicVolume, 0, 0, 0);
        if (m.drumTrack) {
            LogUtils::log("MUSIC Drums already playing, stopping...");
            stopTrack(m.drumTrack, false);
        }
        m.drumTrack = sound;
    } else {
        LogUtils::logError("Unrecognized sound type: " + soundType);
    }
}

// Does not empty the slot the track came from; the caller has to reset or overwrite it.
void MusicHandler::stopTrack(const std::shared_ptr<SoundWrapper>& track, bool immediately) {
    track->stop(immediately ? 0 : FADE_SECONDS);
    // A track fading out has left its slot but is still heard; it is kept here so that mute, volume and pause
    // reach it too instead of letting it sound on for seconds.
    if (track->fadingState() == SoundWrapper::FADING_OUT)
        music().fadingOut.push_back(track);
}

void MusicHandler::stopMusicTracks(bool immediately) {
    auto& m = music();
    if (m.menuLoopTrack)
        stopTrack(m.menuLoopTrack, immediately);
    m.menuLoopTrack.reset();
    // The list is taken out first, so the loop runs over a local copy that changes to the slot
    // cannot disturb.
    const auto ditties = std::move(m.musicTracksPlaying);
    m.musicTracksPlaying.clear();
    for (const auto& ditty : ditties)
        stopTrack(ditty, immediately);
    if (m.drumTrack)
        stopTrack(m.drumTrack, immediately);
    m.drumTrack.reset();
    // An immediate stop must also cut what an earlier state left fading, or it would be heard
    // under a pause or mute. A stop with a fade lets those run out.
    if (immediately) {
        const auto fading = std::move(m.fadingOut);
        m.fadingOut.clear();
        for (const auto& track : fading)
            if (track->fadingState() == SoundWrapper::FADING_OUT)
                track->stop();
    }
}

void MusicHandler::stopAllTracks(bool immediately) {
    stopMusicTracks(immediately);
    music().menuLoopTrack.reset();
}

// Frees the menu slot if its loop has already stopped by itself.
void MusicHandler::clearStoppedChannels() {
    auto& m = music();
    if (m.menuLoopTrack && m.menuLoopTrack->isStopped()) {
        m.menuLoopTrack->stop();
        m.menuLoopTrack.reset();
    }
}

// Returns a copy, so callers may change the slots while going through it. The fading list is
// filtered because finished fades stay in it until the next `update`.
std::vector<std::shared_ptr<SoundWrapper>> MusicHandler::allTracks() {
    auto& m = music();
    std::vector<std::shared_ptr<SoundWrapper>> tracks = m.musicTracksPlaying;
    if (m.drumTrack)
        tracks.push_back(m.drumTrack);
    if (m.menuLoopTrack)
        tracks.push_back(m.menuLoopTrack);
    for (const auto& track : m.fadingOut)
        if (track->fadingState() == SoundWrapper::FADING_OUT)
            tracks.push_back(track);
    return tracks;
}

void MusicHandler::update() {
    auto& m = music();
    // Fades are stepped before the list is pruned, so a track whose fade ends on this frame is
    // dropped on this frame.
    SoundWrapper::stepFades();
    std::erase_if(m.fadingOut, [](const auto& track) { return track->fadingState() != SoundWrapper::FADING_OUT; });
    // A copy, so that a layer's update may change the playing list without breaking the loop.
    const auto ditties = m.musicTracksPlaying;
    for (const auto& ditty : ditties)
        ditty->update();
    if (m.levelMusicHandler)
        m.levelMusicHandler->update();
}

// Takes effect at the next `setVolume`, which works out the volume in force; tracks already
// playing are not touched here.
void MusicHandler::setMusicDisabled(bool disabled) {
    music().musicDisabled = disabled;
}

void MusicHandler::reset() {
    auto& m = music();
    // Tracks are stopped before the record is dropped, because `MusicList` also holds the layers
    // and would keep them alive. The level handler is destroyed here, so references to it from
    // `levelMusicHandler` must not be kept across a reset.
    for (const auto& track : allTracks())
        track->stop();
    m = Music{};
}
