#pragma once

#include <optional>
#include <vector>

/// One step of a chord tune: the chord, the frames until the next note, and the frames of the cross-fade into it.
struct MusicalNote {
    int chord = 0;
    int duration = 0;
    int transitionTime = 10;
};

/// A short run of chord changes played over the level music, a frame at a time. After its last note it gives
/// nothing more but stays the running tune until it is stopped or replaced.
class MusicalTune {
public:
    explicit MusicalTune(std::vector<MusicalNote> notes) : _notes(std::move(notes)) {}

    /// Advances one frame; the note that begins on it, if any.
    std::optional<MusicalNote> update() {
        ++_tick;
        int start = 0;
        for (const auto& note : _notes) {
            if (start == _tick)
                return note;
            start += note.duration;
        }
        return std::nullopt;
    }

    /// The tune of a collected star.
    static MusicalTune starTune() { return MusicalTune({{2, 20, 10}, {3, 10, 10}, {0, 20, 10}}); }

private:
    int _tick = -1;
    std::vector<MusicalNote> _notes;
};
