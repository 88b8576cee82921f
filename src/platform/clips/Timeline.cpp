/*
 * Reads keyed properties and frame labels from text, computes property values between keys, and
 * keeps the playhead of an animation. KeyTrack::parse stores keys through addKey, which keeps them
 * in the order that apply() needs to find a value and hand it to the clip. Timeline holds its
 * labels sorted by frame and its playhead between 1 and the total. Moving the playhead only
 * changes the number: applying keys and running the scripts of a frame are left to the caller.
 */
#include "platform/clips/Timeline.h"

#include "platform/clips/Clip.h"

#include <algorithm>
#include <charconv>

namespace platform::clips {

namespace {

// Any one character of `separators` ends a part, and empty parts are dropped, so repeated or
// trailing separators do no harm. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> splitOn(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The whole text has to be a number: "12px" gives nothing, and so does an empty text.
template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

struct PropertyName {
    std::string_view name;
    KeyTrack::Property property;
};
// Names are matched with their case. "scale" is not in the table because it stands for two
// properties; parse() handles it apart.
constexpr PropertyName propertyNames[] = {
    {"x", KeyTrack::Property::X},
    {"y", KeyTrack::Property::Y},
    {"scaleX", KeyTrack::Property::ScaleX},
    {"scaleY", KeyTrack::Property::ScaleY},
    {"rotation", KeyTrack::Property::Rotation},
    {"alpha", KeyTrack::Property::Alpha},
    {"visible", KeyTrack::Property::Visible},
};

bool fail(std::string* error, std::string_view token) {
    if (error)
        *error = "cannot read \"" + std::string(token) + "\"";
    return false;
}

// Expects at least one key and strictly rising frames, as addKey leaves them; equal frames would
// divide by zero below. Before the first key and after the last, the nearest key's value holds.
double valueAt(const std::vector<KeyTrack::Key>& keys, int frame, bool stepped) {
    if (frame <= keys.front().frame)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        if (frame < b.frame) {
            // A stepped property keeps the earlier value right up to the next key's frame: with 0
            // at frame 1 and 1 at frame 10, frame 9 still gives 0.
            if (stepped)
                return a.value;
            // With x=0 at frame 1 and x=40 at frame 10, frame 4 gives t = 3/9 and a value of about
            // 13.3.
            const double t = double(frame - a.frame) / double(b.frame - a.frame);
            return a.value + (b.value - a.value) * t;
        }
    }
    return keys.back().value;
}

} // namespace

// One unreadable token rejects the whole text, and no partial track is returned. An empty text is
// no error and gives an empty track.
std::optional<KeyTrack> KeyTrack::parse(std::string_view text, std::string* error) {
    KeyTrack track;
    for (std::string_view entry : splitOn(text, " \t\r\n;")) {
        const auto colon = entry.find(':');
        const auto frame = colon == std::string_view::npos ? std::nullopt : number<int>(entry.substr(0, colon));
        // An entry without a colon leaves here, so `colon + 1` below is used only with a real
        // position.
        if (!frame || *frame < 1) {
            fail(error, entry);
            return std::nullopt;
        }
        for (std::string_view assignment : splitOn(entry.substr(colon + 1), ",")) {
            const auto equals = assignment.find('=');
            const std::string_view name = assignment.substr(0, equals);
            const auto* known = std::find_if(std::begin(propertyNames), std::end(propertyNames),
                                             [&](const PropertyName& p) { return p.name == name; });
            const auto value =
                equals == std::string_view::npos ? std::nullopt : number<double>(assignment.substr(equals + 1));
            if (!value || (known == std::end(propertyNames) && name != "scale")) {
                fail(error, assignment);
                return std::nullopt;
            }
            if (name == "scale") {
                track.addKey(Property::ScaleX, *frame, *value);
                track.addKey(Property::ScaleY, *frame, *value);
            } else {
                track.addKey(known->property, *frame, *value);
            }
        }
    }
    return track;
}

