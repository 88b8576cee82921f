#pragma once

#include "graphics/AtlasPacker.h"

#include <memory>
#include <string>
#include <vector>

/// Packs pictures made at run time into one atlas. Each picture's region is named after it with "_00000", as the
/// only frame of a clip of that name.
class ImprovedAtlasPacker {
public:
    /// With `reSort` the tallest pictures go first, which fills the rows more tightly; each name stays with its
    /// picture. `images` and `names` pair up by position; lists of different lengths are a programming error.
    static std::shared_ptr<platform::TextureAtlas>
    fromVector(const std::string& atlasName, std::vector<platform::Bitmap> images, std::vector<std::string> names,
               const AtlasPacker::PackOptions& options = {}, bool reSort = true);
};
