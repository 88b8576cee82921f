#include "platform/scene/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace platform {
namespace {

Bitmap fromSurface(SDL_Surface* surface, std::string_view name) {
    if (surface == nullptr)
        throw std::runtime_error("Cannot read picture " + std::string(name) + ": " + IMG_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr)
        throw std::runtime_error("Cannot convert picture " + std::string(name) + ": " + SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(bitmap.row(y), static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    premultiply(bitmap);
    return bitmap;
}

} // namespace

Bitmap loadPicture(const std::string& path) {
    return fromSurface(IMG_Load(path.c_str()), path);
}

Bitmap decodePicture(std::span<const std::uint8_t> bytes, std::string_view name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    return fromSurface(stream == nullptr ? nullptr : IMG_Load_RW(stream, 1), name);
}

void premultiply(Bitmap& bitmap) {
    auto pixels = bitmap.pixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255)
            continue;
        for (std::size_t c = 0; c < 3; ++c)
            pixels[i + c] = std::uint8_t((pixels[i + c] * alpha + 127) / 255);
    }
}

} // namespace platform
