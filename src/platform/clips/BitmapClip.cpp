#include "platform/clips/BitmapClip.h"

#include "platform/clips/CairoHandles.h"

namespace platform::clips {

void BitmapClip::paintArt(cairo_t* cr) const {
    if (_bitmap->empty())
        return;
    const CairoSurface pixels = surfaceFromBitmap(*_bitmap);
    cairo_save(cr);
    // Pixels drawn one to one stay exact; scaled, they are not smoothed.
    paintSurface(cr, pixels.get(), CAIRO_FILTER_NEAREST);
    cairo_restore(cr);
}

} // namespace platform::clips