// Keeps the keys sorted by frame with one key for each frame, whatever order they come in; a later
// value for the same frame replaces the earlier, so "5:x=1 5:x=2" keeps 2. A property's list is
// created only together with a key and is therefore never empty.
void KeyTrack::addKey(Property property, int frame, double value) {
    auto& keys = _tracks[property];
    auto at = std::find_if(keys.begin(), keys.end(), [frame](const Key& k) { return k.frame >= frame; });
    if (at != keys.end() && at->frame == frame)
        at->value = value;
    else
        keys.insert(at, Key{frame, value});
}

// Properties without keys are left as the clip has them. Visibility is stepped, and any value
// other than 0 shows the clip.
void KeyTrack::apply(Clip& clip, int frame) const {
    for (const auto& [property, keys] : _tracks) {
        const double v = valueAt(keys, frame, property == Property::Visible);
        switch (property) {
        case Property::X: clip.setX(v); break;
        case Property::Y: clip.setY(v); break;
        case Property::ScaleX: clip.setScaleX(v); break;
        case Property::ScaleY: clip.setScaleY(v); break;
        case Property::Rotation: clip.setRotation(v); break;
        case Property::Alpha: clip.setAlpha(v); break;
        case Property::Visible: clip.setVisible(v != 0); break;
        }
    }
}

// Labels come back in the order written, not sorted; setLabels does the sorting.
std::optional<std::vector<Timeline::Label>> Timeline::parseLabels(std::string_view text, std::string* error) {
    std::vector<Label> labels;
    for (std::string_view entry : splitOn(text, " \t\r\n")) {
        const auto colon = entry.find(':');
        const auto frame = colon == std::string_view::npos ? std::nullopt : number<int>(entry.substr(0, colon));
        if (!frame || *frame < 1) {
            fail(error, entry);
            return std::nullopt;
        }
        for (std::string_view name : splitOn(entry.substr(colon + 1), ","))
            labels.push_back({std::string(name), *frame});
    }
    return labels;
}

void Timeline::setLabels(std::vector<Label> labels) {
    // The sort must be stable: labels that share a frame keep their written order, which decides
    // the one that currentLabel and labelOnFrame return.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.frame < b.frame; });
    _labels = std::move(labels);
}

std::optional<int> Timeline::frameOf(std::string_view label) const {
    // The labels are sorted, so a name used twice gives its earliest frame.
    for (const auto& l : _labels)
        if (l.name == label)
            return l.frame;
    return std::nullopt;
}

std::string Timeline::currentLabel() const {
    // The first label of the latest labelled frame at or before the playhead.
    const Label* found = nullptr;
    // The strict comparison keeps the first label of a frame: with "1:intro 30:loop,idle", frame
    // 45 gives "loop".
    for (const auto& l : _labels)
        if (l.frame <= _frame && (!found || l.frame > found->frame))
            found = &l;
    return found ? found->name : std::string();
}

std::string Timeline::labelOnFrame() const {
    for (const auto& l : _labels)
        if (l.frame == _frame)
            return l.name;
    return {};
}

bool Timeline::setFrame(int frame) {
    // The constructor keeps the total at 1 or more, as clamp needs. In a timeline of 30 frames, 0
    // becomes 1 and 99 becomes 30; asking for 99 while on 30 reports no move.
    frame = std::clamp(frame, 1, _total);
    const bool moved = frame != _frame;
    _frame = frame;
    return moved;
}

void Timeline::addFrameScript(int frame, std::function<void()> script) {
    // A frame may hold several scripts; the multimap keeps those of one frame in the order they
    // were added, and scriptsOf returns them in that order.
    _scripts.emplace(frame, std::move(script));
}

std::vector<std::function<void()>> Timeline::scriptsOf(int frame) const {
    std::vector<std::function<void()>> scripts;
    const auto [from, to] = _scripts.equal_range(frame);
    for (auto it = from; it != to; ++it)
        scripts.push_back(it->second);
    return scripts;
}

} // namespace platform::clips
