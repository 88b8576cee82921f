#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/clips/Clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Steps a drawn clip one frame per native frame, forwards or backwards, obeying two labels written into the
/// drawing: "stop" halts there and says "complete", and "loopBack" jumps back to the label before it (forwards)
/// or on to the label after it (backwards), so a stretch between two labels loops until the clip is told otherwise.
/// Reaching either end of the timeline also stops and says "complete". Removing the clip from the display ends the
/// controller.
class ClipController : public platform::EventDispatcher {
public:
    static constexpr int PLAY_FORWARD = 0, PLAY_BACKWARDS = 1, STOPPED = 2;
    static constexpr const char* COMPLETE = "complete";

    explicit ClipController(std::shared_ptr<platform::clips::Clip> clip) : clip(std::move(clip)) {}

    std::shared_ptr<platform::clips::Clip> clip;

    int state() const { return _state; }
    void setState(int state) { _state = state; }
    void playForwards() { _state = PLAY_FORWARD; }
    void playBackwards() { _state = PLAY_BACKWARDS; }
    void stop() { _state = STOPPED; }
    /// Shows and holds the label's frame; no "complete" follows.
    void gotoLabel(std::string_view label);
    /// One step, as each displayed frame runs it.
    void update();
    void dispose();

protected:
    void setUp() override;

private:
    void complete();

    struct Label {
        std::string name;
        int frame;
    };
    std::vector<Label> _frameLabels;
    int _state = STOPPED;
    platform::EventDispatcher::Key _frameKey, _removedKey;
};
