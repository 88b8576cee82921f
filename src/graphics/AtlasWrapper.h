#pragma once

#include "graphics/OnTheFlyAtlas.h"
#include "graphics/TextureWrapper.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::clips {
class Clip;
}
namespace pugi {
class xml_node;
}

/// A piece of vector art waiting to be drawn into an atlas.
struct GraphicInfo {
    /// Sorts before every ordinary graphic.
    static constexpr int PRIORITY_ORDER = -2;

    std::string name;
    std::shared_ptr<platform::clips::Clip> graphic;
    /// The rectangle of the art to draw, or its own bounds.
    std::optional<platform::Rect> bounds;
    /// The width to draw it at, in points.
    int width = 0;
    /// Drawn through the wrapper's colour transform.
    bool tint = true;
    int atlasOrder = -1;
};

/// Gathers vector art and draws it into one atlas in a single packing, then hands each waiting texture handle its
/// region. Pictures are drawn at the application root's scale and report their size in points, as all art
/// rasterised by the texture registry does; art too large for that scale brings the whole atlas down to the scale
/// it fits at, since one texture has one scale.
///
/// With mip levels, each smaller level is drawn from the art again at that size, sharper than the GPU's averaging,
/// and the gutters are four times as wide so that neighbours stay apart down to the fourth level.
class AtlasWrapper {
public:
    static constexpr int MIP_LEVELS = 4;
    static constexpr int MIP_GUTTER_FACTOR = 4;

    AtlasWrapper(std::string atlasName, int atlasSize);

    void push(std::shared_ptr<platform::clips::Clip> graphic, std::string name, std::optional<platform::Rect> bounds,
              int width, bool priority = false, bool tint = true, int atlasOrder = -1);
    /// Draws and packs every graphic pushed, gives each handle named like a graphic its region, and answers the
    /// atlas, which `atlas` then is. The atlas's texture replaces the blank one in the registry. Graphics go in
    /// `atlasOrder` (pushing order among equals), or, with `optimiseSorting`, tallest first.
    std::shared_ptr<platform::TextureAtlas> fillTextures(const std::vector<std::shared_ptr<TextureWrapper>>& textures,
                                                         int atlasWidth = 1024, int atlasGutterSize = 1,
                                                         int subTextureGutterSize = 0, bool generateMipMaps = false,
                                                         bool optimiseSorting = false);

    std::shared_ptr<OnTheFlyAtlas> atlas;
    std::string atlasName;
    /// Applied to graphics marked `tint`; none unless set.
    std::optional<platform::ColorTransform> colorTransform;
    std::vector<GraphicInfo> graphicz;

private:
    /// The graphic drawn `1 / divisor` of its size, at `atScale` pixels a point or the registry's choice;
    /// `scaleUsed` receives the scale drawn at.
    platform::Bitmap draw(const GraphicInfo& info, int divisor, std::optional<double> atScale,
                          double* scaleUsed = nullptr) const;
    struct Drawn {
        std::vector<platform::Bitmap> images;
        /// Pixels a point, the same for every image.
        double scale;
    };
    /// Every graphic drawn at full size, all at one scale.
    Drawn drawAll() const;
    /// Draws levels 1 to 4 from the art at the atlas's scale, each picture where the atlas description puts it at
    /// level 0.
    void uploadMipLevels(platform::Texture& texture, const pugi::xml_node& description, double scale) const;

    int _atlasSize;
};
