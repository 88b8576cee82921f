/*
 * Manages pictures on the GPU, as root textures that own a GL name or as regions that pass GL work
 * up to their parent. A name counts as live only while its stored generation equals the context's;
 * otherwise `glName` makes a new one and fills it again. Root textures also keep the context's
 * total of texture bytes, with `_counted` telling whether their own share is in it. The GL state
 * is mutable, so const calls such as `bind` can restore it.
 */
#include "platform/scene/Texture.h"

#include "platform/scene/GpuContext.h"
#include "platform/scene/Picture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

// Public so that `make_shared` can call it; the private Token type cannot be named outside the
// class.
Texture::Texture(Token, TextureOptions options) : _options(options) {}

Texture::~Texture() {
    freeName();
}

std::shared_ptr<Texture> Texture::fromBitmap(const Bitmap& bitmap, TextureOptions options, Restore restore) {
    auto texture = std::make_shared<Texture>(Token{}, options);
    texture->_restore = std::move(restore);
    texture->upload(bitmap);
    return texture;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, TextureOptions options) {
    auto texture = fromBitmap(loadPicture(path), options);
    texture->_path = path;
    return texture;
}

std::shared_ptr<Texture> Texture::empty(int pixelWidth, int pixelHeight, TextureOptions options) {
    return fromBitmap(Bitmap(pixelWidth, pixelHeight), options);
}

// Coordinates are composed through the parent, so a region of a region maps straight to the root:
// x 50 and width 100 in a root 200 wide give u from 0.25 to 0.75. The parent's region must not
// have a zero side, as it is divided by. `parent` is moved last because the lines before still
// read it.
std::shared_ptr<Texture> Texture::fromRegion(std::shared_ptr<Texture> parent, Rect region, std::optional<Rect> frame) {
    auto texture = std::make_shared<Texture>(Token{}, parent->_options);
    const double parentWidth = parent->regionWidth(), parentHeight = parent->regionHeight();
    const Vec2 topLeft = parent->rootUv({region.x / parentWidth, region.y / parentHeight});
    const Vec2 bottomRight = parent->rootUv({region.right() / parentWidth, region.bottom() / parentHeight});
    texture->_uv = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    texture->_region = {0, 0, region.width, region.height};
    texture->_frame = frame;
    texture->_parent = std::move(parent);
    return texture;
}

const Texture& Texture::root() const {
    const Texture* texture = this;
    while (texture->_parent)
        texture = texture->_parent.get();
    return *texture;
}

double Texture::width() const {
    return _frame ? _frame->width : _region.width;
}

double Texture::height() const {
    return _frame ? _frame->height : _region.height;
}

// On a region this replaces the whole root's pixels, not just the region's part.
void Texture::upload(const Bitmap& bitmap) {
    if (_parent) {
        _parent->upload(bitmap);
        return;
    }
    const bool resized = bitmap.width() != _pixelWidth || bitmap.height() != _pixelHeight;
    // The old share is taken off before the size changes, because `memoryBytes` reads the current
    // size. Going from 64 x 64 to 128 x 128 subtracts 16384 and then adds 65536.
    if (resized && _counted) {
        GpuContext::addTextureBytes(-std::ptrdiff_t(memoryBytes()));
        _counted = false;
    }
    _pixelWidth = bitmap.width();
    _pixelHeight = bitmap.height();
    _region = {0, 0, _pixelWidth / _options.scale, _pixelHeight / _options.scale};
    if (!_counted) {
        GpuContext::addTextureBytes(std::ptrdiff_t(memoryBytes()));
        _counted = true;
    }
    if (GpuContext::available()) {
        _pending.reset();
        // `makeName` is used rather than `glName`, which would first fill a new name with old or
        // restored pixels.
        makeName();
        uploadPixels(bitmap);
    } else {
        _pending = bitmap;
    }
}

