#include "platform/clips/Picture.h"

namespace platform::clips {

void Picture::paintArt(cairo_t* cr) const {
    if (_art->width <= 0 || _art->height <= 0)
        return;
    cairo_save(cr);
    cairo_translate(cr, _place.x, _place.y);
    cairo_scale(cr, _place.width / _art->width, _place.height / _art->height);
    cairo_set_source_surface(cr, _art->surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

} // namespace platform::clips
