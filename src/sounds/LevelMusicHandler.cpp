/*
 * Turns kills and stars into changes of the level music. `start` plays one layer of the current
 * world and leaves the rest in `_thisLevelTracks`; kills then draw from that list and hand layers
 * to `MusicHandler::startSound`, which keeps the list of what is playing. Chord changes, whether
 * random or from a running tune, go through `changeChord`, so the sounding layers move together.
 * `update` counts frames since the last kill and steps the tune.
 */
#include "sounds/LevelMusicHandler.h"

#include "core/utils/LogUtils.h"
#include "core/utils/QuibUtils.h"
#include "sounds/MusicHandler.h"
#include "sounds/MusicList.h"

#include <algorithm>

namespace {

/// More frames than this between two kills is a quiet spell, after which a kill changes the chord.
constexpr int quietFrames = 30;

LevelMusicHandler::Arena& arena() {
    static LevelMusicHandler::Arena a;
    return a;
}

} // namespace

void LevelMusicHandler::setArena(Arena value) {
    arena() = std::move(value);
}

bool LevelMusicHandler::muted() const {
    return MusicHandler::musicVolume() == 0;
}

bool LevelMusicHandler::editing() const {
    return arena().editingLevel && arena().editingLevel();
}

void LevelMusicHandler::start() {
    // Set even when muted: once the volume comes back from 0, `MusicHandler::setVolume` re-enters
    // the state, which calls this again.
    _isPlaying = true;
    if (muted() || editing())
        return;
    const int world = MusicHandler::worldId();
    _thisLevelTracks.clear();
    if (world < 1 || world > MusicList::WORLDS)
        return;
    _thisLevelTracks = MusicList::i().worldTracks(world - 1);
    // The level opens with the layer that `startNewTrack` added last, if it belongs to this world,
    // and otherwise with the world's first. Before any was added the pointer is null and matches
    // no layer.
    auto first = std::find(_thisLevelTracks.begin(), _thisLevelTracks.end(), _lastTrackPlayed);
    if (first == _thisLevelTracks.end())
        first = _thisLevelTracks.begin();
    const auto layer = *first;
    _thisLevelTracks.erase(first);
    // Layers are shared between levels and keep their old chord, so the current one is set before
    // the layer sounds.
    layer->changeChord(_currentChord);
    MusicHandler::startSound(SoundWrapper::TYPE_GAME_MUSIC, layer);
    _numChords = layer->numChords();
}

void LevelMusicHandler::setVolume() {
    if (MusicHandler::musicVolume() > 0 && !_isPlaying)
        start();
}

void LevelMusicHandler::startDrums() {
    if (muted() || MusicHandler::paused() || MusicHandler::drumTrack())
        return;
    const int world = MusicHandler::worldId();
    if (world < 1) {
        LogUtils::log("trying to start drums without valid world id: worldID: ", world);
        return;
    }
    if (world > MusicList::WORLDS)
        return;
    MusicHandler::startTrack(SoundWrapper::TYPE_DRUMS, MusicList::i().drumTracks(world - 1).nextTrack());
}

void LevelMusicHandler::killedTarget() {
    if (muted() || editing())
        return;
    if (_timeSinceTargetKilled > quietFrames) {
        stopTune();
        randomNewChord();
    }
    const int remaining = arena().targetsRemaining ? arena().targetsRemaining() : 0;
    const int total = arena().targetsTotal ? arena().targetsTotal() : 0;
    // Integer division: with 7 targets the drums are asked for when 3 remain. That kill leaves
    // `_lastAction` as it is; the other kills alternate between adding a layer and adding none.
    if (remaining == total / 2) {
        startDrums();
    } else if (_lastAction == 0) {
        _lastAction = 1;
        startNewTrack();
    } else {
        _lastAction = 0;
    }
    _timeSinceTargetKilled = 0;
}

void LevelMusicHandler::hitStar() {
    if (muted() || editing())
        return;
    playTune(MusicalTune::starTune());
}

void LevelMusicHandler::randomNewChord() {
    // With fewer than two chords the loop below could never find a different one. The count is 0
    // until `start` has played a layer.
    if (_numChords < 2)
        return;
    int chord = _currentChord;
    while (chord == _currentChord)
        chord = static_cast<int>(QuibUtils::random() * _numChords);
    changeChord(chord);
}

void LevelMusicHandler::startNewTrack(int trackNum) {
    if (muted() || _thisLevelTracks.empty() || MusicHandler::paused()) {
        LogUtils::log("MUSIC Music is muted, not starting new track");
        return;
    }
    // The default of -1, like an index past the end, asks for a random layer out of those left.
    if (trackNum < 0 || trackNum >= static_cast<int>(_thisLevelTracks.size()))
        trackNum = static_cast<int>(QuibUtils::random() * static_cast<double>(_thisLevelTracks.size()));
    const auto layer = _thisLevelTracks[static_cast<std::size_t>(trackNum)];
    _lastTrackPlayed = layer;
    _thisLevelTracks.erase(_thisLevelTracks.begin() + trackNum);
    layer->changeChord(_currentChord);
    MusicHandler::startSound(SoundWrapper::TYPE_GAME_MUSIC, layer);
}

void LevelMusicHandler::changeChord(int chord, int transitionTime) {
    if (muted() || MusicHandler::paused()) {
        LogUtils::log("MUSIC Music is muted, not changing chord");
        return;
    }
    _currentChord = chord;
    for (const auto& track : MusicHandler::musicTracksPlaying())
        if (const auto layer = std::dynamic_pointer_cast<SoundWithChordsWrapper>(track))
            layer->changeChord(chord, transitionTime);
}

void LevelMusicHandler::update() {
    ++_timeSinceTargetKilled;
    if (!_playingTune)
        return;
    if (const auto note = _playingTune->update())
        changeChord(note->chord, note->transitionTime);
}
