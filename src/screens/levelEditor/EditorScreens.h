#pragma once

class ScreenFactories;

/// Registers the level editor and its save dialog with the screen manager's factories.
void registerEditorScreens(ScreenFactories& factories);
