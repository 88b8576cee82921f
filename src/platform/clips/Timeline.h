#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::clips {

class Clip;

/// Keyed properties of one child of a timeline clip: each property holds its values at some frames and is tweened
/// linearly between them (visibility steps). Written `data-keys="1:x=0,alpha=0 10:x=40,alpha=1"`. The keys belong
/// to the child itself, so a child that code removed or replaced is never brought back by stepping, and a
/// replacement has no keys unless given some.
class KeyTrack {
public:
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Visible };
    struct Key {
        int frame;
        double value;
    };

    /// Reads the attribute's text; an error names the token that could not be read.
    static std::optional<KeyTrack> parse(std::string_view text, std::string* error = nullptr);

    void addKey(Property property, int frame, double value);
    bool empty() const { return _tracks.empty(); }
    /// Sets every keyed property of `clip` to its value at `frame`.
    void apply(Clip& clip, int frame) const;

private:
    std::map<Property, std::vector<Key>> _tracks;
};

/// The frames of a clip drawn as an animation: count, labels and scripts, and where the playhead is. Frames count
/// from 1. A playing timeline advances one frame per native frame and loops from its last frame to its first.
class Timeline {
public:
    struct Label {
        std::string name;
        int frame;
    };

    explicit Timeline(int totalFrames = 1) : _total(totalFrames < 1 ? 1 : totalFrames) {}

    /// Reads `data-labels`: "1:intro 30:loop,idle" (a frame may carry several labels).
    static std::optional<std::vector<Label>> parseLabels(std::string_view text, std::string* error = nullptr);

    int totalFrames() const { return _total; }
    int currentFrame() const { return _frame; }
    bool playing() const { return _playing; }
    void setPlaying(bool playing) { _playing = playing; }
    /// Every label in timeline order.
    const std::vector<Label>& labels() const { return _labels; }
    void setLabels(std::vector<Label> labels);
    /// The frame of a label, if the timeline has it.
    std::optional<int> frameOf(std::string_view label) const;
    /// The last label at or before the current frame, or empty.
    std::string currentLabel() const;
    /// The first label on the current frame itself, or empty.
    std::string labelOnFrame() const;

    /// Moves the playhead, clamped to the frames; returns whether it moved.
    bool setFrame(int frame);
    /// The frame after the current one, wrapping to frame 1.
    int nextFrame() const { return _frame >= _total ? 1 : _frame + 1; }

    void addFrameScript(int frame, std::function<void()> script);
    /// The scripts of a frame, copied so that a script may add or clear others.
    std::vector<std::function<void()>> scriptsOf(int frame) const;

private:
    int _total;
    int _frame = 1;
    bool _playing = true;
    std::vector<Label> _labels;
    std::multimap<int, std::function<void()>> _scripts;
};

} // namespace platform::clips
