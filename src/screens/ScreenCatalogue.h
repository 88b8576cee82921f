#pragma once

#include "screens/ScreenRoutes.h"

#include <string>

/// Every screen of the game by kind: the one place that knows which class shows which kind, so that the screen
/// manager and the routing can stay ignorant of them.
struct ScreenCatalogue {
    /// The game's web site, for the pages that screens link to; empty when the build has none.
    std::string siteUrl;

    ScreenFactories factories() const;
};
