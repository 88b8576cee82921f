#pragma once

#include "platform/scene/Texture.h"

#include <memory>
#include <string>

/// A handle to a texture that may not be loaded yet. The catalogue hands these out before anything is read, so
/// that game classes keep them from the start; the handle's batch fills `texture` when it has loaded, and leaves it
/// null when the file cannot be read or the atlas has no such region.
///
/// `name` is the file's path below the texture folder while waiting; a handle loaded as a file of its own gets
/// "textures/" put in front when its loading starts, which makes it the texture's name in the registry.
class TextureWrapper {
public:
    TextureWrapper() = default;
    explicit TextureWrapper(std::string name, int loadWidth = -1, bool optional = false)
        : name(std::move(name)), loadWidth(loadWidth), optional(optional) {}

    std::shared_ptr<platform::Texture> texture;
    std::string name;
    /// The pixel width the file is made for; -1 for none.
    int loadWidth = -1;
    /// A missing file is no error.
    bool optional = false;
    /// How far from the top-left corner the picture holds anything, in pixels (an atlas's regions), or -1 for all
    /// of it: the loader keeps only that part, so an atlas packed into a corner costs no memory for the rest.
    int usedWidth = -1;
    int usedHeight = -1;
};
