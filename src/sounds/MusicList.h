#pragma once

#include "sounds/SoundWithChordsWrapper.h"
#include "sounds/TrackList.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

/// Every music file of the game, relative to the music folder: the theme and the wind, four chord layers per world
/// (bass, low, med, high; files "synth/world<w>/ch<k>_<layer>.mp3") and each world's drum playlist. The layers are
/// made once and shared for the run, so each keeps its chord from one level to the next.
class MusicList {
public:
    static constexpr int WORLDS = 4;
    static constexpr int LAYERS = 4;
    static constexpr int CHORDS = 4;
    static constexpr std::array<const char*, LAYERS> LAYER_NAMES = {"bass", "low", "med", "high"};
    static constexpr const char* MAIN_THEME = "synth/Brackenloom2.mp3";
    static constexpr const char* WIND = "wind.mp3";

    using Layer = std::shared_ptr<SoundWithChordsWrapper>;

    static MusicList& i();

    /// World index 0 to 3, layers in the order above.
    const std::vector<Layer>& worldTracks(int worldIndex) const;
    TrackList& drumTracks(int worldIndex);

    /// Every file name, for the bake and its checks.
    static std::vector<std::string> allFiles();
    static std::string layerFile(int world, int chord, int layer);
    /// The drum file names of world index 0 to 3.
    static std::vector<std::string> drumFiles(int worldIndex);

private:
    MusicList();

    std::array<std::vector<Layer>, WORLDS> _worldTracks;
    std::vector<TrackList> _drumTracks;
};
