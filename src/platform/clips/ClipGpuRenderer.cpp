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

} // namespace

const Texture& ClipGpuRenderer::textureFor(const ClipDrawItem& item, bool baked) {
    auto& entries = baked ? _tinted : _textures;
    ColorTransform tint = item.color;
    tint.multiplier.a = 1;
    auto& entry = entries[item.raster->id];
    if (!entry.texture || (baked && !(entry.tint == tint))) {
        entry.raster = item.raster;
        entry.tint = tint;
        entry.texture =
            Texture::fromBitmap(baked ? ClipRasterizer::tinted(item.raster->bitmap, tint) : item.raster->bitmap);
    }
    return *entry.texture;
}

void ClipGpuRenderer::applyClip(const std::optional<Rect>& clip, int windowHeight) {
    if (clip == _currentClip)
        return;
    _renderer.finishBatch();
    _currentClip = clip;
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const auto left = GLint(std::floor(clip->x));
    const auto top = GLint(std::floor(clip->y));
    const auto width = GLsizei(std::max(0.0, std::ceil(clip->right()) - left));
    const auto height = GLsizei(std::max(0.0, std::ceil(clip->bottom()) - top));
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, windowHeight - top - height, width, height);
}

void ClipGpuRenderer::render(int windowWidth, int windowHeight) {
    GpuContext::require();
    forgetExpired(_textures);
    forgetExpired(_tinted);
    const auto items = ClipDrawList::collect(*_stage, Matrix{});
    glViewport(0, 0, windowWidth, windowHeight);
    _currentClip.reset();
    glDisable(GL_SCISSOR_TEST);
    _renderer.beginFrame(windowWidth, windowHeight);
    for (const auto& item : items) {
        applyClip(item.clip, windowHeight);
        const bool baked = item.color.hasOffset();
        const Texture& texture = textureFor(item, baked);
        const Color& m = item.color.multiplier;
        const float r = baked ? 1 : m.r, g = baked ? 1 : m.g, b = baked ? 1 : m.b;
        const float w = float(item.raster->bitmap.width()), h = float(item.raster->bitmap.height());
        std::array<Vertex, 4> quad;
        const Vec2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            const Vec2 uv = texture.rootUv(corners[i]);
            quad[std::size_t(i)] = {
                float(corners[i].x) * w, float(corners[i].y) * h, r, g, b, m.a, float(uv.x), float(uv.y)};
        }
        _renderer.pushState(item.transform, 1, BlendMode::NORMAL);
        _renderer.addQuad(quad, &texture);
        _renderer.popState();
    }
    _renderer.endFrame();
    glDisable(GL_SCISSOR_TEST);
}

} // namespace platform::clips
