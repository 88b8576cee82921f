#pragma once

#include "platform/base/Bitmap.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Texture.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Image;
class Sprite;
namespace clips {
class BitmapClip;
class Clip;
} // namespace clips
} // namespace platform

/// The single owner of the game's GPU textures, each registered under a text name: pictures read by the texture
/// loader ("textures/" and the path below the texture folder), art rasterised at run time (button states, toolbars,
/// overlays) and blank textures. Asking again for a registered name gives the registered texture, so drawing the
/// same art twice costs nothing.
///
/// Freeing an entry disposes its texture, and for a region of an atlas the atlas's texture too; so does replacing
/// an entry with another texture. A "volatile" entry may be replaced by a later request and goes with
/// `freeVolatileTextures`. The disposal waits until the frame ends, since an image drawn this frame may still show
/// the texture.
///
/// Art is rasterised at the application root's letterbox scale, and its texture reports the art's own size, so a
/// button stays sharp on any window.
class TextureManager {
    struct Token {};

public:
    static constexpr int MAX_BITMAP_WIDTH = 2048;
    /// The largest side of a flattened clip on the native display list.
    static constexpr int MAX_NATIVE_BITMAP_SIDE = 2047;

    struct ManagerTextureWrapper {
        std::string name;
        std::shared_ptr<platform::Texture> texture;
        bool isVolatile = false;
    };

    explicit TextureManager(Token) {}
    static TextureManager& i();

    std::shared_ptr<platform::Texture> getTexture(std::string_view name) const;
    void addTexture(const std::string& name, std::shared_ptr<platform::Texture> texture, bool isVolatile);
    /// Registers a decoded bitmap; a registered name gives its texture back unless the call is volatile.
    /// `restore` makes the pixels again after a lost context (the loader reads its file again).
    std::shared_ptr<platform::Texture> loadTexture(const std::string& name, const platform::Bitmap& bitmap,
                                                   bool isVolatile = false, bool enableMipMaps = false,
                                                   bool repeat = false, double scale = 1,
                                                   platform::Texture::Restore restore = {});
    std::shared_ptr<platform::Texture> blankTexture(const std::string& name, int width, int height,
                                                    bool optomizeForRenderToTexture = false, bool isVolatile = false);

    std::shared_ptr<platform::Texture> textureFromSprite(const std::string& name, const platform::clips::Clip& sprite,
                                                         bool isVolatile = false, bool recentre = true,
                                                         std::optional<platform::Rect> bounds = std::nullopt,
                                                         int setWidth = -1, bool uploadMipMaps = false,
                                                         std::optional<platform::ColorTransform> colorTransform = {},
                                                         bool skipScale = true);
    /// An image of the art placed where the art's bounds lie, measured in `boundsTarget`'s space (the art's own
    /// when null).
    std::shared_ptr<platform::Image> imageFromSprite(const std::string& textureName,
                                                     const platform::clips::Clip& sprite, bool replaceTexture = false,
                                                     const platform::clips::Clip* boundsTarget = nullptr,
                                                     int width = -1, bool skipScale = true, bool recentre = false);
    /// Rasterises a container with the children of the shared symbols drawn as images of their own, which every
    /// later button with such a part reuses. The art is left as it was.
    std::shared_ptr<platform::Sprite> spriteFromSprite(platform::clips::Clip& sprite, const std::string& textureName,
                                                       const std::vector<std::string>& sharedSymbols = {},
                                                       const platform::clips::Clip* boundsTarget = nullptr,
                                                       bool replaceTexture = false, bool skipScale = false);
    /// Rasterises without registering anything, at the root's scale, or at a smaller one (never below a pixel a
    /// point) when that would pass 2048 pixels a side; `scaleUsed` tells which, and `atScale` sets it instead.
    /// Art larger than that at a pixel a point is cropped and logged; empty or degenerate art gives a 50 x 50 red
    /// square.
    platform::Bitmap spriteToBitmap(const platform::clips::Clip& sprite, bool recentre = true,
                                    std::optional<platform::Rect> bounds = std::nullopt, int setWidth = -1,
                                    std::optional<platform::ColorTransform> colorTransform = {}, bool skipScale = true,
                                    double* scaleUsed = nullptr, std::optional<double> atScale = {}) const;
    /// The art flattened for the native display list: drawn at the root's scale, or smaller when a side would pass
    /// 2047 pixels (logged), and scaled back so that it shows at the art's own size.
    std::shared_ptr<platform::clips::BitmapClip>
    spriteToScaledBitmapInstance(const platform::clips::Clip& sprite) const;
    /// An image of the texture centred on its parent's origin; a height of -1 keeps the texture's aspect.
    static std::shared_ptr<platform::Image> newImage(std::shared_ptr<platform::Texture> texture, double width,
                                                     double height);

    void freeTexture(std::string_view name);
    /// Frees every entry whose name contains `part` anywhere.
    void freePrefix(std::string_view part);
    void freeVolatileTextures();
    /// A memory report of every entry for developers, on the console.
    void traceAllocatedTextures() const;

    std::vector<std::string> names() const;

private:
    double pixelScale() const;

    std::map<std::string, ManagerTextureWrapper, std::less<>> _entries;
};
