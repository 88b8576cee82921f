#pragma once

#include "graphics/TextureList.h"
#include "platform/scene/Image.h"
#include "platform/scene/Texture.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

/// The pictures that skins draw, taken from the catalogue's handles by entry name.
///
/// A picture that the atlas lacks (or that failed to load) is logged once by its entry name and drawn as a
/// transparent square, so that the skin keeps its layout, its animations and its events, and the level plays on.
namespace SkinPictures {

/// The loaded texture of a catalogue entry, or the placeholder.
std::shared_ptr<platform::Texture> texture(const TextureList::Handle& handle, std::string_view entry);
/// An image of the picture at the texture's own size, its top-left corner at the origin.
std::shared_ptr<platform::Image> image(const TextureList::Handle& handle, std::string_view entry);
/// An image of the picture centred on the origin, `width` by `height` whole pixels (fractions cut); a height of -1
/// keeps the picture's aspect ratio.
std::shared_ptr<platform::Image> centred(const TextureList::Handle& handle, std::string_view entry, double width,
                                         double height = -1);
/// The same for a texture already taken.
std::shared_ptr<platform::Image> centred(std::shared_ptr<platform::Texture> texture, double width, double height = -1);

/// The picture of a decal kind, by its picture's name in the main atlas ("decals/TexRock.png"), or the placeholder.
std::shared_ptr<platform::Texture> decal(std::string_view pictureName);
/// Puts a picture in front of the atlas's for a decal picture name, as a test or a tool does.
void provideDecal(const std::string& pictureName, std::shared_ptr<platform::Texture> texture);

/// The entries asked for that had no picture, in name order.
const std::set<std::string, std::less<>>& missing();
/// Forgets what was missing, so that a test starts afresh.
void reset();

} // namespace SkinPictures
