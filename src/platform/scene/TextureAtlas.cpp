/*
 * Turns an atlas description into named region textures that share one parent texture. Both
 * readers end in `addRegion`, which makes the region and files it in a sorted map; the lookups
 * then work on that map. Regions are shared pointers that hold the parent, so one already handed
 * out stays usable after it is removed or the atlas is gone.
 */
#include "platform/scene/TextureAtlas.h"

#include "platform/scene/XmlAttributes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform {

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}

TextureAtlas TextureAtlas::fromXml(std::shared_ptr<Texture> texture, std::string_view xml, std::string_view source) {
    namespace xa = xml_attributes;
    const auto document = xa::parse(xml, source);
    const pugi::xml_node root = document.document_element();
    TextureAtlas atlas(std::move(texture));
    atlas._imagePath = root.attribute("imagePath").value();
    for (const pugi::xml_node sub : root.children("SubTexture")) {
        // The numbers are passed on unscaled and are taken as points of the texture, not pixels.
        const Rect region{xa::number(sub, "x", 0, source), xa::number(sub, "y", 0, source),
                          xa::number(sub, "width", 0, source), xa::number(sub, "height", 0, source)};
        std::optional<Rect> frame;
        // Both sizes must be present for a frame; offsets alone are ignored.
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight"))
            frame = Rect{xa::number(sub, "frameX", 0, source), xa::number(sub, "frameY", 0, source),
                         xa::number(sub, "frameWidth", 0, source), xa::number(sub, "frameHeight", 0, source)};
        atlas.addRegion(sub.attribute("name").value(), region, frame);
    }
    return atlas;
}

TextureAtlas TextureAtlas::fromXmlFile(std::shared_ptr<Texture> texture, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read atlas description " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return fromXml(std::move(texture), text.str(), path);
}

void TextureAtlas::addRegion(const std::string& name, Rect region, std::optional<Rect> frame) {
    // A frame of zero size (written by packers for untrimmed pictures) means no trimming.
    if (frame && (frame->width <= 0 || frame->height <= 0))
        frame.reset();
    // A name that is already there gets the new region, so the last of several duplicates wins.
    _regions[name] = Texture::fromRegion(_texture, region, frame);
}

void TextureAtlas::removeRegion(const std::string& name) {
    _regions.erase(name);
}

std::shared_ptr<Texture> TextureAtlas::texture(std::string_view name) const {
    // The map's transparent comparison finds a string_view without building a string.
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> found;
    // Names with a common prefix lie side by side in the sorted map, so the walk starts at the
    // first and stops at the first that differs. The order is by character: "walk10" comes before
    // "walk2", so running numbers need leading zeros.
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->second);
    return found;
}

// Walks the map as `textures` does, so for the same prefix and an unchanged atlas the two lists
// match index by index.
std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> found;
    for (auto it = _regions.lower_bound(prefix); it != _regions.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->first);
    return found;
}

} // namespace platform
