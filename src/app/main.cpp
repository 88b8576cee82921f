// The two programs: the desktop game, and with MARROWICK_MOBILE the phone and tablet game in a window.

#include "app/Application.h"
#include "app/Launch.h"
#include "online/ConfigServer.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <filesystem>

namespace {
std::filesystem::path executableFolder() {
    char* base = SDL_GetBasePath();
    std::filesystem::path folder = base != nullptr ? base : ".";
    SDL_free(base);
    return folder;
}

#ifdef MARROWICK_MOBILE
constexpr BuildKind KIND = BuildKind::Mobile;
#else
constexpr BuildKind KIND = BuildKind::Desktop;
#endif
} // namespace

int main(int argc, char** argv) {
    try {
        ConfigServer::setLoadInfo(ConfigServer::loadInfoOf(argc, argv));
        Application::Options options;
        options.gameFolder = executableFolder();
        Application application(std::move(options));
        const auto splash = launch(application, KIND);
        application.run();
        return 0;
    } catch (const platform::WindowError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Marrowick stopped: %s\n", error.what());
        return 1;
    }
}
