#pragma once

#include "platform/clips/CairoHandles.h"
#include "platform/clips/Clip.h"
#include "platform/clips/RasterCache.h"

#include <memory>

namespace platform::clips {

/// A baked picture (a painted backdrop or glow) decoded once and shared by every clip that places it.
struct PictureArt {
    CairoSurface surface;
    int width = 0;
    int height = 0;
};

/// A leaf clip that places a baked picture in the rectangle its `<image>` element gave.
class Picture : public Clip {
public:
    Picture(std::shared_ptr<const PictureArt> art, Rect place) : _art(std::move(art)), _place(place) {}

    bool hasArt() const override { return true; }
    void paintArt(cairo_t* cr) const override;
    Rect artBounds() const override { return _place; }
    bool artContains(Vec2 p) const override { return _place.contains(p); }
    RasterCache* rasterCache() const override { return &_rasters; }

protected:
    void setUp() override {
        Clip::setUp();
        setMouseEnabled(false);
    }

private:
    std::shared_ptr<const PictureArt> _art;
    Rect _place;
    mutable RasterCache _rasters;
};

} // namespace platform::clips
