#include "platform/clips/BitmapClip.h"

#include "platform/clips/CairoHandles.h"

namespace platform::clips {

void BitmapClip::paintArt(cairo_t* cr) const {
    if (_bitmap->empty())
        return;
    const CairoSurface pixels = surfaceFromBitmap(*_bitmap);
    cairo_save(cr);
    cairo_set_source_surface(cr, pixels.get(), 0, 0);
    // Pixels drawn one to one stay exact; scaled, they are not smoothed.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace platform::clips
