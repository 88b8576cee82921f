#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Xml.h"
#include "world/arena/replays/ReplayStateChange.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Block;
class MarrowickStyle;

/// The record of one attempt at a level: its timed input edges, in the order they happened.
///
/// The arena never acts on the button directly. Each press and release is appended here at the current tick, and
/// the next tick takes every edge that is due and applies it, so the record is at once the history of the play and
/// the queue through which input reaches the simulation; a record played back drives exactly the same path.
///
/// Stored replays travel as XML: a `replay` root with one `stateChange` element per edge. Key frames, snapshots of
/// the blocks that need restoring, are kept in metres and degrees, as the files hold them.
class Replay : public platform::EventDispatcher {
public:
    static constexpr const char* RECORDING = "recording";
    static constexpr const char* PLAYING = "playing";
    static constexpr const char* STOPPED_RECORDING = "stoppedRecording";
    static constexpr const char* STOPPED_PLAYING = "stoppedPlaying";
    /// The tick of an edge that will never come.
    static constexpr std::int32_t NEVER = 2147483647;
    /// Display frames, and so ticks, in a second.
    static constexpr double FRAME_RATE = 30;

    Replay() = default;
    explicit Replay(const platform::Xml& xml) { fromXML(xml); }

    /// A clock text: "29.97", "1:1.00", "1:1:1.00"; "0" for no ticks and nothing for no time at all.
    static std::string formatTime(std::int64_t ticks);
    /// Leaderboard scores: whole hundredths of a second, cut toward zero.
    static std::int64_t ticksToCentiseconds(std::int64_t ticks);

    const std::string& state() const { return _state; }
    /// Recording starts with no edges; playing starts from the first edge.
    void setState(const std::string& state);
    void rewind() { _edgeIndex = -1; }

    void addAction(bool state, std::int32_t tick);
    void addStateChange(std::int32_t type, std::int32_t tick);
    /// Snapshots of the given blocks, each body once; blocks without a body add nothing.
    void addKeyFrame(const std::vector<std::shared_ptr<Block>>& blocks, std::int32_t tick);
    /// Closes a recording with an end edge at the arena's tick; does nothing in any other state.
    void finishRecording();

    /// The tick of the edge after the cursor, or NEVER.
    std::int32_t nextTick() const;
    /// Takes the next edge, or none past the end. A played record stops itself as its last edge is taken.
    std::shared_ptr<ReplayStateChange> increment();
    /// Ends recording or playing and announces "replayEnded".
    void stopReplay();

    const std::vector<std::shared_ptr<ReplayStateChange>>& edges() const { return _edges; }

    platform::Xml toXML() const;
    void fromXML(const platform::Xml& xml);

    /// Ticks from the first shot to the win: the arena's round timer.
    std::int32_t levelFinishTime() const;
    std::string timeFormatted() const { return formatTime(levelFinishTime()); }
    /// The finish time in whole seconds, for the analytics of a won level.
    std::int64_t timeSeconds() const;
    std::string toString() const { return "[Replay, state: " + _state + "]"; }

    std::optional<std::string> replayName;
    /// Who recorded a replay that was read; the current player is written instead.
    std::int32_t userId = 0;
    std::optional<std::string> userDisplayName;
    const MarrowickStyle* marrowickStyle = nullptr;

private:
    std::string _state = STOPPED_RECORDING;
    std::vector<std::shared_ptr<ReplayStateChange>> _edges;
    std::int64_t _edgeIndex = -1;
};
