#pragma once

#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"

#include <memory>
#include <string_view>

/// Where the screens take their drawings from: the game folder's clip library, handed in at start-up.
namespace ScreenClips {

void setLibrary(platform::clips::ClipLibrary* library);
/// A new instance of the drawn symbol; a missing library or a broken file is logged, naming the file, and gives
/// none.
std::shared_ptr<platform::clips::Clip> create(std::string_view symbol);

} // namespace ScreenClips
