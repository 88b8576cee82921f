/*
 * Builds the log texts of the edges; the action and key frame versions show the tick, the base one
 * the type.
 */
#include "world/arena/replays/ReplayStateChange.h"

std::string ReplayStateChange::toString() const {
    return "replayEvent type " + std::to_string(type);
}

std::string ReplayActionStateChange::toString() const {
    return std::string("action on?: ") + (state ? "true" : "false") + ", tick: " + std::to_string(tick);
}

std::string ReplayKeyFrame::toString() const {
    return ",keyframe tick: " + std::to_string(tick);
}
