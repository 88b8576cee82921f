#pragma once

#include "platform/base/Bitmap.h"
#include "platform/base/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>

namespace platform::clips {

class Clip;

/// A piece of art drawn by cairo at one scale. `toLocal` maps its pixel coordinates to the art's own space, so that
/// whoever draws it (the GPU, or cairo when a clip is flattened) moves, turns and tints it without drawing again.
struct Raster {
    Bitmap bitmap;
    Matrix toLocal;
    double scale = 1;
    /// Unique for the life of the program: a texture made from a raster is known by it.
    std::uint64_t id = 0;
};

/// The rasters of one piece of art, one per scale step. Scales are rounded up to steps of a quarter octave, so a
/// tween that grows a clip draws it again a few times rather than every frame, and never blurs it by enlarging.
/// Rasters are held by the clips that show them, not here: art that no clip shows any more gives back its pixels
/// and, through them, its textures.
class RasterCache {
public:
    /// The largest side of a raster; larger art is drawn at a lower scale.
    static constexpr int MaxSide = 4096;

    /// A raster at `scale` rounded up to its step, or at `scale` itself when `exact`; drawn when missing.
    std::shared_ptr<const Raster> rasterAt(const Clip& art, double scale, bool exact = false);
    /// A raster at exactly `scale` if one exists.
    std::shared_ptr<const Raster> findExact(double scale) const;
    /// Forgets every raster (the art changed).
    void invalidate() {
        _byStep.clear();
        _exact.clear();
    }

    /// The scale that `scale` is drawn at.
    static double stepScale(double scale);
    /// A fresh raster of `art` at exactly `scale`.
    static std::shared_ptr<Raster> draw(const Clip& art, double scale);

private:
    std::map<int, std::weak_ptr<const Raster>> _byStep;
    std::map<long long, std::weak_ptr<const Raster>> _exact;
};

} // namespace platform::clips