void Texture::uploadMipLevel(int level, const Bitmap& bitmap) {
    if (_parent) {
        _parent->uploadMipLevel(level, bitmap);
        return;
    }
    // Halving rounds down and stops at 1: a 100 x 30 texture has a level 3 of 12 x 3 and a level 5
    // of 3 x 1.
    const auto levelSide = [level](int side) { return std::max(1, side >> level); };
    if (!_options.mipMaps || level < 1 || bitmap.width() != levelSide(_pixelWidth) ||
        bitmap.height() != levelSide(_pixelHeight))
        throw std::invalid_argument("A mip level " + std::to_string(level) + " of " + std::to_string(bitmap.width()) +
                                    " x " + std::to_string(bitmap.height()) + " does not fit the texture");
    if (!GpuContext::available())
        return;
    // Makes sure the texture and its level 0 exist first. A later upload of level 0 generates the
    // smaller levels again, so custom levels have to be given after it.
    glName();
    uploadLevel(level, bitmap);
}

void Texture::setRestore(Restore restore) {
    if (_parent)
        _parent->setRestore(std::move(restore));
    else
        _restore = std::move(restore);
}

// Leaves a newly made texture bound on the active unit. Filters and wrapping belong to the GL
// texture, so they are set once for each new name.
void Texture::makeName() const {
    if (_name != 0 && _generation == GpuContext::generation())
        return;
    // A name from a lost context died with it: forget it without deleting.
    glGenTextures(1, &_name);
    _generation = GpuContext::generation();
    glBindTexture(GL_TEXTURE_2D, _name);
    // Without mip levels the minifying filter must not be a mipmap one, or GL treats the texture
    // as incomplete. Trilinear then equals bilinear.
    const bool mip = _options.mipMaps;
    GLint minFilter = GL_LINEAR, magFilter = GL_LINEAR;
    switch (_options.filter) {
    case TextureFilter::Nearest:
        minFilter = mip ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        magFilter = GL_NEAREST;
        break;
    case TextureFilter::Bilinear: minFilter = mip ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR; break;
    case TextureFilter::Trilinear: minFilter = mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR; break;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    // Core OpenGL ES 2.0 wants power-of-two sides for repeating and for mip levels, unless an
    // extension lifts this.
    const GLint wrap = _options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture::uploadLevel(int level, const Bitmap& bitmap) const {
    GpuContext::countTextureUpload();
    glBindTexture(GL_TEXTURE_2D, _name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.empty() ? nullptr : bitmap.pixels().data());
}

void Texture::uploadPixels(const Bitmap& bitmap) const {
    uploadLevel(0, bitmap);
    // Works on the binding that `uploadLevel` left, and needs level 0 in place.
    if (_options.mipMaps && !bitmap.empty())
        glGenerateMipmap(GL_TEXTURE_2D);
}

unsigned Texture::glName() const {
    if (_parent)
        return _parent->glName();
    if (_name != 0 && _generation == GpuContext::generation())
        return _name;
    GpuContext::require();
    makeName();
    Bitmap pixels;
    try {
        // Pixels waiting from a time without a context come first, then the file, then the
        // callback.
        if (_pending)
            pixels = std::move(*_pending);
        else if (!_path.empty())
            pixels = loadPicture(_path);
        else if (_restore)
            pixels = _restore();
    } catch (const std::exception&) {
        // A file that went missing since the first load draws as transparent rather than stopping the frame.
        pixels = {};
    }
    // Covers both having no source and a picture whose size has changed. Keeping the old size
    // keeps the regions' coordinates and the byte count valid.
    if (pixels.width() != _pixelWidth || pixels.height() != _pixelHeight)
        pixels = Bitmap(_pixelWidth, _pixelHeight);
    _pending.reset();
    uploadPixels(pixels);
    // After `freeName` the share was taken off and is added again here; after a lost context alone
    // it is still counted.
    if (!_counted) {
        GpuContext::addTextureBytes(std::ptrdiff_t(memoryBytes()));
        _counted = true;
    }
    return _name;
}

// Leaves `unit` as the active one for the GL calls that follow.
void Texture::bind(int unit) const {
    const unsigned name = glName();
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, name);
}

// A name from an older generation is not deleted, since its number may now belong to another
// texture. Calling this twice is harmless: the name is 0 and the share is already off the total.
void Texture::freeName() const {
    if (_name != 0 && _generation == GpuContext::generation() && GpuContext::available())
        glDeleteTextures(1, &_name);
    _name = 0;
    if (_counted) {
        GpuContext::addTextureBytes(-std::ptrdiff_t(memoryBytes()));
        _counted = false;
    }
}

// Does nothing on a region, whose GL texture is shared with the root's other regions.
void Texture::dispose() {
    if (!_parent)
        freeName();
}

} // namespace platform
