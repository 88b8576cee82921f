#pragma once

class ScreenFactories;

/// Registers the level-play screen with the screen manager's factories, so that the routing of screens opens it
/// for every level it plays.
void registerPlayScreens(ScreenFactories& factories);
