#pragma once

#include "platform/base/Color.h"
#include "platform/clips/ClipDrawList.h"
#include "platform/clips/ClipTextureAtlas.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Texture.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace platform::clips {

class NativeStage;

/// Draws the native stage on the GPU, over whatever the frame holds already (the GPU layer's stage), one stage
/// unit to a window pixel. Each piece of art is uploaded once per raster, packed into an atlas when small, and is
/// then only moved and tinted: colour multipliers and alpha go into the quad's vertex colours; a transform with
/// colour offsets (a greyed button, a silhouette) is baked into a tinted copy, kept while it stays the same. Masks
/// become scissor rectangles.
class ClipGpuRenderer {
public:
    explicit ClipGpuRenderer(std::shared_ptr<NativeStage> stage) : _stage(std::move(stage)) {}

    /// Draws into the current GL context, whose drawable is `windowWidth` x `windowHeight` pixels.
    void render(int windowWidth, int windowHeight);
    int drawCalls() const { return _renderer.drawCalls(); }
    /// Textures of their own held for large rasters that still exist, and pages of the atlas.
    std::size_t textureCount() const { return _textures.size(); }
    int atlasPages() const { return _atlas.pageCount(); }

private:
    struct Entry {
        std::weak_ptr<const Raster> raster;
        std::shared_ptr<Texture> texture;
    };
    /// A raster with a tint baked in, known by the raster and the tint's eight numbers.
    using TintKey = std::pair<std::uint64_t, std::array<float, 8>>;
    struct Tinted {
        std::uint64_t key;
        std::weak_ptr<const Raster> raster;
    };
    /// The key of an item's pixels: its raster's, or that of a tinted copy.
    std::uint64_t keyFor(const ClipDrawItem& item, bool baked);
    /// The texture of an item, or null when the atlas has no room left for it.
    std::shared_ptr<Texture> textureFor(const ClipDrawItem& item, bool useAtlas);
    void applyClip(const std::optional<Rect>& clip, int windowHeight);

    std::shared_ptr<NativeStage> _stage;
    Renderer _renderer;
    std::map<std::uint64_t, Entry> _textures;
    ClipTextureAtlas _atlas;
    std::map<TintKey, Tinted> _tints;
    std::uint64_t _nextTint = 0;
    std::optional<Rect> _currentClip;
};

} // namespace platform::clips
