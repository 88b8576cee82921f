#pragma once

#include "world/levelProcessor/LineSegment.h"

#include <cstddef>
#include <vector>

/// A terrain island's outline as a closed chain of straight and arc segments, each ending where the next begins.
/// A copy with its tiniest segments left out has gaps of a pixel or less; tracing simply goes on from the next
/// segment's start.
class Island {
public:
    std::vector<LineSegment> segments;

    void addSegment(const LineSegment& segment) { segments.push_back(segment); }
    void removeSegment(std::size_t index) { segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(index)); }

    /// One closed list of points: every segment traced without its last point, which is the next one's first.
    std::vector<platform::Vec2> toPoints(int howRound = -1) const;
};
