#pragma once

#include "platform/base/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace platform::clips {

/// Owners of cairo's reference-counted handles, so that every early return releases them.
struct CairoRelease {
    void operator()(cairo_t* p) const { cairo_destroy(p); }
    void operator()(cairo_surface_t* p) const { cairo_surface_destroy(p); }
    void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
    void operator()(cairo_font_face_t* p) const { cairo_font_face_destroy(p); }
};
using CairoContext = std::unique_ptr<cairo_t, CairoRelease>;
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoRelease>;
using CairoPattern = std::unique_ptr<cairo_pattern_t, CairoRelease>;
using CairoFontFace = std::unique_ptr<cairo_font_face_t, CairoRelease>;

/// A context on a 1 x 1 surface for measuring text and testing points against paths.
cairo_t* scratchContext();

/// Copies a cairo ARGB32 surface (premultiplied, native-endian words) into RGBA bytes.
Bitmap bitmapFromSurface(cairo_surface_t* surface);
/// A cairo ARGB32 surface with the pixels of `bitmap`.
CairoSurface surfaceFromBitmap(const Bitmap& bitmap);
/// Paints `pixels` with its top-left corner at the current origin, sampled through `filter` where it is scaled.
void paintSurface(cairo_t* cr, cairo_surface_t* pixels, cairo_filter_t filter);

} // namespace platform::clips
