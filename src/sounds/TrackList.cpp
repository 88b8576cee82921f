/*
 * Steps an index through the shuffled names and reshuffles at each wrap; a single name repeats.
 */
#include "sounds/TrackList.h"

#include "core/utils/QuibUtils.h"

TrackList::TrackList(std::vector<std::string> names) : _list(std::move(names)) {
    QuibUtils::randomizeVector(_list);
}

std::string TrackList::nextTrack() {
    if (_list.empty())
        return "";
    if (_list.size() == 1)
        return _list.front();
    const std::string last = _list[_index];
    _index = (_index + 1) % _list.size();
    if (_index == 0) {
        QuibUtils::randomizeVector(_list);
        // After C, a shuffle of C, A, B starts at A.
        if (_list.front() == last)
            _index = 1;
    }
    return _list[_index];
}
