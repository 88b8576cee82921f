/*
 * Keeps the registry of named textures and turns vector clips into textures and images.
 * `spriteFromSprite` and `imageFromSprite` go through `textureFromSprite`, which has
 * `spriteToBitmap` draw the clip and `loadTexture` upload and register the result in `_entries`.
 * The name is the key throughout: a request that is not volatile gets whatever is registered under
 * it, while a volatile one frees that and makes a new texture. Textures leave the registry at
 * once, but their GPU memory goes at the end of the frame, through `disposeOf`.
 */
#include "graphics/TextureManager.h"

#include "core/utils/Utils.h"
#include "graphics/GraphicsServices.h"
#include "platform/base/NumberText.h"
#include "platform/base/Singletons.h"
#include "platform/clips/BitmapClip.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipRasterizer.h"
#include "platform/scene/DisplayObjectContainer.h"
#include "platform/scene/Image.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

using platform::Bitmap;
using platform::Rect;
using platform::Texture;

namespace {

TextureManager* instance = nullptr;

/// The stand-in for art that has no size: loud enough to be noticed on screen.
constexpr int EMPTY_ART_SIDE = 50;
constexpr std::uint32_t EMPTY_ART_RED = 0xff0000;
/// The stand-in when the art cannot be drawn at all.
constexpr int BROKEN_ART_SIDE = 100;

Bitmap filled(int width, int height, std::uint32_t rgb) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            auto* p = bitmap.row(y) + std::size_t(x) * 4;
            p[0] = std::uint8_t(rgb >> 16), p[1] = std::uint8_t(rgb >> 8), p[2] = std::uint8_t(rgb), p[3] = 0xff;
        }
    return bitmap;
}

std::string rectText(const Rect& r) {
    return fmt::format("(x={}, y={}, w={}, h={})", platform::NumberText::format(r.x), platform::NumberText::format(r.y),
                       platform::NumberText::format(r.width), platform::NumberText::format(r.height));
}

// Rectangles that do not meet give a zero size, not a negative one: spans 0 to 10 and 20 to 30
// yield x = 20 and width 0.
Rect intersection(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(0.0, std::min(a.right(), b.right()) - x),
            std::max(0.0, std::min(a.bottom(), b.bottom()) - y)};
}

/// Frees a texture's GPU memory once the frame has ended: an image drawn this frame may still show it.
class DisposeAtFrameEnd {
public:
    explicit DisposeAtFrameEnd(std::shared_ptr<Texture> texture) : _texture(std::move(texture)) {}
    DisposeAtFrameEnd(const DisposeAtFrameEnd&) = delete;
    DisposeAtFrameEnd& operator=(const DisposeAtFrameEnd&) = delete;
    // Runs when the last holder lets go, which `disposeOf` leaves to the frame's end. A texture
    // with a parent takes the parent's memory along, so anything else drawn from that parent loses
    // its picture too.
    ~DisposeAtFrameEnd() {
        _texture->dispose();
        if (_texture->parent())
            _texture->parent()->dispose();
    }

private:
    std::shared_ptr<Texture> _texture;
};

void disposeOf(const std::shared_ptr<Texture>& texture) {
    if (texture)
        platform::FrameEndRelease::keep(std::make_shared<DisposeAtFrameEnd>(texture));
}

std::string lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    // The second field of `statm` is the resident set in pages, counted here as 4096 bytes each:
    // 25000 pages make 102.4. Where the file cannot be read the answer is 0.
    double pages = 0, resident = 0;
    if (!(statm >> pages >> resident))
        return 0;
    return resident * 4096 / 1000000;
}

} // namespace

TextureManager& TextureManager::i() {
    if (instance == nullptr) {
        auto made = std::make_shared<TextureManager>(Token{});
        instance = made.get();
        platform::Singletons::adopt(made, [] { instance = nullptr; });
    }
    return *instance;
}

std::shared_ptr<Texture> TextureManager::getTexture(std::string_view name) const {
    const auto found = _entries.find(name);
    return found == _entries.end() ? nullptr : found->second.texture;
}

void TextureManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture, bool isVolatile) {
    // A new name gets an empty entry here, whose null texture skips the disposal. Registering the
    // same texture again must skip it as well, or the texture being kept would be disposed; just
    // its volatile flag is updated.
    auto& entry = _entries[name];
    // A replaced texture would otherwise hold its GPU memory until the last image of it went.
    if (entry.texture && entry.texture != texture)
        disposeOf(entry.texture);
    entry = {name, std::move(texture), isVolatile};
}

