#pragma once

#include "platform/scene/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Named regions of one texture, read from an atlas description:
/// `<TextureAtlas imagePath="..."><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>`.
/// The root's name is not examined. Names are kept sorted, so the frames of an animation, named with a common
/// prefix and a running number, come out in order.
class TextureAtlas {
public:
    explicit TextureAtlas(std::shared_ptr<Texture> texture);
    /// Throws an error naming `source` for a description that is not well formed or has a bad number.
    static TextureAtlas fromXml(std::shared_ptr<Texture> texture, std::string_view xml, std::string_view source);
    static TextureAtlas fromXmlFile(std::shared_ptr<Texture> texture, const std::string& path);

    void addRegion(const std::string& name, Rect region, std::optional<Rect> frame = std::nullopt);
    void removeRegion(const std::string& name);
    /// The region of that name, or null.
    std::shared_ptr<Texture> texture(std::string_view name) const;
    /// The regions whose names begin with `prefix`, in name order.
    std::vector<std::shared_ptr<Texture>> textures(std::string_view prefix = "") const;
    std::vector<std::string> names(std::string_view prefix = "") const;

    const std::shared_ptr<Texture>& atlasTexture() const { return _texture; }
    /// The image path written in the description, which the loader may ignore.
    const std::string& imagePath() const { return _imagePath; }

private:
    std::shared_ptr<Texture> _texture;
    std::string _imagePath;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _regions;
};

} // namespace platform
