#pragma once

#include "platform/scene/TextureAtlas.h"

#include <string>

/// An atlas whose regions are added at run time, over the registry's texture of its name: a blank square of `size`
/// pixels a side is registered when the name has none.
class OnTheFlyAtlas : public platform::TextureAtlas {
public:
    OnTheFlyAtlas(const std::string& name, int size);
};
