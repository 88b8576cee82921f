#pragma once

#include "sounds/SoundWrapper.h"

#include <string>
#include <vector>

/// One layer of a world's level music (bass, low, med or high): a file per chord, all of one piece. Changing the
/// chord while the layer plays starts the new chord's file from its beginning and fades the old one out linearly
/// over a number of frames, driven by `update`. The layers are made once and kept for the run, so a layer keeps its
/// chord from one level to the next.
class SoundWithChordsWrapper : public SoundWrapper {
public:
    explicit SoundWithChordsWrapper(std::vector<std::string> chordNames, Callback onComplete = {});

    void changeChord(int value, int transitionTime = 30);

    void play(double volume = 1, double startTime = 0, std::int64_t loops = 1000000, double fadeSeconds = 0) override;
    void stop(double fadeSeconds = 0) override;
    void update() override;
    /// The old chord's fade follows a new level too.
    void setLevel(double value) override;

    int currentChord() const { return _currentChord; }
    int numChords() const { return static_cast<int>(_chordNames.size()); }
    const std::vector<std::string>& chordNames() const { return _chordNames; }
    bool hasOldChord() const { return _oldChordChannel != nullptr; }
    const std::shared_ptr<platform::audio::Channel>& oldChordChannel() const { return _oldChordChannel; }

protected:
    void clearChannel(bool isABoutToStartPlaying = false) override;
    void killOldChord();

private:
    std::vector<std::string> _chordNames;
    int _currentChord = 0;
    std::shared_ptr<platform::audio::Channel> _oldChordChannel;
    double _oldChordFadeFromVolume = 0;
    int _oldChordFadeTotalFrames = 0;
    int _oldChordFadeCurrentFrame = 0;
};
