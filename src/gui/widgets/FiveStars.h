#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/clips/Clip.h"

#include <memory>

/// A drawn row of five stars driven as a slider in half-star steps: 0 to 5000, 1000 a star. Pressing on the row and
/// dragging over it sets the value, which widens the mask over the full stars; the release, wherever it happens,
/// says "change". The drawing holds `full1`..`full5` (seen through `ratingMask`), `empty1`..`empty5` (the pointer
/// targets, each with its origin at its horizontal centre) and a `none` button for zero stars.
class FiveStars : public platform::EventDispatcher {
public:
    static constexpr int MAX_VALUE = 5000;
    static constexpr const char* CHANGE = "change";

    explicit FiveStars(std::shared_ptr<platform::clips::Clip> gfx, int rating = 2500)
        : gfx(std::move(gfx)), _initialRating(rating) {}

    std::shared_ptr<platform::clips::Clip> gfx;

    int value() const { return _value; }
    void setValue(int value);
    double percentValue() const { return _value / double(MAX_VALUE); }
    void setPercentValue(double fraction) { setValue(int(fraction * MAX_VALUE)); }
    bool mouseIsDown() const { return _mouseIsDown; }

protected:
    void setUp() override;

private:
    void press(platform::clips::PointerEvent& e);
    void drag(platform::clips::PointerEvent& e);
    void release();

    int _value = 0;
    int _initialRating;
    bool _mouseIsDown = false;
    bool _listeningToStage = false;
    platform::EventDispatcher::Key _stageKey;
};
