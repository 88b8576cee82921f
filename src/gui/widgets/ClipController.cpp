/*
 * Moves a clip's playhead by hand: set-up stops the clip's own play, copies its labels and
 * subscribes to its frames, and each frame then runs one update in the direction held by the
 * state. A step lands on a frame first and obeys that frame's labels afterwards. Leaving the stage
 * disposes the controller, which lets go of the clip.
 */
#include "gui/widgets/ClipController.h"

void ClipController::setUp() {
    EventDispatcher::setUp();
    if (!clip)
        return;
    clip->stop();
    if (const auto* timeline = clip->timeline())
        for (const auto& label : timeline->labels())
            _frameLabels.push_back({label.name, label.frame});
    std::weak_ptr<ClipController> weak = self<ClipController>();
    _frameKey = clip->addEventListener("enterFrame", [weak](platform::Event&) {
        if (auto controller = weak.lock())
            controller->update();
    });
    _removedKey = clip->addEventListener("removedFromStage", [weak](platform::Event&) {
        if (auto controller = weak.lock())
            controller->dispose();
    });
}

void ClipController::gotoLabel(std::string_view label) {
    if (clip)
        clip->gotoAndStop(label);
    _state = STOPPED;
}

void ClipController::complete() {
    _state = STOPPED;
    platform::Event e(COMPLETE);
    dispatchEvent(e);
}

void ClipController::update() {
    if (_state == STOPPED || !clip)
        return;
    // A "complete" listener may drop the last outside reference to this controller, which must
    // outlive the loop below.
    auto keep = self<ClipController>();
    const bool forward = _state == PLAY_FORWARD;
    const int frame = clip->currentFrame();
    // The end is tested before stepping: in a 10-frame clip, one update shows frame 10 and the
    // next says "complete".
    if (forward ? frame >= clip->totalFrames() : frame <= 1) {
        complete();
        return;
    }
    clip->gotoAndStop(forward ? frame + 1 : frame - 1);
    for (const auto& label : _frameLabels) {
        // The clip is tested again on every pass because a "complete" listener may have disposed
        // the controller.
        if (!clip || label.frame != clip->currentFrame())
            continue;
        if (label.name == "stop") {
            complete();
        } else if (label.name == "loopBack") {
            // With labels at 5 and 12 and "loopBack" at 20, forward play returns to 12, the last
            // earlier label in the list. This counts on labels listed in frame order; with none
            // before, it goes to frame 1.
            const int here = clip->currentFrame();
            int target = forward ? 1 : clip->totalFrames();
            for (const auto& other : _frameLabels) {
                if (forward && other.frame < here)
                    target = other.frame;
                if (!forward && other.frame > here) {
                    target = other.frame;
                    break;
                }
            }
            clip->gotoAndStop(target);
        }
    }
}

void ClipController::dispose() {
    if (!clip)
        return;
    // Clearing the member first makes a nested call return at once.
    auto keep = clip;
    clip = nullptr;
    keep->removeEventListener("enterFrame", _frameKey);
    keep->removeEventListener("removedFromStage", _removedKey);
    keep->removeFromParent();
    _state = STOPPED;
}
