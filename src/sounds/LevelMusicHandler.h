#pragma once

#include "sounds/MusicalTune.h"
#include "sounds/SoundWithChordsWrapper.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// Makes a level's music follow play. A level begins with one chord layer of its world; kills add layers, change
/// the chord after a quiet spell and bring the drums in at the half-way point; a star plays a short chord tune. All
/// of it is silent while the music volume is 0, and every random choice uses the unseeded source, so music never
/// changes play.
///
/// What it needs of arena play comes through `Arena`, set by the arena; unset parts read as no level being edited
/// and no targets.
class LevelMusicHandler {
public:
    struct Arena {
        std::function<bool()> editingLevel;
        std::function<int()> targetsRemaining;
        std::function<int()> targetsTotal;
    };
    static void setArena(Arena arena);

    void start();
    void stop() { _isPlaying = false; }
    void setVolume();

    void killedTarget();
    void hitStar();
    void startDrums();
    void randomNewChord();
    void startNewTrack(int trackNum = -1);
    void changeChord(int chord, int transitionTime = 30);
    void playTune(MusicalTune tune) { _playingTune = std::move(tune); }
    void stopTune() { _playingTune.reset(); }

    void update();

    bool isPlaying() const { return _isPlaying; }
    int currentChord() const { return _currentChord; }
    int layersLeft() const { return static_cast<int>(_thisLevelTracks.size()); }
    bool tunePlaying() const { return _playingTune.has_value(); }

private:
    bool muted() const;
    bool editing() const;

    bool _isPlaying = false;
    int _currentChord = 0;
    int _numChords = 0;
    std::vector<std::shared_ptr<SoundWithChordsWrapper>> _thisLevelTracks;
    int _timeSinceTargetKilled = 0;
    std::optional<MusicalTune> _playingTune;
    std::shared_ptr<SoundWithChordsWrapper> _lastTrackPlayed;
    int _lastAction = 0;
};
