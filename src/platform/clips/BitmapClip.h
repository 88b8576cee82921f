#pragma once

#include "platform/base/Bitmap.h"
#include "platform/clips/Clip.h"
#include "platform/clips/RasterCache.h"

#include <memory>

namespace platform::clips {

/// A leaf clip that shows a bitmap made at run time, one pixel to a unit of its own space with its top-left corner
/// at the origin: vector art flattened once and placed on the native display list, or a picture handed to the atlas
/// packer as a clip of one frame. Scale it to show the pixels at another size.
class BitmapClip : public Clip {
public:
    explicit BitmapClip(std::shared_ptr<const Bitmap> bitmap) : _bitmap(std::move(bitmap)) {}

    const Bitmap& bitmap() const { return *_bitmap; }

    bool hasArt() const override { return !_bitmap->empty(); }
    void paintArt(cairo_t* cr) const override;
    Rect artBounds() const override { return {0, 0, double(_bitmap->width()), double(_bitmap->height())}; }
    bool artContains(Vec2 p) const override { return artBounds().contains(p); }
    RasterCache* rasterCache() const override { return &_rasters; }

private:
    std::shared_ptr<const Bitmap> _bitmap;
    mutable RasterCache _rasters;
};

} // namespace platform::clips
