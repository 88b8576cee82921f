#pragma once

#include "platform/base/Color.h"
#include "platform/clips/ClipDrawList.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Texture.h"

#include <cstdint>
#include <map>
#include <memory>

namespace platform::clips {

class NativeStage;

/// Draws the native stage on the GPU, over whatever the frame holds already (the GPU layer's stage), one stage
/// unit to a window pixel. Each piece of art becomes a texture once per raster and is then only moved and tinted:
/// colour multipliers and alpha go into the quad's vertex colours; a transform with colour offsets (a greyed
/// button, a silhouette) is baked into a tinted copy of the texture, kept while it stays the same. Masks become
/// scissor rectangles.
class ClipGpuRenderer {
public:
    explicit ClipGpuRenderer(std::shared_ptr<NativeStage> stage) : _stage(std::move(stage)) {}

    /// Draws into the current GL context, whose drawable is `windowWidth` x `windowHeight` pixels.
    void render(int windowWidth, int windowHeight);
    int drawCalls() const { return _renderer.drawCalls(); }
    /// Textures held for rasters that still exist.
    std::size_t textureCount() const { return _textures.size(); }

private:
    struct Entry {
        std::weak_ptr<const Raster> raster;
        std::shared_ptr<Texture> texture;
        /// The baked colour transform, for tinted copies.
        ColorTransform tint;
    };
    const Texture& textureFor(const ClipDrawItem& item, bool baked);
    void applyClip(const std::optional<Rect>& clip, int windowHeight);

    std::shared_ptr<NativeStage> _stage;
    Renderer _renderer;
    std::map<std::uint64_t, Entry> _textures;
    std::map<std::uint64_t, Entry> _tinted;
    std::optional<Rect> _currentClip;
};

} // namespace platform::clips
