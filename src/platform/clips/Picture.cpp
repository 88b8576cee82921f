#include "platform/clips/Picture.h"

namespace platform::clips {

void PlacedPicture::paint(cairo_t* cr) const {
    const PictureArt& art = *this->art;
    if (art.width <= 0 || art.height <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, place.x, place.y);
    cairo_scale(cr, place.width / art.width, place.height / art.height);
    cairo_set_source_surface(cr, art.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace platform::clips