std::shared_ptr<Texture> TextureManager::loadTexture(const std::string& name, const Bitmap& bitmap, bool isVolatile,
                                                     bool enableMipMaps, bool repeat, double scale,
                                                     Texture::Restore restore) {
    // On a hit the bitmap, options and restore function passed in are all ignored, so different
    // pictures need different names. What counts is the flag of this call, not the one stored with
    // the entry.
    if (auto registered = getTexture(name)) {
        if (!isVolatile)
            return registered;
        freeTexture(name);
    }
    platform::TextureOptions options;
    options.mipMaps = enableMipMaps;
    options.repeat = repeat;
    options.scale = scale;
    if (enableMipMaps)
        options.filter = platform::TextureFilter::Trilinear;
    auto texture = Texture::fromBitmap(bitmap, options, std::move(restore));
    addTexture(name, texture, isVolatile);
    return texture;
}

std::shared_ptr<Texture> TextureManager::blankTexture(const std::string& name, int width, int height, bool,
                                                      bool isVolatile) {
    if (auto registered = getTexture(name)) {
        if (!isVolatile)
            return registered;
        freeTexture(name);
    }
    auto texture = Texture::empty(width, height);
    addTexture(name, texture, isVolatile);
    return texture;
}

double TextureManager::pixelScale() const {
    const auto& rootScale = GraphicsServices::i().rootScale;
    const double scale = rootScale ? rootScale() : 1;
    // Callers multiply and divide by this scale, so zero, negative, infinite and NaN values all
    // fall back to 1.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

Bitmap TextureManager::spriteToBitmap(const platform::clips::Clip& sprite, bool recentre, std::optional<Rect> bounds,
                                      int setWidth, std::optional<platform::ColorTransform> colorTransform,
                                      bool skipScale, double* scaleUsed, std::optional<double> atScale) const {
    Rect art;
    try {
        // Measured in the clip's own coordinates, so its position and scale within a parent play
        // no part.
        art = sprite.bounds(&sprite);
    } catch (const std::exception& error) {
        Utils::logError("failed to sprite.getBounds", error.what());
        throw;
    }
    if (auto mask = sprite.childByName("overrideMask"))
        art = intersection(art, mask->bounds(&sprite));

    // Without a set width, the width is cut to whole points and the height follows in proportion:
    // art 80.5 x 161 gets s = 80 / 80.5 and a box of 80 x 160. With a `setWidth` of 40 the box is
    // 40 x 80.
    const double targetWidth = setWidth != -1 ? setWidth : std::trunc(art.width);
    const double s = targetWidth / art.width;
    Rect box{art.x, art.y, art.width * s, art.height * s};
    // `skipScale` concerns the offset alone; the size is scaled either way. The offset in turn
    // matters only with `recentre`.
    if (!skipScale)
        box.x *= s, box.y *= s;
    // Given bounds replace the size of the picture but neither its offset nor the scale of the
    // art.
    if (bounds)
        box.width = bounds->width, box.height = bounds->height;

    // Art is drawn at the root's scale so that it meets the screen pixel for pixel. A large window's scale may
    // carry art that fits at a pixel a point past the largest picture: that art is drawn whole, a little softer.
    double ps = atScale ? *atScale : pixelScale();
    // If the limit were 2000, art 1600 wide at a scale of 2 would need 3200 pixels, so the scale
    // drops to 1.25. Art wider than the limit in points stays at 1 and is cropped below.
    const double largestSide = std::max(box.width, box.height);
    if (!atScale && ps > 1 && largestSide * ps > MAX_BITMAP_WIDTH)
        ps = std::max(1.0, MAX_BITMAP_WIDTH / largestSide);
    if (scaleUsed)
        *scaleUsed = ps;
    double pixelWidth = box.width * ps, pixelHeight = box.height * ps;
    if (pixelWidth > MAX_BITMAP_WIDTH || pixelHeight > MAX_BITMAP_WIDTH) {
        Utils::logError("Bitmap too big " + rectText(box) + ", cropping to " + std::to_string(MAX_BITMAP_WIDTH));
        // The drawing matrix is not adjusted, so cropping cuts off the right and bottom of the art
        // instead of shrinking it.
        pixelWidth = std::min<double>(pixelWidth, MAX_BITMAP_WIDTH);
        pixelHeight = std::min<double>(pixelHeight, MAX_BITMAP_WIDTH);
    }
    // Negated so that NaN is caught too: art of zero width makes s = 0 / 0, and every comparison
    // with the resulting size is false.
    if (!(pixelWidth > 2) || !(pixelHeight > 2))
        return filled(EMPTY_ART_SIDE, EMPTY_ART_SIDE, EMPTY_ART_RED);

    auto toBitmap = platform::Matrix::scaling(s * ps, s * ps);
    if (recentre)
        toBitmap = toBitmap * platform::Matrix::translation(-box.x, -box.y);
    // Made at its final size before the attempt, so a failed drawing still returns a picture of
    // that size. If just the tinting fails, the untinted drawing is returned.
    Bitmap bitmap{int(pixelWidth), int(pixelHeight)};
    try {
        bitmap = platform::clips::ClipRasterizer::rasterize(sprite, toBitmap, bitmap.width(), bitmap.height());
        if (colorTransform)
            bitmap = platform::clips::ClipRasterizer::tinted(bitmap, *colorTransform);
    } catch (const std::exception& error) {
        Utils::logError("Failed to bmd.draw", error.what());
    }
    return bitmap;
}

std::shared_ptr<Texture> TextureManager::textureFromSprite(const std::string& name, const platform::clips::Clip& sprite,
                                                           bool isVolatile, bool recentre, std::optional<Rect> bounds,
                                                           int setWidth, bool uploadMipMaps,
                                                           std::optional<platform::ColorTransform> colorTransform,
                                                           bool skipScale) {
    if (auto registered = getTexture(name)) {
        if (!isVolatile)
            return registered;
        freeTexture(name);
    }
    if (uploadMipMaps && setWidth == -1)
        throw std::logic_error("Mip levels of " + name + " need a set width");
    Bitmap bitmap;
    double scale = pixelScale();
    try {
        bitmap = spriteToBitmap(sprite, recentre, bounds, setWidth, colorTransform, skipScale, &scale);
    } catch (const std::exception& error) {
        Utils::logError("Failed to spriteToBitmap", error.what());
        bitmap = filled(BROKEN_ART_SIDE, BROKEN_ART_SIDE, 0xffffff);
    }
    // Stand-ins are drawn at one pixel a point; real art at the root's scale.
    const bool standIn =
        bitmap.width() == EMPTY_ART_SIDE && bitmap.height() == EMPTY_ART_SIDE && bitmap.at(0, 0) == 0xff0000ffu;
    // The GPU makes the mip levels from the base picture; drawing each level again would look no better at our sizes.
    return loadTexture(name, bitmap, isVolatile, uploadMipMaps, false, standIn ? 1 : scale);
}

std::shared_ptr<platform::Image> TextureManager::imageFromSprite(const std::string& textureName,
                                                                 const platform::clips::Clip& sprite,
                                                                 bool replaceTexture,
                                                                 const platform::clips::Clip* boundsTarget, int width,
                                                                 bool skipScale, bool recentre) {
    // The texture starts at the top left corner of the art when recentred, so the image has to be
    // moved to where that corner lies in the target's coordinates.
    const Rect at = sprite.bounds(boundsTarget != nullptr ? boundsTarget : &sprite);
    // `replaceTexture` also becomes the volatile flag, so a replaceable picture is among those
    // that `freeVolatileTextures` drops.
    auto texture =
        textureFromSprite(textureName, sprite, replaceTexture, recentre, std::nullopt, width, false, {}, skipScale);
    auto image = platform::create<platform::Image>(texture);
    image->x = at.x;
    image->y = at.y;
    return image;
}

std::shared_ptr<platform::Sprite> TextureManager::spriteFromSprite(platform::clips::Clip& sprite,
                                                                   const std::string& textureName,
                                                                   const std::vector<std::string>& sharedSymbols,
                                                                   const platform::clips::Clip* boundsTarget,
                                                                   bool replaceTexture, bool skipScale) {
    auto result = platform::create<platform::Sprite>();
    const platform::clips::Clip* target = boundsTarget != nullptr ? boundsTarget : &sprite;
    std::vector<std::pair<int, std::shared_ptr<platform::clips::Clip>>> takenOut;
    if (!sharedSymbols.empty()) {
        const auto children = sprite.children();
        for (int index = 0; index < int(children.size()); ++index) {
            const auto& child = children[std::size_t(index)];
            const auto shared = std::find(sharedSymbols.begin(), sharedSymbols.end(), child->symbol());
            if (shared == sharedSymbols.end())
                continue;
            // Registered under the symbol and never replaced, so the first child drawn for a
            // symbol supplies the picture for later clips too. Position is measured against the
            // same target as the rest, which keeps the layers aligned. Being added first, shared
            // children lie beneath the rest of the art.
            result->addChild(imageFromSprite(*shared, *child, false, target, -1, skipScale, true));
            takenOut.emplace_back(index, child);
        }
        // Removal waits until the loop above is over, so that the indices noted are those of the
        // full list.
        for (const auto& [index, child] : takenOut)
            sprite.removeChild(child);
    }
    result->addChild(imageFromSprite(textureName, sprite, replaceTexture, target, -1, skipScale, true));
    // Putting children back in ascending order makes each noted index right again. With A B C D
    // and B and D taken out, A C remains: B at 1 gives A B C, then D at 3 restores the list.
    for (const auto& [index, child] : takenOut)
        sprite.addChildAt(child, index);
    return result;
}

std::shared_ptr<platform::clips::BitmapClip>
TextureManager::spriteToScaledBitmapInstance(const platform::clips::Clip& sprite) const {
    const double rootScale = pixelScale();
    const double width = sprite.width() * rootScale, height = sprite.height() * rootScale;
    double factor = 1;
    if (width > MAX_NATIVE_BITMAP_SIDE || height > MAX_NATIVE_BITMAP_SIDE) {
        // The smaller ratio brings both sides within the limit. If that were 2000, a clip 2000
        // wide at a root scale of 2 would need 4000 pixels: the factor is 0.5, and 1000 points are
        // asked for, drawn as 2000 pixels.
        factor = std::min(MAX_NATIVE_BITMAP_SIDE / width, MAX_NATIVE_BITMAP_SIDE / height);
        Utils::log("spriteToScaledBitmapInstance too big: " + platform::NumberText::format(width) + "x" +
                   platform::NumberText::format(height) + ", setting scale to " + platform::NumberText::format(factor));
    }
    // The rasteriser draws at the root's scale itself, so it is asked for the width in points.
    auto bitmap = std::make_shared<const Bitmap>(
        spriteToBitmap(sprite, false, std::nullopt, int(sprite.width() * factor), std::nullopt, true));
    auto shown = platform::create<platform::clips::BitmapClip>(bitmap);
    // Undoes both scalings so that the clip shows at its original size: in that example 1 / (2 *
    // 0.5) = 1, and 2000 pixels cover 2000 points.
    shown->setScale(1 / (rootScale * factor));
    return shown;
}

std::shared_ptr<platform::Image> TextureManager::newImage(std::shared_ptr<Texture> texture, double width,
                                                          double height) {
    // -1 asks for the texture's own proportions: a 100 x 200 texture at width 50 becomes 100 high
    // and is placed at -25, -50, centred on the origin. The texture is read here, before it is
    // moved into the image, and must not be null.
    if (height == -1)
        height = texture->height() / texture->width() * width;
    auto image = platform::create<platform::Image>(std::move(texture));
    image->setWidth(width);
    image->setHeight(height);
    image->x = -width / 2;
    image->y = -height / 2;
    return image;
}

void TextureManager::freeTexture(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end())
        return;
    // Pointers held elsewhere do not save the picture: the texture is disposed at the frame's end
    // even while an image still refers to it.
    disposeOf(found->second.texture);
    _entries.erase(found);
}

