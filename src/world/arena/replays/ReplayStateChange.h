#pragma once

#include "world/arena/replays/KeyFrameData.h"

#include <cstdint>
#include <string>
#include <vector>

/// One timed edge of a replay: what happened and the arena tick at which it applies.
class ReplayStateChange {
public:
    /// Reserved; never recorded, and skipped when taken.
    static constexpr std::int32_t COLOUR_STATE_CHANGE = 1;
    /// The end of the record: taking it stops the arena.
    static constexpr std::int32_t END_REPLAY = 2;
    static constexpr std::int32_t KEY_FRAME = 3;
    static constexpr std::int32_t ACTION_STATE_CHANGE = 4;

    ReplayStateChange(std::int32_t type, std::int32_t tick) : type(type), tick(tick) {}
    virtual ~ReplayStateChange() = default;

    /// The edge as the logs show it.
    virtual std::string toString() const;

    std::int32_t type;
    std::int32_t tick;
};

/// The action button went down (`state` true) or up.
class ReplayActionStateChange : public ReplayStateChange {
public:
    ReplayActionStateChange(bool state, std::int32_t tick)
        : ReplayStateChange(ACTION_STATE_CHANGE, tick), state(state) {}

    std::string toString() const override;

    bool state;
};

/// A snapshot of the states of the blocks that replays restore.
class ReplayKeyFrame : public ReplayStateChange {
public:
    explicit ReplayKeyFrame(std::int32_t tick) : ReplayStateChange(KEY_FRAME, tick) {}

    std::string toString() const override;

    std::vector<KeyFrameData> datas;
};
