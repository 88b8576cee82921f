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

/// Where an `<image>` element puts its picture, with the rasters of that placement; shared by every instance of
/// the symbol, so that a screen built again draws its backdrop from the same textures.
struct PlacedPicture {
    std::shared_ptr<const PictureArt> art;
    Rect place;
    mutable RasterCache rasters;

    void paint(cairo_t* cr) const;
};

/// A leaf clip that places a baked picture in the rectangle its `<image>` element gave.
class Picture : public Clip {
public:
    explicit Picture(std::shared_ptr<const PlacedPicture> placed) : _placed(std::move(placed)) {}

    bool hasArt() const override { return true; }
    void paintArt(cairo_t* cr) const override { _placed->paint(cr); }
    Rect artBounds() const override { return _placed->place; }
    bool artContains(Vec2 p) const override { return _placed->place.contains(p); }
    RasterCache* rasterCache() const override { return &_placed->rasters; }

protected:
    void setUp() override {
        Clip::setUp();
        setMouseEnabled(false);
    }

private:
    std::shared_ptr<const PlacedPicture> _placed;
};

} // namespace platform::clips
