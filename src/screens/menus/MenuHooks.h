#pragma once

#include <functional>
#include <string>

class ScreenFactories;

/// What the menus ask of the window and the desktop, handed in by the application at start-up. Until then the full
/// screen switch and the exit go through the screen manager's own, and a web page is only logged.
namespace MenuHooks {

/// Whether the window is in full screen with the keyboard usable.
inline std::function<bool()> isFullscreen;
/// Switches full screen on or off; false when the system refused.
inline std::function<bool(bool on)> setFullscreen;
/// Ends the application; false when that failed.
inline std::function<bool()> exitApplication;
inline std::function<void(const std::string& address)> openUrl;
/// Lays a new frame-rate display over the GPU layer.
inline std::function<void()> addFrameRateDisplay;
/// The operating system's name, for feedback messages.
inline std::function<std::string()> systemName = [] { return std::string("unknown"); };
/// The web addresses the credits and the warnings point to (deployment settings, empty by default).
inline std::string siteUrl, developerPage, musicianPage, requirementsPage;

/// Registers every menu screen of this folder with the screen manager's factories.
void registerScreens(ScreenFactories& factories);

} // namespace MenuHooks
