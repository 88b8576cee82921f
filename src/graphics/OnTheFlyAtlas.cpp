/*
 * Builds an atlas on a square texture obtained from `TextureManager`.
 */
#include "graphics/OnTheFlyAtlas.h"

#include "graphics/TextureManager.h"

OnTheFlyAtlas::OnTheFlyAtlas(const std::string& name, int size)
    : platform::TextureAtlas(TextureManager::i().blankTexture(name, size, size)) {}
