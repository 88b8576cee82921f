/*
 * Packs small bitmaps into shared GL textures and hands out regions of them by key. `add` tries
 * the pages in order through `place`, uploads the pixels and records the piece, which `find`
 * returns while its owner lives. Each page counts its pieces and the texels packed into it, and
 * those counts decide when a page is emptied and when a new one may be opened. Pages are not
 * removed from `_pages`, so the index stored in a piece stays valid.
 */
#include "platform/clips/ClipTextureAtlas.h"

#include "platform/scene/GpuContext.h"

#include <GLES2/gl2.h>

namespace platform::clips {

namespace {

// Transparent texels between pieces, so that filtering at a piece's edge never reaches its neighbour.
constexpr int gap = 1;

} // namespace

// Answers null for a piece whose owner has gone even before `forgetExpired` removes it, and for
// everything once the GL context has changed.
std::shared_ptr<Texture> ClipTextureAtlas::find(std::uint64_t key) const {
    if (_generation != GpuContext::generation())
        return nullptr;
    const auto it = _pieces.find(key);
    return it == _pieces.end() || it->second.owner.expired() ? nullptr : it->second.region;
}

// Pieces go left to right on a shelf as high as its tallest piece. With the cursor at 2000 and a
// shelf 60 high at the top, a piece 100 wide would end at 2100, past 2048, so it starts a new
// shelf at x 0, y 61.
bool ClipTextureAtlas::place(Page& page, int width, int height, int& x, int& y) {
    if (page.cursor + width > PageWidth) {
        page.shelfTop += page.shelfHeight + gap;
        page.shelfHeight = 0;
        page.cursor = 0;
    }
    if (page.shelfTop + height > PageHeight)
        return false;
    x = page.cursor;
    y = page.shelfTop;
    page.cursor += width + gap;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

std::shared_ptr<Texture> ClipTextureAtlas::add(std::uint64_t key, const Bitmap& bitmap,
                                               std::weak_ptr<const void> owner) {
    // A new context has none of the pages that were uploaded before it.
    if (_generation != GpuContext::generation()) {
        clear();
        _generation = GpuContext::generation();
    }
    // Null here means the bitmap can never be packed, unlike the null further down, which packing
    // again may cure.
    if (!fits(bitmap) || bitmap.empty())
        return nullptr;
    int x = 0, y = 0;
    std::size_t index = 0;
    for (; index < _pages.size(); ++index)
        if (place(_pages[index], bitmap.width(), bitmap.height(), x, y))
            break;
    if (index == _pages.size()) {
        long packed = 0;
        for (const auto& page : _pages)
            packed += page.packedArea;
        const long live = liveArea();
        // `packed - live` is the area of the holes. With 300000 texels packed and 100000 live, the
        // holes are larger than the live pieces and the caller gets null; with 200000 live, a page
        // is added.
        if (int(_pages.size()) >= MaxPages || packed - live > live)
            return nullptr;
        _pages.push_back({Texture::empty(PageWidth, PageHeight)});
        // Cannot fail: `fits` limits a piece to 512 a side, and an empty page is 2048 by 512.
        place(_pages.back(), bitmap.width(), bitmap.height(), x, y);
    }
    Page& page = _pages[index];
    page.texture->bind(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels().data());
    ++page.pieces;
    page.packedArea += long(bitmap.width()) * bitmap.height();
    auto region =
        Texture::fromRegion(page.texture, Rect{double(x), double(y), double(bitmap.width()), double(bitmap.height())});
    // Packing a key again leaves its old texels behind as a hole, so the page that held them must
    // count one piece fewer or it would never reach zero.
    if (auto old = _pieces.find(key); old != _pieces.end())
        --_pages[old->second.page].pieces;
    _pieces[key] = {std::move(owner), region, index, long(bitmap.width()) * bitmap.height()};
    return region;
}

long ClipTextureAtlas::liveArea() const {
    long area = 0;
    for (const auto& [key, piece] : _pieces)
        if (!piece.owner.expired())
            area += piece.area;
    return area;
}

void ClipTextureAtlas::forgetExpired() {
    for (auto it = _pieces.begin(); it != _pieces.end();) {
        if (it->second.owner.expired()) {
            --_pages[it->second.page].pieces;
            it = _pieces.erase(it);
        } else {
            ++it;
        }
    }
    // Room comes back only for whole pages: at zero pieces the shelves and packed area restart,
    // while the texture is kept for reuse.
    for (auto& page : _pages)
        if (page.pieces == 0)
            page = {page.texture};
}

// Keeps the page textures and resets only their bookkeeping, so later pieces overwrite the old
// texels.
void ClipTextureAtlas::clear() {
    _pieces.clear();
    for (auto& page : _pages)
        page = {page.texture};
}

} // namespace platform::clips
