#include "platform/clips/RasterCache.h"

#include "platform/clips/CairoHandles.h"
#include "platform/clips/Clip.h"

#include <cmath>

namespace platform::clips {

namespace {

constexpr double stepsPerOctave = 4;
// Room for the soft edge of antialiasing outside the art's exact bounds.
constexpr int edgePixels = 1;

int stepOf(double scale) {
    return int(std::ceil(std::log2(scale) * stepsPerOctave - 1e-9));
}

// Exact scales are kept to a 4096th, finer than any pixel of a raster within the largest side.
constexpr double exactSteps = 4096;
long long exactKeyOf(double scale) {
    return std::llround(scale * exactSteps);
}

template <class Map>
void forgetExpired(Map& rasters) {
    for (auto it = rasters.begin(); it != rasters.end();)
        it = it->second.expired() ? rasters.erase(it) : std::next(it);
}

std::uint64_t nextRasterId() {
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

double RasterCache::stepScale(double scale) {
    if (!(scale > 0))
        scale = 1;
    return std::exp2(stepOf(scale) / stepsPerOctave);
}

std::shared_ptr<const Raster> RasterCache::findExact(double scale) const {
    const auto it = _exact.find(exactKeyOf(scale));
    return it == _exact.end() ? nullptr : it->second.lock();
}

std::shared_ptr<const Raster> RasterCache::rasterAt(const Clip& art, double scale, bool exact) {
    if (!(scale > 0))
        scale = 1;
    const int step = stepOf(scale);
    if (exact && std::exp2(step / stepsPerOctave) != scale) {
        const long long key = exactKeyOf(scale);
        if (auto raster = findExact(scale))
            return raster;
        forgetExpired(_exact);
        // Drawn at the scale asked for, not its key's: the raster then meets its target pixel for pixel, and
        // placing it is a copy rather than a resampling of every pixel.
        auto raster = draw(art, scale);
        _exact[key] = raster;
        return raster;
    }
    if (auto it = _byStep.find(step); it != _byStep.end())
        if (auto raster = it->second.lock())
            return raster;
    forgetExpired(_byStep);
    auto raster = draw(art, std::exp2(step / stepsPerOctave));
    _byStep[step] = raster;
    return raster;
}

std::shared_ptr<Raster> RasterCache::draw(const Clip& art, double scale) {
    const Rect b = art.artBounds();
    const double side = std::max(b.width, b.height) * scale;
    if (side > MaxSide - 2 * edgePixels)
        scale *= (MaxSide - 2 * edgePixels) / side;
    const int left = int(std::floor(b.x * scale)) - edgePixels;
    const int top = int(std::floor(b.y * scale)) - edgePixels;
    const int right = int(std::ceil(b.right() * scale)) + edgePixels;
    const int bottom = int(std::ceil(b.bottom() * scale)) + edgePixels;
    auto raster = std::make_shared<Raster>();
    raster->scale = scale;
    raster->id = nextRasterId();
    raster->toLocal = Matrix::scaling(1 / scale, 1 / scale) * Matrix::translation(left, top);
    CairoSurface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, right - left, bottom - top)};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return raster;
    CairoContext cr{cairo_create(surface.get())};
    cairo_translate(cr.get(), -left, -top);
    cairo_scale(cr.get(), scale, scale);
    art.paintArt(cr.get());
    raster->bitmap = bitmapFromSurface(surface.get());
    return raster;
}

} // namespace platform::clips
