#pragma once

#include "graphics/TextureList.h"

#include <optional>
#include <string_view>

/// The catalogue handle of a card's picture, by the name the card gives; none for a name the catalogue lacks.
TextureList::Handle cardPicture(std::optional<std::string_view> name);
