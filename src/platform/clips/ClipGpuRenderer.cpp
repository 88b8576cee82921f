/*
 * Draws the stage's clip tree with OpenGL ES as one textured quad per draw item. A frame first
 * drops cache entries whose rasters are gone, then finds or uploads a texture for each item, and
 * only then queues quads. Small rasters share the atlas, others get a texture of their own, and
 * both are looked up by the same key. The caches refer to rasters weakly, so the clips and the
 * current item list decide how long a raster lives.
 */
#include "platform/clips/ClipGpuRenderer.h"

#include "platform/clips/ClipRasterizer.h"
#include "platform/clips/NativeStage.h"
#include "platform/scene/BlendMode.h"
#include "platform/scene/GpuContext.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace platform::clips {

namespace {

template <class Map>
void forgetExpired(Map& entries) {
    for (auto it = entries.begin(); it != entries.end();)
        it = it->second.raster.expired() ? entries.erase(it) : std::next(it);
}

// The tint that is baked into a texture: all but the alpha multiplier, which fades ask for every frame.
ColorTransform bakedTint(const ColorTransform& color) {
    ColorTransform tint = color;
    tint.multiplier.a = 1;
    return tint;
}

} // namespace

// Plain rasters get even keys and tinted ones odd keys, so the two cannot collide: raster id 5
// gives 10, tint number 5 gives 11. Alpha is normalised in the tint, so a fading clip keeps its
// key and its texture.
std::uint64_t ClipGpuRenderer::keyFor(const ClipDrawItem& item, bool baked) {
    if (!baked)
        return item.raster->id * 2;
    const ColorTransform tint = bakedTint(item.color);
    const TintKey key{item.raster->id,
                      {tint.multiplier.r, tint.multiplier.g, tint.multiplier.b, tint.multiplier.a, tint.offset.r,
                       tint.offset.g, tint.offset.b, tint.offset.a}};
    auto [it, added] = _tints.try_emplace(key, Tinted{0, item.raster});
    if (added)
        it->second.key = ++_nextTint * 2 + 1;
    return it->second.key;
}

// A null result tells the caller that the atlas had no room; it then clears the atlas and starts
// over.
std::shared_ptr<Texture> ClipGpuRenderer::textureFor(const ClipDrawItem& item, bool useAtlas) {
    const bool baked = item.color.hasOffset();
    const ColorTransform tint = bakedTint(item.color);
    const std::uint64_t key = keyFor(item, baked);
    std::weak_ptr<const Raster> weak = item.raster;
    // After a lost context a texture draws its raster again, if the raster is still shown.
    auto pixels = [weak, baked, tint]() {
        // The weak reference keeps this callback from prolonging the raster's life; once the
        // raster is gone, a 1 by 1 bitmap stands in.
        auto raster = weak.lock();
        if (!raster)
            return Bitmap(1, 1);
        return baked ? ClipRasterizer::tinted(raster->bitmap, tint) : raster->bitmap;
    };
    // A raster without a tint goes up as it is, without a copy of its pixels.
    const auto upload = [&](auto&& send) {
        if (baked)
            return send(ClipRasterizer::tinted(item.raster->bitmap, tint));
        return send(item.raster->bitmap);
    };
    if (useAtlas && ClipTextureAtlas::fits(item.raster->bitmap)) {
        if (auto region = _atlas.find(key))
            return region;
        return upload([&](const Bitmap& bitmap) { return _atlas.add(key, bitmap, item.raster); });
    }
    auto& entry = _textures[key];
    if (!entry.texture) {
        entry.raster = item.raster;
        entry.texture = upload([&](const Bitmap& bitmap) { return Texture::fromBitmap(bitmap, {}, pixels); });
    }
    return entry.texture;
}

void ClipGpuRenderer::applyClip(const std::optional<Rect>& clip, int windowHeight) {
    if (clip == _currentClip)
        return;
    // Quads already queued belong to the old rectangle, so they must be drawn before the scissor
    // changes.
    _renderer.finishBatch();
    _currentClip = clip;
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Edges round outward so partly covered pixels stay: x from 10.4 to 20.2 becomes left 10,
    // width 11.
    const auto left = GLint(std::floor(clip->x));
    const auto top = GLint(std::floor(clip->y));
    const auto width = GLsizei(std::max(0.0, std::ceil(clip->right()) - left));
    const auto height = GLsizei(std::max(0.0, std::ceil(clip->bottom()) - top));
    glEnable(GL_SCISSOR_TEST);
    // GL counts scissor rows from the bottom: in a window 600 high, top 100 and height 50 give
    // 450.
    glScissor(left, windowHeight - top - height, width, height);
}

void ClipGpuRenderer::render(int windowWidth, int windowHeight) {
    GpuContext::require();
    forgetExpired(_textures);
    forgetExpired(_tints);
    _atlas.forgetExpired();

    const auto items = ClipDrawList::collect(*_stage, Matrix{});
    // Every texture is settled before drawing starts, since packing the frame again moves pieces in the atlas.
    std::vector<std::shared_ptr<Texture>> textures(items.size());
    // Clearing the atlas invalidates regions already gathered, so each retry begins again at the
    // first item. The third pass bypasses the atlas and therefore cannot run out of room in it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool full = false;
        for (std::size_t i = 0; i < items.size() && !full; ++i) {
            textures[i] = textureFor(items[i], attempt < 2);
            full = textures[i] == nullptr;
        }
        if (!full)
            break;
        _atlas.clear();
    }

    glViewport(0, 0, windowWidth, windowHeight);
    // The remembered rectangle and the GL state are reset together, because applyClip skips GL
    // calls when the rectangle is unchanged.
    _currentClip.reset();
    glDisable(GL_SCISSOR_TEST);
    _renderer.beginFrame(windowWidth, windowHeight);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ClipDrawItem& item = items[i];
        const Texture& texture = *textures[i];
        applyClip(item.clip, windowHeight);
        const bool baked = item.color.hasOffset();
        const Color& m = item.color.multiplier;
        // A baked texture already carries its colour, so white vertices avoid tinting it twice;
        // alpha was left out of the bake and always goes through the vertices.
        const float r = baked ? 1 : m.r, g = baked ? 1 : m.g, b = baked ? 1 : m.b;
        const float w = float(item.raster->bitmap.width()), h = float(item.raster->bitmap.height());
        std::array<Vertex, 4> quad;
        const Vec2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int c = 0; c < 4; ++c) {
            const Vec2 uv = texture.rootUv(corners[c]);
            quad[std::size_t(c)] = {
                float(corners[c].x) * w, float(corners[c].y) * h, r, g, b, m.a, float(uv.x), float(uv.y)};
        }
        _renderer.pushState(item.transform, 1, BlendMode::NORMAL);
        _renderer.addQuad(quad, &texture);
        _renderer.popState();
    }
    _renderer.endFrame();
    glDisable(GL_SCISSOR_TEST);
}

} // namespace platform::clips
