#pragma once

#include "core/FruitEnum.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"

#include <memory>

/// A new instance of the fruit's icon for a level style 1 to 4, drawn from the clip library; any other style gives
/// a new, empty clip. Art missing from the library is logged and shown as an empty clip as well.
std::shared_ptr<platform::clips::Clip> newIcon(const FruitEnum& fruit, int levelStyle,
                                               platform::clips::ClipLibrary& clips);
