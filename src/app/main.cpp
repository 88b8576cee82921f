// The two programs: the desktop game, and with MARROWICK_MOBILE the phone and tablet game in a window.

#include "app/Application.h"
#include "app/Launch.h"
#include "online/ConfigServer.h"

#include <SDL.h>
#include <malloc.h>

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

/// Blocks from this size up (a picture of 256 x 256 pixels) get pages of their own.
constexpr int PICTURE_SIZED_BLOCK = 256 * 1024;

#ifdef MARROWICK_MOBILE
constexpr BuildKind KIND = BuildKind::Mobile;
#else
constexpr BuildKind KIND = BuildKind::Desktop;
#endif
} // namespace

int main(int argc, char** argv) {
    // Pictures are large and short-lived while they load: kept out of the heap proper, each goes back to the system
    // when freed instead of leaving the heap at its high-water mark for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, PICTURE_SIZED_BLOCK);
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
