#pragma once

#include "screens/ScreenRoutes.h"

/// The routing's view of the progress store. The store reads a value of the wrong type as its default, so a
/// damaged entry starts the player from the defaults rather than stopping the start.
class GameCookieProgress : public SavedProgress {
public:
    const Character& currentCharacter() override;
    std::optional<int> currentWorld(const Character& character) override;
    void setCurrentWorld(const Character& character, int world) override;
    std::optional<int> mapPosition(int world, const Character& character) override;
    bool introPlayed(const Character& character) override;
    void resetFailureMessages() override;
};
