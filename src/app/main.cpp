// The desktop game: the splash starts, loads and hands over to the game.

#include "app/Application.h"
#include "app/MarrowickSplash.h"
#include "platform/base/Object.h"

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
} // namespace

int main() {
    try {
        Application::Options options;
        options.gameFolder = executableFolder();
        Application application(std::move(options));
        auto splash = platform::create<MarrowickSplash>(
            MarrowickSplash::Services{application.nativeStage(), application.clips(), application.loop().timers(),
                                      [] { return platform::create<platform::clips::Clip>(); },
                                      [&application](const std::string& line) { application.log(line); }});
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
