#pragma once

#include "app/MarrowickSplash.h"

#include <functional>

/// The document class of the phone and tablet build: it sets the mobile and operating-system flags, keeps the
/// screen awake, runs the splash's start, and then follows the application's activation for the whole run.
/// The flags come first because the splash's start reads them.
class TallowfenMobile : public MarrowickSplash {
public:
    struct Hooks {
        std::function<void()> keepAwake;
        /// Subscribes the two handlers to the application's activation.
        std::function<void(std::function<void(bool)>)> onActivation;
        /// Pauses or resumes what the running game needs: the pause dialog, the music and the GPU layer.
        std::function<void()> deactivated;
        std::function<void()> activated;
    };

    TallowfenMobile(Services services, Hooks hooks);

    void handleActivate();
    void handleDeactivate();

protected:
    void setUp() override;

private:
    void setOperatingSystemFlags();
    void kindleFix();

    Hooks _hooks;
};
