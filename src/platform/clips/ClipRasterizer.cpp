/*
 * Draws clips with cairo by way of draw items. `rasterizeBounds` works out a size and matrix for
 * `rasterize`, which collects the clip's items and gives them to `composite`; that paints them in
 * list order, sending an item with a colour transform through `tinted` first. No state is kept
 * between calls.
 */
#include "platform/clips/ClipRasterizer.h"

#include "platform/clips/CairoHandles.h"
#include "platform/clips/Clip.h"

#include <algorithm>
#include <cmath>

namespace platform::clips {

namespace {

// Rounds half up and clamps, so 127.5 gives 128 and 300 gives 255.
std::uint8_t channel(double v) {
    return std::uint8_t(std::clamp(std::floor(v + 0.5), 0.0, 255.0));
}

} // namespace

// Colour transforms apply to straight colour, so each channel is divided by alpha, changed, and
// multiplied by the new alpha. A channel of 64 at alpha 128 is 127.5 straight; halving alpha alone
// makes the new alpha 64 and the channel 32.
Bitmap ClipRasterizer::tinted(const Bitmap& bitmap, const ColorTransform& color) {
    Bitmap out(bitmap.width(), bitmap.height());
    const auto& m = color.multiplier;
    const auto& o = color.offset;
    const auto in = bitmap.pixels();
    auto px = out.pixels();
    for (std::size_t i = 0; i + 3 < in.size(); i += 4) {
        const double a = in[i + 3];
        const double na = std::clamp(a * m.a + o.a * 255, 0.0, 255.0);
        if (na <= 0) {
            px[i] = px[i + 1] = px[i + 2] = px[i + 3] = 0;
            continue;
        }
        const float mults[3] = {m.r, m.g, m.b};
        const float offsets[3] = {o.r, o.g, o.b};
        for (int c = 0; c < 3; ++c) {
            // A fully transparent pixel has no colour to recover, so it counts as black and takes
            // its colour from the offsets alone.
            const double straight = a > 0 ? in[i + c] * 255.0 / a : 0;
            const double v = std::clamp(straight * mults[c] + offsets[c] * 255, 0.0, 255.0);
            px[i + c] = channel(v * na / 255);
        }
        px[i + 3] = channel(na);
    }
    return out;
}

void ClipRasterizer::composite(const std::vector<ClipDrawItem>& items, Bitmap& target) {
    CairoSurface surface = surfaceFromBitmap(target);
    CairoContext cr{cairo_create(surface.get())};
    for (const auto& item : items) {
        const bool plain = item.color == ColorTransform{};
        const CairoSurface source =
            surfaceFromBitmap(plain ? item.raster->bitmap : tinted(item.raster->bitmap, item.color));
        cairo_save(cr.get());
        // The clip is set before the item's transform, which keeps its rectangle in target pixels.
        // The save and restore around each item stop clips from intersecting with those of earlier
        // items.
        if (item.clip) {
            cairo_rectangle(cr.get(), item.clip->x, item.clip->y, item.clip->width, item.clip->height);
            cairo_clip(cr.get());
        }
        const Matrix& t = item.transform;
        const cairo_matrix_t m{t.a, t.b, t.c, t.d, t.tx, t.ty};
        cairo_transform(cr.get(), &m);
        paintSurface(cr.get(), source.get(), CAIRO_FILTER_BILINEAR);
        cairo_restore(cr.get());
    }
    target = bitmapFromSurface(surface.get());
}

Bitmap ClipRasterizer::rasterize(const Clip& clip, const Matrix& toBitmap, int width, int height) {
    // Negative sizes count as zero, and an empty bitmap is returned before any drawing.
    Bitmap bitmap(std::max(0, width), std::max(0, height));
    if (bitmap.empty())
        return bitmap;
    composite(ClipDrawList::collect(clip, toBitmap, true), bitmap);
    return bitmap;
}

ClipRasterizer::Flattened ClipRasterizer::rasterizeBounds(const Clip& clip, double scale) {
    const Rect b = clip.bounds(&clip);
    // Rounded up so that a part-covered last pixel is kept: a width of 10.2 at scale 2 is 20.4,
    // giving 21 pixels. The returned bounds stay unrounded.
    const int width = int(std::ceil(b.width * scale));
    const int height = int(std::ceil(b.height * scale));
    return {rasterize(clip, Matrix::scaling(scale, scale) * Matrix::translation(-b.x, -b.y), width, height), b};
}

} // namespace platform::clips
