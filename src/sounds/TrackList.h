#pragma once

#include <string>
#include <vector>

/// A shuffled playlist that never gives the same name twice in a row: each pass runs through a fresh shuffle, and
/// a shuffle that would repeat the name just given skips it. The first pass starts at its second name.
class TrackList {
public:
    explicit TrackList(std::vector<std::string> names);

    std::string nextTrack();
    const std::vector<std::string>& list() const { return _list; }

private:
    std::vector<std::string> _list;
    std::size_t _index = 0;
};
