/*
 * Turns small pictures into system cursors and keeps each under its name. `add` builds the cursor
 * and fills the slot, `show` finds the slot and remembers its name, and that name lets a later
 * `add` refresh what is on screen. A slot may hold null, which shows as the default arrow.
 */
#include "platform/runtime/Cursors.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

namespace platform {

void Cursors::Free::operator()(SDL_Cursor* cursor) const {
    SDL_FreeCursor(cursor);
}

namespace {

SDL_Cursor* makeCursor(const Bitmap& picture, CursorHotspot hotspot) {
    if (picture.empty())
        return nullptr;
    // Bitmaps hold colour premultiplied by alpha; the system wants it straight.
    std::vector<std::uint8_t> straight(picture.pixels().begin(), picture.pixels().end());
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        const int alpha = straight[i + 3];
        // Rounds to nearest: at alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0
        // is left alone, as it would divide by zero.
        for (std::size_t c = 0; c < 3 && alpha > 0; ++c)
            straight[i + c] = std::uint8_t(std::min(255, (straight[i + c] * 255 + alpha / 2) / alpha));
    }
    // The surface borrows the pixels of `straight`, so it must be freed before the vector goes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), picture.width(), picture.height(), 32,
                                                              picture.width() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr)
        return nullptr;
    // SDL refuses a hot spot outside the picture, hence the clamp.
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(hotspot.x, 0, picture.width() - 1),
                                               std::clamp(hotspot.y, 0, picture.height() - 1));
    SDL_FreeSurface(surface);
    return cursor;
}

void setSystemCursor(SDL_Cursor* cursor) {
    SDL_Cursor* shown = cursor != nullptr ? cursor : SDL_GetDefaultCursor();
    if (shown != nullptr)
        SDL_SetCursor(shown);
}

} // namespace

bool Cursors::add(const std::string& name, const Bitmap& picture, CursorHotspot hotspot) {
    SDL_Cursor* cursor = makeCursor(picture, hotspot);
    auto& slot = _cursors[name];
    // The new cursor goes on screen before the slot frees the old one.
    if (name == _current)
        setSystemCursor(cursor);
    slot.reset(cursor);
    return cursor != nullptr;
}

bool Cursors::show(std::string_view name) {
    const auto found = _cursors.find(name);
    if (found == _cursors.end())
        return false;
    setSystemCursor(found->second.get());
    _current = found->first;
    return true;
}

void Cursors::setVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace platform
