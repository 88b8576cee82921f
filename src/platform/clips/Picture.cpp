/*
 * Decodes a baked picture's file when a raster of it is drawn and scales the pixels into its
 * place; a file that fails to decode draws nothing.
 */
#include "platform/clips/Picture.h"

namespace platform::clips {

CairoSurface PictureArt::decode() const {
    CairoSurface surface{cairo_image_surface_create_from_png(path.c_str())};
    // A file whose size differs from the recorded one is refused, since paint scales by the
    // recorded width and height.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_width(surface.get()) != width ||
        cairo_image_surface_get_height(surface.get()) != height)
        return nullptr;
    return surface;
}

void PlacedPicture::paint(cairo_t* cr) const {
    const PictureArt& art = *this->art;
    if (art.width <= 0 || art.height <= 0)
        return;
    const CairoSurface pixels = art.decode();
    if (!pixels)
        return;
    cairo_save(cr);
    cairo_translate(cr, place.x, place.y);
    cairo_scale(cr, place.width / art.width, place.height / art.height);
    paintSurface(cr, pixels.get(), CAIRO_FILTER_GOOD);
    cairo_restore(cr);
}

} // namespace platform::clips
