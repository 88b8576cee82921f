#include "graphics/AtlasWrapper.h"

#include "graphics/AtlasPacker.h"
#include "graphics/ImprovedAtlasPacker.h"
#include "graphics/TextureManager.h"
#include "platform/clips/Clip.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

using platform::Bitmap;
using platform::Rect;

namespace {

/// The packer writes regions in the image's pixels; the atlas takes them in its texture's points.
void addRegions(platform::TextureAtlas& atlas, const pugi::xml_node& description, double scale) {
    for (const auto sub : description.children("SubTexture")) {
        const auto points = [&](const char* name) { return sub.attribute(name).as_double() / scale; };
        const Rect region{points("x"), points("y"), points("width"), points("height")};
        const Rect frame{points("frameX"), points("frameY"), points("frameWidth"), points("frameHeight")};
        atlas.addRegion(sub.attribute("name").value(), region, frame);
    }
}

} // namespace

AtlasWrapper::AtlasWrapper(std::string name, int atlasSize)
    : atlas(std::make_shared<OnTheFlyAtlas>(name, atlasSize)), atlasName(std::move(name)), _atlasSize(atlasSize) {}

void AtlasWrapper::push(std::shared_ptr<platform::clips::Clip> graphic, std::string name, std::optional<Rect> bounds,
                        int width, bool priority, bool tint, int atlasOrder) {
    if (!graphic)
        throw std::invalid_argument("No graphic to draw as " + name + " in " + atlasName);
    graphicz.push_back({std::move(name), std::move(graphic), bounds, width, tint,
                        priority ? GraphicInfo::PRIORITY_ORDER : atlasOrder});
}

Bitmap AtlasWrapper::draw(const GraphicInfo& info, int divisor, std::optional<double> atScale,
                          double* scaleUsed) const {
    std::optional<Rect> bounds = info.bounds;
    if (bounds)
        bounds->width /= divisor, bounds->height /= divisor;
    return TextureManager::i().spriteToBitmap(*info.graphic, false, bounds, info.width / divisor,
                                              info.tint ? colorTransform : std::nullopt, true, scaleUsed, atScale);
}

AtlasWrapper::Drawn AtlasWrapper::drawAll() const {
    std::vector<Bitmap> images;
    std::vector<double> used(graphicz.size(), 1);
    for (std::size_t n = 0; n < graphicz.size(); ++n)
        images.push_back(draw(graphicz[n], 1, std::nullopt, &used[n]));
    // One texture has one scale: art that the registry had to draw smaller, to stay within its largest picture,
    // sets the scale of every other picture of the atlas.
    const double scale = used.empty() ? 1 : *std::min_element(used.begin(), used.end());
    for (std::size_t n = 0; n < graphicz.size(); ++n)
        if (used[n] != scale)
            images[n] = draw(graphicz[n], 1, scale);
    return {std::move(images), scale};
}

std::shared_ptr<platform::TextureAtlas>
AtlasWrapper::fillTextures(const std::vector<std::shared_ptr<TextureWrapper>>& textures, int atlasWidth,
                           int atlasGutterSize, int subTextureGutterSize, bool generateMipMaps, bool optimiseSorting) {
    if (generateMipMaps)
        atlasGutterSize *= MIP_GUTTER_FACTOR;
    if (!optimiseSorting)
        std::stable_sort(graphicz.begin(), graphicz.end(),
                         [](const GraphicInfo& a, const GraphicInfo& b) { return a.atlasOrder < b.atlasOrder; });

    auto [images, scale] = drawAll();
    std::vector<std::string> names;
    for (const auto& info : graphicz)
        names.push_back(info.name);
    Bitmap packed;
    pugi::xml_document description;
    AtlasPacker::PackOptions options;
    options.atlasWidth = atlasWidth;
    options.gutterSize = atlasGutterSize;
    options.subTextureGutterSize = subTextureGutterSize;
    options.fillBitmap = &packed;
    options.fillXml = &description;
    options.generateAtlas = false;
    ImprovedAtlasPacker::fromVector(atlasName, std::move(images), std::move(names), options, optimiseSorting);

    // The packed picture takes the place of the blank square in the registry, and the atlas of its regions that of
    // the empty one.
    const auto texture = AtlasPacker::registerImage(atlasName, packed, generateMipMaps, scale);
    atlas = std::make_shared<OnTheFlyAtlas>(atlasName, _atlasSize);
    addRegions(*atlas, description.document_element(), scale);
    if (generateMipMaps)
        uploadMipLevels(*texture, description.document_element(), scale);

    for (const auto& handle : textures)
        if (handle)
            if (auto region = atlas->texture(AtlasPacker::appendIntToString(handle->name, 0)))
                handle->texture = region;
    graphicz.clear();
    return atlas;
}

void AtlasWrapper::uploadMipLevels(platform::Texture& texture, const pugi::xml_node& description, double scale) const {
    for (int level = 1; level <= MIP_LEVELS; ++level) {
        const int divisor = 1 << level;
        Bitmap image(std::max(1, texture.pixelWidth() >> level), std::max(1, texture.pixelHeight() >> level));
        for (const auto& info : graphicz) {
            const auto sub = description.find_child_by_attribute("SubTexture", "name",
                                                                 AtlasPacker::appendIntToString(info.name, 0).c_str());
            if (!sub)
                continue;
            const int width = sub.attribute("width").as_int() / divisor;
            const int height = sub.attribute("height").as_int() / divisor;
            // Art of a pixel or two at this level is left transparent rather than drawn as the stand-in square.
            if (width <= 2 || height <= 2 || info.width / divisor < 1)
                continue;
            // Each picture lies where level 0 has it, at level 0's scale, so one set of texture coordinates serves
            // every level.
            AtlasPacker::blit(draw(info, divisor, scale), image, sub.attribute("x").as_int() / divisor,
                              sub.attribute("y").as_int() / divisor, width, height);
        }
        texture.uploadMipLevel(level, image);
    }
}
