#pragma once

#include "platform/clips/CairoHandles.h"
#include "platform/clips/Clip.h"
#include "platform/clips/RasterCache.h"

#include <memory>
#include <string>

namespace platform::clips {

/// A baked picture (a painted backdrop or glow), shared by every clip that places it. Its pixels are decoded only
/// while a raster of it is drawn: the rasters and their textures are what the screen shows, and a backdrop kept
/// decoded beside them would hold its full size for the rest of the run.
struct PictureArt {
    std::string path;
    int width = 0;
    int height = 0;

    /// The picture's pixels, or null when its file can no longer be read.
    CairoSurface decode() const;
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
