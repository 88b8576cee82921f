#pragma once

#include "platform/base/Geometry.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// What the game asks of the system around it: the facts it logs and adapts to, keeping the screen awake, the
/// clipboard, web links and exit. Links open in the player's browser through a function that tests replace, so
/// that no test opens a browser.
class Desktop {
public:
    using LinkOpener = std::function<bool(const std::string& url)>;

    /// "Linux 6.1.0", say: the system's name, a blank, its release.
    static std::string osName();
    /// The runtime's name, a blank, and its version with the parts separated by commas ("SDL 2,26,5").
    static std::string runtimeVersion();
    /// The main display's size in pixels; 960 x 540 when the system cannot tell.
    static Vec2 screenSize();
    /// The main display's pixels per inch; 96 when the system cannot tell.
    static double screenDpi();
    /// The player's first preferred language as a lower-case code ("en", "fr"); "en" when none is set.
    static std::string language();

    /// Keeps the screen from blanking or locking while the game runs; `allowScreenSaver` undoes it.
    static void keepAwake();
    static void allowScreenSaver();

    static std::string clipboardText();
    static bool setClipboardText(const std::string& text);

    /// Only web pages: an address that is not http or https is refused, and so is one with a blank or control
    /// character, which a browser might read as a second argument.
    static bool isWebAddress(std::string_view url);
    /// Opens a web page in the player's browser; false when refused or when it could not be opened.
    bool openUrl(const std::string& url) const;
    void setLinkOpener(LinkOpener opener) { _opener = std::move(opener); }

    /// Asks the game to end at the end of this frame, as closing the window does.
    static void requestExit();

private:
    LinkOpener _opener;
};

} // namespace platform
