/*
 * Wraps the SDL and system calls behind the game's questions about its surroundings. Queries that
 * can fail fall back to a usable value, so callers need no error path. Web links pass one check
 * before they reach either the replaced opener or SDL, and an exit request travels through the
 * event queue as a closed window does.
 */
#include "platform/runtime/Desktop.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>

namespace platform {

std::string Desktop::osName() {
    utsname name{};
    if (uname(&name) != 0)
        return SDL_GetPlatform();
    return std::string(name.sysname) + " " + name.release;
}

std::string Desktop::runtimeVersion() {
    SDL_version version{};
    // Asks the linked library for its version, which can differ from that of the headers.
    SDL_GetVersion(&version);
    return fmt::format("SDL {},{},{}", version.major, version.minor, version.patch);
}

Vec2 Desktop::screenSize() {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0)
        return {960, 540};
    return {double(mode.w), double(mode.h)};
}

double Desktop::screenDpi() {
    float diagonal = 0, horizontal = 0, vertical = 0;
    // Written as a negation so that a NaN density also gives 96.
    if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) != 0 || !(horizontal > 0))
        return 96;
    return horizontal;
}

std::string Desktop::language() {
    std::string code = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list runs in order of preference and ends with an entry whose language is null, so
        // an empty list keeps "en".
        if (locales[0].language != nullptr && *locales[0].language != '\0')
            code = locales[0].language;
        SDL_free(locales);
    }
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return code;
}

void Desktop::keepAwake() {
    SDL_DisableScreenSaver();
}

void Desktop::allowScreenSaver() {
    SDL_EnableScreenSaver();
}

std::string Desktop::clipboardText() {
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
}

bool Desktop::setClipboardText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool Desktop::isWebAddress(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos || url.size() == scheme + 3)
        return false;
    std::string name(url.substr(0, scheme));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name != "http" && name != "https")
        return false;
    // Bytes above 0x7f pass, so an address with UTF-8 letters is accepted.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

bool Desktop::openUrl(const std::string& url) const {
    if (!isWebAddress(url))
        return false;
    if (_opener)
        return _opener(url);
    return SDL_OpenURL(url.c_str()) == 0;
}

void Desktop::requestExit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

} // namespace platform
