/*
 * Keeps a list of timed edges with a cursor on the last one taken, and converts that list to and
 * from XML. Recording appends at the back while nextTick and increment read from the front, so
 * both can go on at once. Nothing here sorts the edges: they come out in the order they were added
 * or read. Ending a playback through increment or stopReplay dispatches an event, while
 * finishRecording changes the state silently.
 */
#include "world/arena/replays/Replay.h"

#include "core/cookies/UserCookie.h"
#include "core/events/GameEvent.h"
#include "core/styles/MarrowickStyle.h"
#include "core/utils/QuibUtils.h"
#include "world/WorldServices.h"
#include "world/arena/ArenaState.h"
#include "world/blocks/Block.h"
#include "world/levels/Level.h"

#include <algorithm>
#include <cmath>

using platform::Xml;

namespace {

constexpr double SECONDS_PER_MINUTE = 60;
constexpr double SECONDS_PER_HOUR = 3600;

std::string wholeText(double value) {
    return std::to_string(static_cast<std::int64_t>(value));
}

void writeVector(pugi::xml_node parent, const char* name, platform::Vec2 value) {
    auto node = parent.append_child(name);
    Xml::addNumber(node, "x", value.x);
    Xml::addNumber(node, "y", value.y);
}

platform::Vec2 readVector(pugi::xml_node node) {
    return {Xml::number(node.child("x").text()), Xml::number(node.child("y").text())};
}

KeyFrameData readKeyFrameData(pugi::xml_node node) {
    KeyFrameData data;
    data.id = Xml::integer(node, "id");
    data.pos = readVector(node.child("pos"));
    data.angle = Xml::number(node.child("angle").text());
    data.angularVel = Xml::number(node.child("angularVel").text());
    data.linearVel = readVector(node.child("linearVel"));
    return data;
}

void writeKeyFrameData(pugi::xml_node parent, const KeyFrameData& data) {
    auto node = parent.append_child("data");
    Xml::set(node, "id", data.id);
    writeVector(node, "pos", data.pos);
    Xml::addNumber(node, "angle", data.angle);
    Xml::addNumber(node, "angularVel", data.angularVel);
    writeVector(node, "linearVel", data.linearVel);
}

// Rebuilds the edge class that fits the type, so that toXML can later find its extra data by cast.
// Types other than actions and key frames, the end edge among them, keep just type and tick.
std::shared_ptr<ReplayStateChange> readEdge(pugi::xml_node node) {
    const auto type = Xml::integer(node, "type");
    const auto tick = Xml::integer(node, "tick");
    if (type == ReplayStateChange::ACTION_STATE_CHANGE)
        return std::make_shared<ReplayActionStateChange>(Xml::text(node, "state") == "true", tick);
    if (type == ReplayStateChange::KEY_FRAME) {
        auto frame = std::make_shared<ReplayKeyFrame>(tick);
        for (auto data : node.children("data"))
            frame->datas.push_back(readKeyFrameData(data));
        return frame;
    }
    return std::make_shared<ReplayStateChange>(type, tick);
}

} // namespace

// Hours and minutes are written only when above zero, without padding: 1830 ticks are 61 seconds
// and give "1:1.00".
std::string Replay::formatTime(std::int64_t ticks) {
    if (ticks == 0)
        return "0";
    if (ticks == NEVER)
        return {};
    const double seconds = static_cast<double>(ticks) / FRAME_RATE;
    const double hours = std::floor(seconds / SECONDS_PER_HOUR);
    const double minutes = std::fmod(std::floor(seconds / SECONDS_PER_MINUTE), SECONDS_PER_MINUTE);
    std::string text;
    if (hours > 0)
        text += wholeText(hours) + ":";
    if (minutes > 0)
        text += wholeText(minutes) + ":";
    return text + QuibUtils::roundNumber(std::fmod(seconds, SECONDS_PER_MINUTE), 2);
}

std::int64_t Replay::ticksToCentiseconds(std::int64_t ticks) {
    // 100 ticks are 3.333 seconds and give 333.
    return static_cast<std::int64_t>(static_cast<double>(ticks) / FRAME_RATE * 100);
}

void Replay::setState(const std::string& state) {
    if (state == RECORDING)
        _edges.clear();
    if (state == PLAYING)
        rewind();
    _state = state;
}

void Replay::addAction(bool state, std::int32_t tick) {
    _edges.push_back(std::make_shared<ReplayActionStateChange>(state, tick));
}

void Replay::addStateChange(std::int32_t type, std::int32_t tick) {
    _edges.push_back(std::make_shared<ReplayStateChange>(type, tick));
}

