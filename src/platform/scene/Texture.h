#pragma once

#include "platform/base/Bitmap.h"
#include "platform/base/Geometry.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class TextureFilter { Nearest, Bilinear, Trilinear };

struct TextureOptions {
    /// Mip levels, for pictures drawn much smaller than they are; trilinear filtering then blends two levels
    /// (a third more fill cost under software GL, so only where it shows).
    bool mipMaps = false;
    /// Wraps texture coordinates outside [0, 1], for pictures mapped in world space.
    bool repeat = false;
    /// Pixels per point: a texture reports its pixel size divided by this.
    double scale = 1;
    TextureFilter filter = TextureFilter::Bilinear;
};

/// A picture on the GPU: either a root texture that owns a GL texture, or a region of another texture (a picture in
/// an atlas), which shares its root's GL texture.
///
/// Sizes are in points (pixels over the scale). A region may be trimmed: `frame` then gives the untrimmed picture's
/// rectangle relative to the region (x and y are zero or negative), and width and height report the frame's size.
/// Colour is premultiplied by alpha, always. A texture made while no context is current keeps its pixels until it is
/// first drawn.
///
/// After a lost context a root texture makes its GL texture again when it is next bound: from its file when it came
/// from one, else from its restore callback, else empty (transparent) at its old size. Bitmaps are not kept for it.
class Texture : public std::enable_shared_from_this<Texture> {
    struct Token {};

public:
    using Restore = std::function<Bitmap()>;

    static std::shared_ptr<Texture> fromBitmap(const Bitmap& bitmap, TextureOptions options = {}, Restore restore = {});
    /// Throws `std::runtime_error` naming the file when it cannot be read.
    static std::shared_ptr<Texture> fromFile(const std::string& path, TextureOptions options = {});
    static std::shared_ptr<Texture> empty(int pixelWidth, int pixelHeight, TextureOptions options = {});
    /// A region of `parent`, in the parent's points.
    static std::shared_ptr<Texture> fromRegion(std::shared_ptr<Texture> parent, Rect region,
                                               std::optional<Rect> frame = std::nullopt);

    Texture(Token, TextureOptions options);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    double width() const;
    double height() const;
    /// The region's own size in points, without the trimmed margins.
    double regionWidth() const { return _region.width; }
    double regionHeight() const { return _region.height; }
    const std::optional<Rect>& frame() const { return _frame; }
    double scale() const { return root()._options.scale; }
    bool repeat() const { return root()._options.repeat; }
    bool mipMaps() const { return root()._options.mipMaps; }
    bool premultipliedAlpha() const { return true; }
    bool isSubTexture() const { return _parent != nullptr; }
    const std::shared_ptr<Texture>& parent() const { return _parent; }
    const Texture& root() const;
    /// Where the file came from, for textures made by `fromFile`.
    const std::string& path() const { return root()._path; }
    int pixelWidth() const { return root()._pixelWidth; }
    int pixelHeight() const { return root()._pixelHeight; }

    /// Maps a texture coordinate of this picture (0 to 1 over its region) to one of the root texture.
    Vec2 rootUv(Vec2 uv) const { return {_uv.x + uv.x * _uv.width, _uv.y + uv.y * _uv.height}; }

    /// Binds the root's GL texture to a texture unit, making it again first after a lost context.
    void bind(int unit) const;
    /// The root's GL texture name (made again after a lost context).
    unsigned glName() const;
    /// Replaces the root's pixels; the size may change.
    void upload(const Bitmap& bitmap);
    /// Replaces one smaller level of a texture with mip levels by pictures drawn for that size, which stay sharper
    /// than the levels the GPU makes by averaging. The bitmap must be the level's size: the pixel size halved
    /// `level` times, at least 1; anything else is a programming error and throws. Without a current context, and
    /// after a lost one, the GPU's own levels stand.
    void uploadMipLevel(int level, const Bitmap& bitmap);
    void setRestore(Restore restore);
    /// Frees the GL texture now; the texture stays usable and comes back empty (or restored) when drawn.
    void dispose();
    std::size_t memoryBytes() const { return std::size_t(pixelWidth()) * pixelHeight() * 4; }

private:
    void makeName() const;
    /// Uploads level 0 and, with mip levels, lets the GPU make the smaller ones from it.
    void uploadPixels(const Bitmap& bitmap) const;
    /// Uploads the pixels as one level of the GL texture, as they are.
    void uploadLevel(int level, const Bitmap& bitmap) const;
    void freeName() const;

    TextureOptions _options;
    std::shared_ptr<Texture> _parent;
    Rect _region;
    std::optional<Rect> _frame;
    Rect _uv{0, 0, 1, 1};

    std::string _path;
    Restore _restore;
    /// Pixels given while no context was current, uploaded at the first bind.
    mutable std::optional<Bitmap> _pending;
    int _pixelWidth = 0;
    int _pixelHeight = 0;
    mutable unsigned _name = 0;
    mutable unsigned _generation = 0;
    mutable bool _counted = false;
};

} // namespace platform
