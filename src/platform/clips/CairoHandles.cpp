/*
 * Moves pixels between `Bitmap` and cairo image surfaces and paints such surfaces. Both
 * conversions only reorder channels: colours stay premultiplied by alpha on either side, and rows
 * are found through cairo's stride, which may exceed four bytes per pixel.
 */
#include "platform/clips/CairoHandles.h"

#include <cstdint>
#include <cstring>

namespace platform::clips {

// One context is shared by all callers, so a path or transform left on it is still there for the
// next one.
cairo_t* scratchContext() {
    struct Scratch {
        CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)};
        // Declared after the surface it draws on, so it is made second and destroyed first.
        CairoContext context{cairo_create(surface.get())};
    };
    static Scratch scratch;
    return scratch.context.get();
}

Bitmap bitmapFromSurface(cairo_surface_t* surface) {
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        std::uint8_t* out = bitmap.row(y);
        for (int x = 0; x < width; ++x) {
            // The word 0x80402010 becomes the bytes 40 20 10 80: red, green, blue, alpha.
            const std::uint32_t argb = in[x];
            out[x * 4 + 0] = std::uint8_t(argb >> 16);
            out[x * 4 + 1] = std::uint8_t(argb >> 8);
            out[x * 4 + 2] = std::uint8_t(argb);
            out[x * 4 + 3] = std::uint8_t(argb >> 24);
        }
    }
    return bitmap;
}

CairoSurface surfaceFromBitmap(const Bitmap& bitmap) {
    CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height())};
    cairo_surface_flush(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    if (data == nullptr)
        return surface;
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* out = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        const std::uint8_t* in = bitmap.row(y);
        for (int x = 0; x < bitmap.width(); ++x) {
            const std::uint8_t* pixel = in + std::size_t(x) * 4;
            out[x] = (std::uint32_t(pixel[3]) << 24) | (std::uint32_t(pixel[0]) << 16) |
                     (std::uint32_t(pixel[1]) << 8) | pixel[2];
        }
    }
    // Tells cairo that the pixels changed without its drawing calls, so nothing it cached from
    // them is reused.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

void paintSurface(cairo_t* cr, cairo_surface_t* pixels, cairo_filter_t filter) {
    cairo_set_source_surface(cr, pixels, 0, 0);
    // The filter belongs to the source pattern, so it can only be set once the surface is the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint(cr);
}

} // namespace platform::clips