// Blocks may share one body, and the first that yields data speaks for it. A block that yields
// none does not mark the body, so a later block can still supply it. The frame is appended even
// when it holds no data.
void Replay::addKeyFrame(const std::vector<std::shared_ptr<Block>>& blocks, std::int32_t tick) {
    auto frame = std::make_shared<ReplayKeyFrame>(tick);
    std::vector<const platform::physics::Body*> saved;
    for (const auto& block : blocks) {
        if (!block)
            continue;
        const auto* body = block->body().get();
        if (body && std::find(saved.begin(), saved.end(), body) != saved.end())
            continue;
        if (auto data = block->getKeyFrameData()) {
            frame->datas.push_back(*data);
            saved.push_back(body);
        }
    }
    _edges.push_back(std::move(frame));
}

void Replay::finishRecording() {
    // The guard keeps a second call from adding another end edge.
    if (_state != RECORDING)
        return;
    addStateChange(ReplayStateChange::END_REPLAY, ArenaState::i().tick);
    _state = STOPPED_RECORDING;
}

// The cursor starts at -1, so the first edge is at index 0. NEVER is the largest 32-bit value, so
// a check for a tick that has been reached does not find an edge past the end before then.
std::int32_t Replay::nextTick() const {
    const auto next = static_cast<std::size_t>(_edgeIndex + 1);
    return next < _edges.size() ? _edges[next]->tick : NEVER;
}

// With three edges and the cursor at 1, the call moves it to 2, sees that 2 + 1 equals the count
// and stops the playback. Listeners of that event run before the edge is returned, so they must
// leave the edges and the cursor alone. While recording, reaching the end stops nothing, since
// more edges may follow.
std::shared_ptr<ReplayStateChange> Replay::increment() {
    const auto count = static_cast<std::int64_t>(_edges.size());
    if (_edgeIndex + 1 >= count)
        return nullptr;
    ++_edgeIndex;
    if (_state == PLAYING && _edgeIndex + 1 == count)
        stopReplay();
    return _edges[static_cast<std::size_t>(_edgeIndex)];
}

void Replay::stopReplay() {
    // The new state is set before the event goes out, so listeners already read it as stopped.
    _state = _state == RECORDING ? STOPPED_RECORDING : STOPPED_PLAYING;
    GameEvent event(GameEvent::REPLAY_ENDED);
    dispatchEvent(event);
}

// Level, player and style are taken from the running game, not from the fields that fromXML
// filled, so writing out a loaded replay puts the current player's name on it.
platform::Xml Replay::toXML() const {
    auto xml = Xml::withRoot("replay");
    auto root = xml.root();
    const auto player = WorldServices::player();
    Xml::set(root, "replayName", replayName.value_or(""));
    Xml::set(root, "levelId", Level::i()->levelId);
    Xml::set(root, "userId", player.userId);
    Xml::set(root, "userDisplayName", player.displayName);
    Xml::set(root, "marrowickStyle", UserCookie::i().marrowickStyle().styleId);
    for (const auto& edge : _edges) {
        auto node = root.append_child("stateChange");
        Xml::set(node, "type", edge->type);
        Xml::set(node, "tick", edge->tick);
        // The casts add what a plain edge lacks: an action its state, a key frame one "data"
        // element per block.
        if (const auto* action = dynamic_cast<const ReplayActionStateChange*>(edge.get()))
            Xml::set(node, "state", action->state ? "true" : "false");
        if (const auto* frame = dynamic_cast<const ReplayKeyFrame*>(edge.get()))
            for (const auto& data : frame->datas)
                writeKeyFrameData(node, data);
    }
    return xml;
}

// Replaces the edges and puts the cursor before the first one, but leaves the state as it was;
// playback still needs setState(PLAYING).
void Replay::fromXML(const platform::Xml& xml) {
    const auto root = xml.root();
    replayName = Xml::text(root, "replayName");
    userId = Xml::integer(root, "userId");
    userDisplayName = Xml::text(root, "userDisplayName");
    marrowickStyle = &MarrowickStyle::fromStyleId(Xml::integer(root, "marrowickStyle"));
    _edges.clear();
    rewind();
    for (auto node : root.children("stateChange"))
        _edges.push_back(readEdge(node));
}

std::int32_t Replay::levelFinishTime() const {
    return ArenaState::i().roundTimer;
}

std::int64_t Replay::timeSeconds() const {
    // Rounds to the nearest second, halves up: 45 ticks are 1.5 seconds and give 2, 44 give 1.
    return static_cast<std::int64_t>(std::floor(levelFinishTime() / FRAME_RATE + 0.5));
}