void TextureManager::freePrefix(std::string_view part) {
    for (auto at = _entries.begin(); at != _entries.end();) {
        // Matches the part anywhere in the name, not just at its start; an empty part matches
        // every entry and clears the registry.
        if (at->first.find(part) != std::string::npos) {
            disposeOf(at->second.texture);
            at = _entries.erase(at);
        } else {
            ++at;
        }
    }
}

void TextureManager::freeVolatileTextures() {
    for (auto at = _entries.begin(); at != _entries.end();) {
        if (at->second.isVolatile) {
            disposeOf(at->second.texture);
            at = _entries.erase(at);
        } else {
            ++at;
        }
    }
}

void TextureManager::traceAllocatedTextures() const {
    std::vector<std::string> lines;
    double total = 0;
    for (const auto& [name, entry] : _entries) {
        // An estimate of four bytes a pixel: 1000 x 500 counts as 2000000 bytes and is listed as
        // 2. An entry without a texture counts as 0.
        const double bytes = entry.texture ? entry.texture->width() * entry.texture->height() * 4 : 0;
        total += bytes;
        lines.push_back(name + " (" + platform::NumberText::format(bytes / 1000000) + ")");
    }
    std::sort(lines.begin(), lines.end(),
              [](const std::string& a, const std::string& b) { return lower(a) < lower(b); });
    for (const auto& line : lines)
        std::fprintf(stderr, "%s\n", line.c_str());
    std::fprintf(stderr, "totalMem %d (%s) sysMem:%d\n", int(total / 1000000),
                 platform::NumberText::format(total).c_str(), int(residentMegabytes()));
}

std::vector<std::string> TextureManager::names() const {
    std::vector<std::string> out;
    // Copies, so a caller may free textures while walking the list.
    for (const auto& [name, entry] : _entries)
        out.push_back(name);
    return out;
}
