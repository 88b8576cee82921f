/*
 * Builds the music file names from world, chord and layer numbers and wraps them into the shared
 * layers and drum playlists. The first call of `i` makes all of these, with each world's entries
 * stored at its zero-based index. The static name functions need no instance, so listing files for
 * preloading creates no layers.
 */
#include "sounds/MusicList.h"

namespace {

// One world's drums: the tempo and track numbers that make up its file names. The numbers may have
// gaps, so they are listed one by one.
struct DrumTable {
    int tempo;
    std::vector<int> tracks;
};

const std::array<DrumTable, MusicList::WORLDS>& drumTables() {
    static const std::array<DrumTable, MusicList::WORLDS> tables = {
        DrumTable{70, {1, 2, 4, 5, 6}}, DrumTable{100, {1, 2, 3, 4, 5, 6, 7}}, DrumTable{80, {1, 2, 3, 4}},
        DrumTable{90, {2, 3, 4}}};
    return tables;
}

} // namespace

MusicList& MusicList::i() {
    static MusicList list;
    return list;
}

MusicList::MusicList() {
    for (int world = 0; world < WORLDS; ++world) {
        for (int layer = 0; layer < LAYERS; ++layer) {
            std::vector<std::string> chords;
            chords.reserve(CHORDS);
            // File names count worlds and chords from 1 while the indices here start at 0, hence
            // the added ones; the layer stays zero-based.
            for (int chord = 0; chord < CHORDS; ++chord)
                chords.push_back(layerFile(world + 1, chord + 1, layer));
            _worldTracks[static_cast<std::size_t>(world)].push_back(
                std::make_shared<SoundWithChordsWrapper>(std::move(chords)));
        }
        _drumTracks.emplace_back(drumFiles(world));
    }
}

const std::vector<MusicList::Layer>& MusicList::worldTracks(int worldIndex) const {
    // `at` throws for an index outside 0 to 3, so callers check the world first.
    return _worldTracks.at(static_cast<std::size_t>(worldIndex));
}

TrackList& MusicList::drumTracks(int worldIndex) {
    return _drumTracks.at(static_cast<std::size_t>(worldIndex));
}

// World 2, chord 3, layer 0 gives "synth/world2/ch3_bass.mp3".
std::string MusicList::layerFile(int world, int chord, int layer) {
    return "synth/world" + std::to_string(world) + "/ch" + std::to_string(chord) + "_" +
           LAYER_NAMES.at(static_cast<std::size_t>(layer)) + ".mp3";
}

// Index 0 yields five names, from "drums/70bpm_track1.mp3" to "drums/70bpm_track6.mp3", with no
// track 3.
std::vector<std::string> MusicList::drumFiles(int worldIndex) {
    const auto& table = drumTables().at(static_cast<std::size_t>(worldIndex));
    std::vector<std::string> names;
    for (const int track : table.tracks)
        names.push_back("drums/" + std::to_string(table.tempo) + "bpm_track" + std::to_string(track) + ".mp3");
    return names;
}

// Gives 85 names: 2 single tracks, 4 x 4 x 4 = 64 layer files and 5 + 7 + 4 + 3 = 19 drum files.
std::vector<std::string> MusicList::allFiles() {
    std::vector<std::string> files = {MAIN_THEME, WIND};
    for (int world = 1; world <= WORLDS; ++world)
        for (int chord = 1; chord <= CHORDS; ++chord)
            for (int layer = 0; layer < LAYERS; ++layer)
                files.push_back(layerFile(world, chord, layer));
    for (int world = 0; world < WORLDS; ++world)
        for (auto& name : drumFiles(world))
            files.push_back(std::move(name));
    return files;
}
