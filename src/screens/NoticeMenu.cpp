/*
 * Shows a short message that slides in, waits and slides away. `setUp` fits the drawing to the
 * text, hooks up the pointer and starts the slide and the timer; frame callbacks then move the
 * drawing through `place`, the one writer of `_offset`. When the timer fires, `startDisappear`
 * begins the slide down, which ends in `close`, while pointer movement sends the notice back to
 * its resting place through `resetDisappear`.
 */
#include "screens/NoticeMenu.h"

#include "core/utils/QuibUtils.h"
#include "gui/tweens/UiServices.h"
#include "platform/clips/TextField.h"
#include "platform/clips/VectorShape.h"
#include "screens/ScreenClips.h"

#include <algorithm>

int NoticeMenu::timesGenericShown = 0;

namespace {

constexpr int MOST_GENERIC_NOTICES = 4;

// Without the drawn notice the message still has to reach the player: a plain box in the lower right corner.
std::shared_ptr<platform::clips::Clip> noticeDrawing() {
    if (auto drawn = ScreenClips::create("SprNoticeMenu"))
        return drawn;
    auto clip = platform::create<platform::clips::Clip>();
    auto bg = platform::clips::VectorShape::rectangle({0, 0, 200, 42}, platform::Color::rgb(0x1a1450, 0.92f));
    bg->setPosition({740, 476});
    auto message = platform::create<platform::clips::TextField>();
    message->setBox({765, 486, 150, 24});
    clip->addChild(bg);
    clip->addChild(message);
    clip->setMember("bg", bg);
    clip->setMember("message", message);
    return clip;
}

} // namespace

NoticeMenu::NoticeMenu(std::string message, bool immediate, bool automaticallyGoAway)
    : StageModalMenu(noticeDrawing(), std::nullopt, false, false), _message(std::move(message)), _immediate(immediate),
      _automaticallyGoAway(automaticallyGoAway) {}

void NoticeMenu::setUp() {
    StageModalMenu::setUp();
    // Only the generic message raises the count. The fifth one closes here, before any listener or
    // timer exists.
    if (_message == GENERIC_ERROR && ++timesGenericShown > MOST_GENERIC_NOTICES) {
        close();
        return;
    }
    if (auto field = _gfx->memberAs<platform::clips::TextField>("message")) {
        // With the plain box, a text 230 wide moves the field from x 765 to 685, and its right
        // edge stays at 915. The background grows from 200 to 280 and moves from x 740 to 660,
        // keeping its right edge at 940.
        field->setText(_message);
        // The text keeps its right edge and grows to the left, so a long message is never cut off.
        if (auto box = field->box(); field->textWidth() > box.width) {
            const double extra = field->textWidth() - box.width;
            field->setBox({box.x - extra, box.y, box.width + extra, box.height});
        }
        if (auto bg = _gfx->member("bg")) {
            const double drawn = bg->width();
            const double wanted = std::max(field->textWidth() + TEXT_MARGIN, MIN_WIDTH);
            bg->setWidth(wanted);
            bg->setX(bg->x() - (wanted - drawn));
        }
    }
    // Read before the first `place`, which moves the drawing relative to this value.
    _restingY = _gfx->y();
    std::weak_ptr<NoticeMenu> weak = self<NoticeMenu>();
    contents->addEventListener(
        "click", {this, &HIDDEN_HEIGHT},
        [weak](platform::Event&) {
            if (auto notice = weak.lock())
                notice->close();
        },
        self<NoticeMenu>());
    for (const char* hold : {"rollOver", "mouseMove"})
        contents->addEventListener(
            hold, {this, hold},
            [weak](platform::Event&) {
                if (auto notice = weak.lock())
                    notice->resetDisappear();
            },
            self<NoticeMenu>());
    _gfx->addEventListener(
        "rollOver", {this, &SHOW_MILLIS},
        [weak](platform::Event&) {
            if (auto notice = weak.lock())
                notice->resetDisappear();
        },
        self<NoticeMenu>());
    if (_immediate) {
        place(0);
    } else {
        place(HIDDEN_HEIGHT);
        onFrames([weak] {
            if (auto notice = weak.lock())
                notice->appear();
        });
    }
    // The 5 seconds start here, so the slide up is part of them.
    if (_automaticallyGoAway)
        startTimer();
}

void NoticeMenu::place(double offset) {
    _offset = offset;
    if (_gfx)
        _gfx->setY(_restingY + offset);
}

// From an offset of 50 the slide takes ten frames; the clamp keeps it from passing the resting
// place.
void NoticeMenu::appear() {
    place(std::max(0.0, _offset - SLIDE_UP_PER_FRAME));
    if (_offset <= 0)
        stopFrames();
}

void NoticeMenu::startTimer() {
    // Stopping the old timer first leaves one pending at most, so each restart gives the full time
    // again.
    stopTimer();
    std::weak_ptr<NoticeMenu> weak = self<NoticeMenu>();
    _fadeTimer = UiServices::startTimer(SHOW_MILLIS, 1, [weak] {
        if (auto notice = weak.lock())
            notice->startDisappear();
    });
}

void NoticeMenu::stopTimer() {
    if (_fadeTimer)
        _fadeTimer->stop();
    _fadeTimer = nullptr;
}

void NoticeMenu::startDisappear() {
    if (!_gfx)
        return;
    stopTimer();
    _disappearing = true;
    std::weak_ptr<NoticeMenu> weak = self<NoticeMenu>();
    onFrames([weak] {
        if (auto notice = weak.lock())
            notice->disappear();
    });
}

void NoticeMenu::disappear() {
    if (!_gfx) {
        stopFrames();
        return;
    }
    place(std::min(HIDDEN_HEIGHT, _offset + SLIDE_DOWN_PER_FRAME));
    if (_offset >= HIDDEN_HEIGHT) {
        stopFrames();
        close();
    }
}

// A closed notice must not restart its timer on a late pointer event. If the notice is still
// sliding up, it jumps into place and `appear` stops the frames on its next call.
void NoticeMenu::resetDisappear() {
    if (!_gfx || closed)
        return;
    if (_disappearing) {
        stopFrames();
        _disappearing = false;
    }
    place(0);
    if (_automaticallyGoAway)
        startTimer();
}

// Frames and timer stop before the base class closes, so neither calls back into a closed notice.
// This also works when neither was started.
void NoticeMenu::close() {
    stopFrames();
    _disappearing = false;
    stopTimer();
    StageModalMenu::close();
}
