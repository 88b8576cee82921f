#pragma once

#include "platform/base/Bitmap.h"
#include "platform/scene/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform::clips {

/// Pages of GPU texture into which the native layer's small rasters are packed, so that a screen of many pieces
/// of art draws in a few calls: under software GL a draw call costs as much as hundreds of quads. Pieces are
/// packed in shelves; a page's room comes back only when every piece on it has gone, and when no page has room
/// the caller clears the atlas and packs the frame's pieces again. A new page is made only while the holes left by
/// pieces that have gone are smaller than the pieces still shown; larger holes are won back by packing again, so
/// that a long game of changing screens does not grow the atlas page by page to its last.
class ClipTextureAtlas {
public:
    /// A page is a strip as wide as most GPUs take and as tall as the largest piece: a screen of a few buttons
    /// fills one, and a busy one opens more, rather than every screen holding a square of the largest size (16 MiB,
    /// which software GL keeps in main memory).
    static constexpr int PageWidth = 2048;
    static constexpr int PageHeight = 512;
    /// Larger rasters get textures of their own.
    static constexpr int MaxPieceSide = 512;
    static constexpr int MaxPages = 16;

    static bool fits(const Bitmap& bitmap) { return bitmap.width() <= MaxPieceSide && bitmap.height() <= MaxPieceSide; }

    /// The texture region of a piece packed under `key` while `owner` lives, or null.
    std::shared_ptr<Texture> find(std::uint64_t key) const;
    /// Packs a piece; null when no page has room.
    std::shared_ptr<Texture> add(std::uint64_t key, const Bitmap& bitmap, std::weak_ptr<const void> owner);
    /// Forgets pieces whose owners have gone, and empties pages left without pieces.
    void forgetExpired();
    void clear();
    int pageCount() const { return int(_pages.size()); }

private:
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfTop = 0;
        int shelfHeight = 0;
        int cursor = 0;
        int pieces = 0;
        /// Texels packed since the page was last emptied, of pieces gone or not.
        long packedArea = 0;
    };
    struct Piece {
        std::weak_ptr<const void> owner;
        std::shared_ptr<Texture> region;
        std::size_t page = 0;
        long area = 0;
    };
    /// Texels of the pieces whose owners still live.
    long liveArea() const;
    bool place(Page& page, int width, int height, int& x, int& y);

    std::vector<Page> _pages;
    std::map<std::uint64_t, Piece> _pieces;
    unsigned _generation = 0;
};

} // namespace platform::clips
